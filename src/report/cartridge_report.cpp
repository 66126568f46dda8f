#include "cartridge_report.h"

#include "bus.h"
#include "channel.h"
#include "dumper_lines.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

constexpr uint32_t WINDOW_ADDRESS = 0xE000;
constexpr uint32_t WINDOW_SIZE = 8192;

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

int ramSizeForNote(const char16_t* ramNote) {
    return (ramNote != nullptr && ramNote[0] != u'-') ? 8192 : 0;
}

QString candidateText(const CartridgeInfo& info) {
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
    report.lines << QCoreApplication::translate(
                        "MainTab", "The cartridge's window checksum (%1) belongs to %2 cartridges "
                                   "of the database:")
                        .arg(checksum, 8, 16, QChar('0'))
                        .arg(candidates.size());
    for (const CartridgeInfo& info : candidates)
        report.lines << candidateText(info);
    report.candidates = std::move(candidates);
    return report;
}

CartridgeReport reportForChecksum(uint32_t checksum) {
    // More than two rows of one checksum are not known; two are enough to refuse a silent pick.
    std::vector<CartridgeInfo> candidates(4);
    candidates.resize(std::min<std::size_t>(
        lookupCartridges(checksum, candidates.data(), candidates.size()), candidates.size()));
    if (candidates.size() > 1)
        return ambiguousReport(checksum, std::move(candidates));
    CartridgeReport report;
    report.checksum = checksum;
    CartridgeInfo info{};
    if (lookupCartridge(checksum, &info) != 0) {
        report.kind = CartridgeReport::Found;
        report.info = info;
        report.lines << QCoreApplication::translate("MainTab", "\r\n--Cartridge information--");
        if (info.title != nullptr)
            report.lines << QCoreApplication::translate("MainTab", "Title: ") +
                                fromDatabase(info.title);
        if (info.titleJp != nullptr)
            report.lines << QCoreApplication::translate("MainTab", "Description: ") +
                                fromDatabase(info.titleJp);
        if (info.publisher != nullptr)
            report.lines << QCoreApplication::translate("MainTab", "Publisher: ") +
                                fromDatabase(info.publisher);
        if (info.releaseDate != nullptr)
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

CartridgeReport readAndLookUp(bool oldAdapter) {
    std::vector<uint8_t> window(WINDOW_SIZE, 0);
    if (initDevice(oldAdapter ? 1 : 0) == 0)
        return failure(QCoreApplication::translate("MainTab", "Initialize device error."));
    if (DeviceHooks.cpuRead(WINDOW_ADDRESS, window.data(), WINDOW_SIZE) != WINDOW_SIZE)
        return failure(QCoreApplication::translate("MainTab", "Read cartridge error."));
    const uint32_t first = crc32(window.data(), WINDOW_SIZE);
    if (DeviceHooks.cpuRead(WINDOW_ADDRESS, window.data(), WINDOW_SIZE) != WINDOW_SIZE)
        return failure(QCoreApplication::translate("MainTab", "Read cartridge error."));
    if (crc32(window.data(), WINDOW_SIZE) != first)
        return failure(
            QCoreApplication::translate("MainTab", "The cassette is unstable, try to re-plug."));
    return reportForChecksum(first);
}

} // namespace

CartridgeReport identifyCartridge(bool oldAdapter, bool dumperFound) {
    if (!dumperFound && !openDumper())
        return failure(QCoreApplication::translate("MainTab", "Can not open Vexa Dumper."));
    // Another program's operation on this dumper must not be disturbed, nor disturb this one.
    DumperLock lock;
    std::string holder;
    if (!lock.acquire(&holder))
        return lastFailureReason() == DUMPER_BUSY_REASON
                   ? busy(holder)
                   : failure(QCoreApplication::translate("MainTab", "Can not open Vexa Dumper."));
    const QString used = dumperInUseLine();
    CartridgeReport report = readAndLookUp(oldAdapter);
    report.lines.prepend(used);
    return report;
}
