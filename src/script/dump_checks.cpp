/*
 * Decides whether a finished dump may be saved, and finds a smaller known image inside one whose
 * halves repeat. Both entry points rest on findAreaFaults. One walks the worker's PRG and CHR and
 * logs the findings, where a silent area or a stuck data line refuses the image and repeats or
 * stuck address lines only warn. The other shrinks the PRG and CHR of a .nes file and looks the
 * result up in a known-good list.
 */
#include "dump_checks.h"

#include "database.h"
#include "dump_faults.h"
#include "famicom_thread.h"
#include "image_file.h"
#include "known_good.h"
#include "nes_header.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString text(const char* source) {
    return QCoreApplication::translate("FamicomThread", source);
}

constexpr size_t PRG_UNIT = 16 * 1024;
constexpr size_t CHR_UNIT = 8 * 1024;

// The title of a database row whose PRG (or CHR) is exactly these bytes; empty when none is.
QString databaseTitle(bool chr, uint32_t crc, size_t size) {
    for (size_t i = 0; i < romTableSize; ++i) {
        const RomEntry& row = romTable[i];
        // A row without a PRG size or a title is passed over even when a CHR is looked up. The
        // first match in table order gives the title.
        if (row.prgSize == 0 || row.title == nullptr)
            continue;
        if (chr ? row.chrSize == size && row.chrCRC == crc
                : row.prgSize == size && row.prgCRC == crc)
            return QString::fromUtf16(row.title);
    }
    return {};
}

// One part of the image under test. `unit` is the least size a repeat is followed down to, and it
// also tells CHR from PRG in the database lookup.
struct Area {
    const char* name; // "PRG" or "CHR", the log's own words
    const uint8_t* data;
    size_t length;
    size_t unit;
};

// False ends the checks at once. An area that is one byte throughout is logged with that byte; one
// that is silent only bank by bank has no single byte to name and gets the general line.
bool answers(FamicomThread& w, const Area& area, const AreaFaults& faults) {
    if (!faults.silent)
        return true;
    if (faults.whole.kind == EmptyRead::OneByte)
        emit w.log(text(QT_TRANSLATE_NOOP("FamicomThread", "The whole %1 reads as the byte 0x%2: "
                                                           "no cartridge, or it does not answer."))
                       .arg(QLatin1String(area.name))
                       .arg(faults.whole.byte, 2, 16, QChar('0')));
    else
        emit w.log(text(QT_TRANSLATE_NOOP("FamicomThread",
                                          "Each 8 KiB of the %1 reads as one byte or as the open "
                                          "bus: no cartridge, or it does not answer."))
                       .arg(QLatin1String(area.name)));
    return false;
}

// Logs every stuck line before giving the verdict, so one run shows all of them.
bool dataLinesMove(FamicomThread& w, const Area& area, const AreaFaults& faults) {
    for (const StuckDataLine& stuck : faults.stuckDataLines)
        emit w.log(text(QT_TRANSLATE_NOOP("FamicomThread", "%1 data line D%2 always reads %3: "
                                                           "clean the contacts or check the "
                                                           "cartridge"))
                       .arg(QLatin1String(area.name))
                       .arg(stuck.line)
                       .arg(stuck.value));
    return faults.stuckDataLines.empty();
}

// Warnings only: a board may mirror a smaller ROM, and the user asked for this size.
void warnAboutAddressing(FamicomThread& w, const Area& area, const AreaFaults& faults) {
    // The two are equal when the halves differ. A 256 KiB area made of four equal 64 KiB copies
    // gets here with 64 KiB, and the CRC covers the first copy alone.
    if (faults.repeatSize < area.length) {
        const uint32_t crc = crc32(area.data, uint32_t(faults.repeatSize));
        emit w.log(text(QT_TRANSLATE_NOOP("FamicomThread",
                                          "The second half of the %1 repeats the first: the "
                                          "cartridge probably holds %2 KiB (CRC 0x%3), not %4 "
                                          "KiB. The dump keeps the size asked."))
                       .arg(QLatin1String(area.name))
                       .arg(faults.repeatSize / 1024)
                       .arg(crc, 8, 16, QChar('0'))
                       .arg(area.length / 1024));
        // The units differ, 16 KiB for PRG and 8 KiB for CHR, so the unit alone picks the columns
        // to compare. Giving both areas one unit would break this.
        const QString title = databaseTitle(area.unit == CHR_UNIT, crc, faults.repeatSize);
        if (!title.isEmpty())
            emit w.log(text(QT_TRANSLATE_NOOP("FamicomThread",
                                              "The database knows that %1 KiB %2 as \"%3\"."))
                           .arg(faults.repeatSize / 1024)
                           .arg(QLatin1String(area.name), title));
    }
    for (int line : faults.stuckAddressLines)
        emit w.log(text(QT_TRANSLATE_NOOP("FamicomThread",
                                          "%1 address line A%2 looks stuck: every byte reads the "
                                          "same as the one that differs from it in that line "
                                          "alone. Clean the contacts or check the cartridge."))
                       .arg(QLatin1String(area.name))
                       .arg(line));
}

} // namespace

bool dumpedAreasHold(FamicomThread& w) {
    // The image has no trainer: PRG starts right after the header and CHR right after PRG.
    const uint8_t* prg = w.buffer.data() + NES_HEADER_BYTES;
    const Area areas[] = {{"PRG", prg, size_t(w.prgSize), PRG_UNIT},
                          {"CHR", prg + w.prgSize, size_t(w.chrSize), CHR_UNIT}};
    bool hold = true;
    for (const Area& area : areas) {
        // A dump without CHR ROM has a CHR length of 0, which is no fault.
        if (area.length == 0)
            continue;
        const AreaFaults faults = findAreaFaults(area.data, area.length, area.unit);
        // A slot that does not answer says nothing about lines or sizes.
        if (!answers(w, area, faults))
            return false;
        // The call stands left of && so that the stuck lines of CHR are still logged when PRG has
        // failed already.
        hold = dataLinesMove(w, area, faults) && hold;
        warnAboutAddressing(w, area, faults);
    }
    return hold;
}

namespace {

// The size is compared first, so the CRC is computed only for a candidate of the right length. An
// entry without a CRC does not match, even at the same size.
bool romHolds(const KnownGoodRom& rom, const QByteArray& bytes) {
    return rom.size == bytes.size() && rom.hasCrc &&
           rom.crc == crc32(bytes.constData(), uint32_t(bytes.size()));
}

// The smallest size whose copies make up `area`, as the dump's checks find it.
QByteArray smallest(const QByteArray& area, size_t unit) {
    const AreaFaults faults = findAreaFaults(reinterpret_cast<const uint8_t*>(area.constData()),
                                             size_t(area.size()), unit);
    // A silent area stays whole: one byte repeated would shrink to the unit and say nothing about
    // the real size.
    return faults.silent ? area : area.left(int(faults.repeatSize));
}

} // namespace

QStringList smallerImageInList(const KnownGoodList& list, const QByteArray& nesFile) {
    if (nesFile.size() < int(NES_HEADER_BYTES))
        return {};
    const auto* header = reinterpret_cast<const uint8_t*>(nesFile.constData());
    const int trainer = trainerSize(header);
    const int64_t prgSize = headerPrgSize(header);
    const int64_t chrSize = headerChrSize(header);
    // The header's sizes are held against the file before anything is sliced; a file cut short
    // gives no lines.
    if (NES_HEADER_BYTES + trainer + prgSize + chrSize > nesFile.size())
        return {};
    const QByteArray prg = nesFile.mid(int(NES_HEADER_BYTES) + trainer, int(prgSize));
    const QByteArray chr = nesFile.mid(int(NES_HEADER_BYTES + trainer + prgSize), int(chrSize));
    const QByteArray smallPrg = smallest(prg, PRG_UNIT);
    const QByteArray smallChr = chr.isEmpty() ? chr : smallest(chr, CHR_UNIT);
    // From here on at least one area has shrunk, so smallRom is shorter than the ROM in the file.
    if (smallPrg.size() == prg.size() && smallChr.size() == chr.size())
        return {};
    // Each area shrinks on its own: 256 KiB of PRG that repeats at 128 KiB, beside 128 KiB of CHR
    // that does not repeat, gives a 256 KiB ROM.
    const QByteArray smallRom = smallPrg + smallChr;
    for (const KnownGoodEntry& entry : list.entries) {
        const bool whole =
            std::any_of(entry.roms.begin(), entry.roms.end(),
                        [&](const KnownGoodRom& rom) { return romHolds(rom, smallRom); });
        // Only an area that shrank may match by itself; otherwise an unchanged CHR would report
        // its entry as the smaller image.
        const bool byArea = (smallPrg.size() < prg.size() && romHolds(entry.prg, smallPrg)) ||
                            (smallChr.size() < chr.size() && romHolds(entry.chr, smallChr));
        if (whole || byArea)
            return {
                // The first entry that matches ends the search, so the result holds one line at
                // most.
                text(QT_TRANSLATE_NOOP("FamicomThread",
                                       "The known-good list knows the smaller image as \"%1\"."))
                    .arg(entry.name)};
    }
    return {};
}
