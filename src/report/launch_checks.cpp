/*
 * Turns a .nes header, or a window of the cartridge, into plain values for starting an operation.
 * The header check leaves valid false and puts the reason in message when the file is too short or
 * lacks the magic bytes; the checksum reader has no failure result.
 */
#include "launch_checks.h"

#include "bus.h"
#include "channel.h"
#include "database.h"
#include "nes_header.h"

#include <QByteArray>
#include <QCoreApplication>

#include <vector>

namespace {

constexpr uint32_t ID_WINDOW_ADDRESS = 0xE000;
constexpr uint32_t ID_WINDOW_SIZE = 8192;

} // namespace

FlashHeaderCheck checkFlashHeader(const QString& fileName) {
    return checkFlashHeader(fileName.toUtf8());
}

FlashHeaderCheck checkFlashHeader(const QByteArray& path) {
    FlashHeaderCheck check;
    uint8_t header[NES_HEADER_BYTES] = {};
    if (readFileAt(path.constData(), header, NES_HEADER_BYTES, 0) < uint32_t(NES_HEADER_BYTES)) {
        check.message = QCoreApplication::translate("MainTab", "ROM file length error.");
        return check;
    }
    if (header[0] != 'N' || header[1] != 'E' || header[2] != 'S' || header[3] != 0x1A) {
        check.message = QCoreApplication::translate("MainTab", "ROM File format not suppor.");
        return check;
    }
    check.valid = true;
    check.mapper = headerMapper(header);
    check.prgSize = headerPrgSize(header);
    check.chrSize = headerChrSize(header);
    // The four-screen bit is tested first because it overrides the mirroring bit: flags of 0x09
    // give MIR_4SCREEN, 0x01 gives MIR_VERTICAL and 0x00 gives MIR_HORIZONTAL.
    check.mirType = (header[6] & 0x08) != 0   ? MIR_4SCREEN
                    : (header[6] & 0x01) != 0 ? MIR_VERTICAL
                                              : MIR_HORIZONTAL;
    return check;
}

uint32_t readIdCrc() {
    std::vector<uint8_t> window(ID_WINDOW_SIZE, 0);
    DeviceHooks.cpuRead(ID_WINDOW_ADDRESS, window.data(), ID_WINDOW_SIZE);
    return crc32(window.data(), ID_WINDOW_SIZE);
}
