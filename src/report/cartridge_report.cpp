/*
 * Identifies the inserted cartridge by the CRC-32 of a window of CPU memory and turns the outcome
 * into translated log lines. identifyCartridge takes the dumper lock, then readAndLookUp has
 * readStableWindow produce the checksum and reportForChecksum look it up; only an unknown
 * cartridge goes on to measuredLines. The lookup half touches no device, whereas chrKind uses
 * DeviceHooks and so depends on the initDevice call made earlier in readStableWindow. Errors
 * travel as ordinary reports of kind Failure, so a caller shows the lines the same way in each
 * case.
 */
#include "cartridge_report.h"

#include "bus.h"
#include "channel.h"
#include "dumper_lines.h"
#include "table_files.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

// 0xE000 + 8192 = 0x10000, so the window is the top of the CPU's address space and ends at $FFFF.
constexpr uint32_t WINDOW_ADDRESS = 0xE000;
constexpr uint32_t WINDOW_SIZE = 8192;

// No length is passed, so the text must end in a zero unit. Callers test for null beforehand.
QString fromDatabase(const char16_t* text) {
    return QString::fromUtf16(reinterpret_cast<const ushort*>(text));
}

CartridgeReport failure(const QString& line) {
    CartridgeReport report;
    report.kind = CartridgeReport::Failure;
    report.lines = withFailureReason(line);
    return report;
}

CartridgeReport busy(const std::string& holder) {
    CartridgeReport report;
    report.kind = CartridgeReport::Failure;
    report.lines << dumperBusyLine(holder);
    return report;
}

} // namespace

// Only the first character is tested: "-" gives 0, while any other note, even an empty one, gives
// 8192.
int ramSizeForNote(const char16_t* ramNote) {
    return (ramNote != nullptr && ramNote[0] != u'-') ? 8192 : 0;
}

QString candidateText(const CartridgeInfo& info) {
    // Sizes are stored in bytes and divided as integers, so 65536 is shown as 64. A row without a
    // title still gets its line, starting at the colon.
    return QCoreApplication::translate("MainTab", "%1: mapper %2, PRG %3KB, CHR %4KB")
        .arg(info.title != nullptr ? fromDatabase(info.title) : QString())
        .arg(info.mmcType)
        .arg(info.prgSize / 1024)
        .arg(info.chrSize / 1024);
}

CartridgeReport ambiguousReport(uint32_t checksum, std::vector<CartridgeInfo> candidates) {
    CartridgeReport report;
    report.kind = CartridgeReport::Ambiguous;
    report.checksum = checksum;
    // The checksum is padded to eight hex digits: 0x1A2B appears as 00001a2b.
    report.lines << QCoreApplication::translate(
                        "MainTab", "The cartridge's window checksum (%1) belongs to %2 cartridges "
                                   "of the database:")
                        .arg(checksum, 8, 16, QChar('0'))
                        .arg(candidates.size());
    for (const CartridgeInfo& info : candidates)
        report.lines << candidateText(info);
    // Moved only after the loop above has read the rows, because a moved-from vector may be empty.
    report.candidates = std::move(candidates);
    return report;
}

CartridgeReport reportForChecksum(uint32_t checksum) {
    // More than two rows of one checksum are not known; two are enough to refuse a silent pick.
    std::vector<CartridgeInfo> candidates(4);
    // The returned count is capped at the buffer's size, so resize can only shrink the vector: a
    // result of 6 leaves 4 rows, a result of 0 leaves none. Without the cap, blank rows could be
    // reported as candidates.
    candidates.resize(std::min<std::size_t>(
        lookupCartridges(checksum, candidates.data(), candidates.size()), candidates.size()));
    if (candidates.size() > 1)
        return ambiguousReport(checksum, std::move(candidates));
    CartridgeReport report;
    report.checksum = checksum;
    CartridgeInfo info{};
    // A database hit is tested before the all-0xFF checksum, so a row with that checksum would be
    // reported as Found, not Black.
    if (lookupCartridge(checksum, &info) != 0) {
        report.kind = CartridgeReport::Found;
        report.info = info;
        report.lines << QCoreApplication::translate("MainTab", "\r\n--Cartridge information--");
        if (info.title != nullptr)
            report.lines << QCoreApplication::translate("MainTab", "Title: ") +
                                fromDatabase(info.title);
        // The user's own table learns a cartridge from a list that knows no publisher or date;
        // it says "?" for them, which is not worth a line.
        const auto known = [](const char16_t* text) {
            // Only the exact one-character text "?" is dropped; a longer text that starts with a
            // question mark is still shown.
            return text != nullptr && !(text[0] == u'?' && text[1] == 0);
        };
        // For a cartridge from the user's own table this marker takes the place of the
        // description, even when titleJp is filled.
        if (keyInOwnTable(checksum))
            report.lines << QCoreApplication::translate("MainTab", "(found in your own table)");
        else if (known(info.titleJp))
            report.lines << QCoreApplication::translate("MainTab", "Description: ") +
                                fromDatabase(info.titleJp);
        if (known(info.publisher))
            report.lines << QCoreApplication::translate("MainTab", "Publisher: ") +
                                fromDatabase(info.publisher);
        if (known(info.releaseDate))
            report.lines << QCoreApplication::translate("MainTab", "Year: ") +
                                fromDatabase(info.releaseDate);
        report.lines << QCoreApplication::translate("MainTab", "PRG Size: ") +
                            QString::number(info.prgSize / 1024) +
                            QCoreApplication::translate("MainTab", "KB");
        report.lines << QCoreApplication::translate("MainTab", "CHR Size: ") +
                            QString::number(info.chrSize / 1024) +
                            QCoreApplication::translate("MainTab", "KB");
    } else if (checksum == BLACK_CARTRIDGE_CRC) {
        report.kind = CartridgeReport::Black;
        report.lines << QCoreApplication::translate("MainTab", "Find black Cartridge.")
                     << QCoreApplication::translate(
                            "MainTab", "Also maybe it's broken or not insert a cartrigde.");
    } else {
        report.kind = CartridgeReport::NotFound;
        report.lines << QCoreApplication::translate(
                            "MainTab", "Cartridge information is not in built-in database.")
                     << QCoreApplication::translate("MainTab", "Try manual-setting and dump.")
                     << QCoreApplication::translate("MainTab", "Debug information: ") +
                            QString::number(checksum, 16);
    }
    return report;
}

namespace {

// Whether CHR is RAM: two bytes at PPU $0000 are written inverted, read back and restored. A ROM
// ignores the writes; nothing else on the PPU bus listens there.
QString chrKind() {
    // An empty result means that nothing could be measured, because the first read or the write
    // failed. measuredLines then leaves the CHR line out instead of failing the report.
    uint8_t before[2] = {}, after[2] = {};
    if (DeviceHooks.ppuRead(0x0000, before, 2) != 2)
        return QString();
    const int32_t addresses[2] = {0x0000, 0x0001};
    // XOR with a non-zero mask makes each probe byte differ from what was there, so the RAM and
    // ROM tests below can't both be true. Bytes 0x3C and 0xFF become 0x99 and 0xA5. A fixed
    // pattern could equal the old contents and prove nothing.
    const int32_t probe[2] = {int32_t(before[0] ^ 0xA5), int32_t(before[1] ^ 0x5A)};
    const int32_t restore[2] = {before[0], before[1]};
    if (DeviceHooks.ppuWrite(addresses, probe, 2) == 0)
        return QString();
    const bool read = DeviceHooks.ppuRead(0x0000, after, 2) == 2;
    // Both bytes must match; one match alone satisfies neither test and ends in the "unclear"
    // line.
    const bool ram = read && after[0] == uint8_t(probe[0]) && after[1] == uint8_t(probe[1]);
    const bool rom = read && after[0] == before[0] && after[1] == before[1];
    if (ram)
        DeviceHooks.ppuWrite(addresses, restore, 2);
    if (ram)
        return QCoreApplication::translate(
            "MainTab", "CHR: RAM (bytes written to PPU $0000 read back; they were put back).");
    if (rom)
        return QCoreApplication::translate("MainTab",
                                           "CHR: ROM (bytes written to PPU $0000 are ignored).");
    return QCoreApplication::translate(
        "MainTab", "CHR: unclear (PPU $0000 read back neither as written nor as before).");
}

// What Info can still say of a cartridge no table knows, and what to do about it.
QStringList measuredLines(uint32_t checksum) {
    QStringList lines;
    // This claim holds because readAndLookUp gets here only after readStableWindow has compared
    // two reads.
    lines << QCoreApplication::translate("MainTab", "The window at CPU $E000 reads the same twice "
                                                    "(CRC-32 %1): the contacts are good.")
                 .arg(checksum, 8, 16, QChar('0'));
    const QString chr = chrKind();
    if (!chr.isEmpty())
        lines << chr;
    lines << QCoreApplication::translate(
        "MainTab", "Next: set the mapper and sizes by hand (the board's name and chips tell them), "
                   "then dump with Verify and a known-good list; a dump the list knows goes into "
                   "your own table, and Info knows the cartridge from then on.");
    return lines;
}

CartridgeReport readAndLookUp(bool oldAdapter) {
    uint32_t checksum = 0;
    QStringList failureLines;
    if (!readStableWindow(oldAdapter, &checksum, &failureLines)) {
        // The kind stays at its default, Failure, and the checksum at 0.
        CartridgeReport report;
        report.lines = failureLines;
        return report;
    }
    CartridgeReport report = reportForChecksum(checksum);
    // Only NotFound leads to the CHR probe, so no PPU write is made for a Found, Black or
    // Ambiguous cartridge.
    if (report.kind == CartridgeReport::NotFound)
        report.lines << measuredLines(checksum);
    return report;
}

} // namespace

// Writes *checksum only on success and *failureLines only on failure, so the caller must look at
// the result before using either. Both pointers must be valid.
bool readStableWindow(bool oldAdapter, uint32_t* checksum, QStringList* failureLines) {
    std::vector<uint8_t> window(WINDOW_SIZE, 0);
    // Takes the untranslated literal: QT_TRANSLATE_NOOP merely marks it for the translation tools,
    // and the lookup happens here at run time. Returning false lets each check report and leave in
    // one statement.
    const auto fail = [failureLines](const char* text) {
        *failureLines = failure(QCoreApplication::translate("MainTab", text)).lines;
        return false;
    };
    if (initDevice(oldAdapter ? 1 : 0) == 0)
        return fail(QT_TRANSLATE_NOOP("MainTab", "Initialize device error."));
    if (DeviceHooks.cpuRead(WINDOW_ADDRESS, window.data(), WINDOW_SIZE) != WINDOW_SIZE)
        return fail(QT_TRANSLATE_NOOP("MainTab", "Read cartridge error."));
    // The checksum has to be taken now, since the second read overwrites the same buffer.
    const uint32_t first = crc32(window.data(), WINDOW_SIZE);
    if (DeviceHooks.cpuRead(WINDOW_ADDRESS, window.data(), WINDOW_SIZE) != WINDOW_SIZE)
        return fail(QT_TRANSLATE_NOOP("MainTab", "Read cartridge error."));
    if (crc32(window.data(), WINDOW_SIZE) != first)
        return fail(QT_TRANSLATE_NOOP("MainTab", "The cassette is unstable, try to re-plug."));
    *checksum = first;
    return true;
}

CartridgeReport identifyCartridge(bool oldAdapter, bool dumperFound) {
    // With dumperFound set, the short circuit skips openDumper, so the dumper is not opened a
    // second time.
    if (!dumperFound && !openDumper())
        return failure(QCoreApplication::translate("MainTab", "Can not open Vexa Dumper."));
    // Another program's operation on this dumper must not be disturbed, nor disturb this one.
    DumperLock lock;
    std::string holder;
    // The reason is read straight after the failed acquire: it separates a dumper held by another
    // program, whose holder is then named, from other failures. The lock object lives until the
    // function returns, so it also covers the CHR probe and its restoring write.
    if (!lock.acquire(&holder))
        return lastFailureReason() == DUMPER_BUSY_REASON
                   ? busy(holder)
                   : failure(QCoreApplication::translate("MainTab", "Can not open Vexa Dumper."));
    const QString used = dumperInUseLine();
    CartridgeReport report = readAndLookUp(oldAdapter);
    // Added afterwards because readAndLookUp builds its report from scratch; the dumper line thus
    // heads failed reads as well.
    report.lines.prepend(used);
    return report;
}
