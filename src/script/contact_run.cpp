/*
 * Reads the same cartridge windows over and over for a set time, lets a ContactTally compare the
 * rounds, and words the result. The device is initialised first; then one read of both windows
 * decides what can be tested, and that read also serves as the first round. Each round goes from
 * the device hooks into two reused buffers, on to the tally, and then to the caller's callback.
 */
#include "contact_run.h"

#include "bus.h"
#include "dumper_lines.h"
#include "empty_read.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace {

QString text(const char* source) {
    return QCoreApplication::translate("QObject", source);
}

bool readWindow(uint32_t (*hook)(uint32_t, uint8_t*, uint32_t), uint32_t address,
                std::vector<uint8_t>& bytes) {
    // A short read has to count as a failure: the buffers are reused, so bytes left from the round
    // before would otherwise be compared as if just read.
    return hook(address, bytes.data(), uint32_t(bytes.size())) == bytes.size();
}

// Nothing answers in a window that reads one byte or the open bus.
bool silent(const std::vector<uint8_t>& bytes) {
    return judgeRead(bytes.data(), bytes.size()).kind != EmptyRead::Data;
}

QString verdict(const ContactTally& tally, int elapsedSeconds) {
    const std::vector<double> shares = tally.unstableShares();
    const size_t unstable = tally.unstableBlocks();
    if (unstable == 0)
        return text(QT_TRANSLATE_NOOP("QObject", "Contact test: %1 reads in %2 s, every 256-byte "
                                                 "block read alike each time: the contacts look "
                                                 "good."))
            .arg(tally.reads())
            .arg(elapsedSeconds);
    // The position of the largest share is also the block number the tally is asked about; among
    // equal shares the first wins. Shares are fractions, so 0.125 is shown as 13 %.
    const size_t worst = size_t(std::max_element(shares.begin(), shares.end()) - shares.begin());
    return text(QT_TRANSLATE_NOOP("QObject", "Contact test: %1 of %2 blocks of 256 bytes read "
                                             "differently (the worst, %3 $%4, in %5 % of %6 "
                                             "reads): clean the contacts or re-seat the "
                                             "cartridge."))
        .arg(unstable)
        .arg(shares.size())
        .arg(QLatin1String(tally.blockBus(worst)))
        .arg(QString::number(tally.blockAddress(worst), 16).toUpper().rightJustified(4, QChar('0')))
        .arg(int(shares[worst] * 100 + 0.5))
        .arg(tally.reads());
}

} // namespace

ContactOutcome runContactTest(int seconds, bool oldAdapter,
                              const std::function<void(const ContactTally&)>& onRound,
                              const std::atomic<int>* stop) {
    ContactOutcome outcome;
    // The worker's own lines for the same failures.
    const auto failed = [&](const char* line) {
        outcome.lines = withFailureReason(QCoreApplication::translate("FamicomThread", line));
        return outcome;
    };
    if (initDevice(oldAdapter ? 1 : 0) == 0)
        return failed(QT_TRANSLATE_NOOP("FamicomThread", "Initialize device error."));
    std::vector<uint8_t> prg(CONTACT_WINDOW), chr(CONTACT_WINDOW);
    if (!readWindow(DeviceHooks.cpuRead, CONTACT_PRG_ADDRESS, prg) ||
        !readWindow(DeviceHooks.ppuRead, CONTACT_CHR_ADDRESS, chr))
        return failed(QT_TRANSLATE_NOOP("FamicomThread", "Read cartridge error."));
    // Set before the silence test, because a cartridge that does not answer is a result of the
    // test and not a failure to run it.
    outcome.ran = true;
    if (silent(prg)) {
        outcome.lines << text(QT_TRANSLATE_NOOP("QObject", "Contact test: CPU $E000-$FFFF reads "
                                                           "as one byte or the open bus: no "
                                                           "cartridge, or it does not answer."));
        return outcome;
    }
    // A board with CHR RAM and nothing in it, or none at all, says nothing about the contacts.
    ContactTally tally(!silent(chr));
    if (!tally.withChr())
        outcome.lines << text(QT_TRANSLATE_NOOP("QObject", "PPU $0000-$1FFF reads as one byte or "
                                                           "the open bus: only the CPU side is "
                                                           "tested."));
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // When the CHR side is left out, chr still holds its first read, since the loop refreshes
        // it only with withChr().
        tally.add(prg.data(), chr.data());
        if (onRound)
            onRound(tally);
        // Checked after a round has been counted, so even a time of 0 seconds gives one round. A
        // stop value of 1 ends the loop early but still leads to a verdict on the rounds so far.
        if (clock.elapsed() >= qint64(seconds) * 1000 || (stop != nullptr && stop->load() == 1))
            break;
        if (!readWindow(DeviceHooks.cpuRead, CONTACT_PRG_ADDRESS, prg) ||
            (tally.withChr() && !readWindow(DeviceHooks.ppuRead, CONTACT_CHR_ADDRESS, chr))) {
            // A read that fails midway takes back the earlier true; the lines gathered so far are
            // kept and the reason is added after them.
            outcome.ran = false;
            outcome.lines << withFailureReason(QCoreApplication::translate(
                "FamicomThread", QT_TRANSLATE_NOOP("FamicomThread", "Read cartridge error.")));
            return outcome;
        }
    }
    outcome.stable = tally.unstableBlocks() == 0;
    // Rounds to the nearest second: 2499 ms are shown as 2 and 2500 ms as 3.
    outcome.lines << verdict(tally, int((clock.elapsed() + 500) / 1000));
    return outcome;
}
