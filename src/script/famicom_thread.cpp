#include "famicom_thread.h"

#include <cstdint>
#include <cstring>

#include <QByteArray>

#include "bus.h"
#include "channel.h"
#include "database.h"
#include "dumper_claim.h"
#include "flash_cipher.h"
#include "script.h"

namespace {

constexpr int INES_HEADER_SIZE = 16;
constexpr int PRG_UNIT = 16384;
constexpr int CHR_UNIT = 8192;
constexpr uint32_t KEY_BLOCK_SIZE = 16;

void writeInesHeader(uint8_t* header, int mmcType, int prgSize, int chrSize, int ramSize,
                     int mirType) {
    std::memset(header, 0, INES_HEADER_SIZE);
    std::memcpy(header, "NES\x1A", 4);
    header[4] = uint8_t(prgSize / PRG_UNIT);
    header[5] = uint8_t(chrSize / CHR_UNIT);
    header[6] = uint8_t((mmcType & 0x0F) << 4);
    if (mirType == MIR_4SCREEN)
        header[6] |= 0x08;
    if (ramSize != 0)
        header[6] |= 0x02;
    if (mirType == MIR_VERTICAL)
        header[6] |= 0x01;
    header[7] = uint8_t(mmcType & 0xF0);
}

void releaseBuffer(FamicomThread& w) {
    std::vector<uint8_t>().swap(w.buffer);
}

void logLine(FamicomThread& w, const char* text) {
    emit w.log(FamicomThread::tr(text));
}

// Reads the first `length` bytes of the request's file into a fresh image.
bool loadFile(FamicomThread& w, uint32_t length) {
    w.buffer.assign(length, 0);
    const QByteArray path = w.fileName.toUtf8();
    if (readFileAt(path.constData(), w.buffer.data(), length, 0) != length) {
        releaseBuffer(w);
        logLine(w, QT_TRANSLATE_NOOP("FamicomThread", "Load file failed."));
        return false;
    }
    return true;
}

// A .nes file must hold the PRG and CHR that its header announces.
bool holdsHeaderSizes(const uint8_t* header, int64_t fileSize) {
    return int64_t(INES_HEADER_SIZE) + header[4] * PRG_UNIT + header[5] * CHR_UNIT <= fileSize;
}

// A file shorter than a header, or than its header says, would have the script flash bytes
// it does not hold; it is refused before the cartridge is even reset.
bool flashFileComplete(const QString& fileName) {
    const QByteArray path = fileName.toUtf8();
    const int64_t size = localFileSize(path.constData());
    uint8_t header[INES_HEADER_SIZE];
    return size >= INES_HEADER_SIZE && size <= INT32_MAX &&
           readFileAt(path.constData(), header, INES_HEADER_SIZE, 0) == INES_HEADER_SIZE &&
           holdsHeaderSizes(header, size);
}

// Checked again after loading: the file may have changed since the check before opening.
bool loadFlashFile(FamicomThread& w) {
    const int64_t size = localFileSize(w.fileName.toUtf8().constData());
    if (size < INES_HEADER_SIZE || size > INT32_MAX) {
        logLine(w, QT_TRANSLATE_NOOP("FamicomThread", "Load file failed."));
        return false;
    }
    w.totalSize = int(size);
    if (!loadFile(w, uint32_t(w.totalSize)))
        return false;
    if (!holdsHeaderSizes(w.buffer.data(), size)) {
        releaseBuffer(w);
        logLine(w, QT_TRANSLATE_NOOP("FamicomThread", "Load file failed."));
        return false;
    }
    return true;
}

void keyFlashImage(FamicomThread& w) {
    uint8_t key[KEY_BLOCK_SIZE] = {};
    requestFlashKey(key, KEY_BLOCK_SIZE);
    setFlashKey(key);
    w.prgSize = w.buffer[4] * PRG_UNIT;
    w.prgPos = INES_HEADER_SIZE;
    w.chrPos = w.prgSize + INES_HEADER_SIZE;
    w.chrSize = w.buffer[5] * CHR_UNIT;
}

bool prepareImage(FamicomThread& w) {
    switch (w.operation) {
    case read_rom:
        w.prgPos = INES_HEADER_SIZE;
        w.chrPos = INES_HEADER_SIZE + w.prgSize;
        w.totalSize = w.chrPos + w.chrSize;
        w.buffer.assign(size_t(w.totalSize), 0);
        return true;
    case write_flash:
        if (!loadFlashFile(w))
            return false;
        keyFlashImage(w);
        return true;
    case read_ram:
    case write_ram:
        w.prgPos = 0;
        w.prgSize = w.ramSize;
        w.totalSize = w.ramSize;
        if (w.operation == write_ram)
            return loadFile(w, uint32_t(w.totalSize));
        w.buffer.assign(size_t(w.totalSize), 0);
        return true;
    default:
        logLine(w, QT_TRANSLATE_NOOP("FamicomThread", "Unknow operate."));
        return false;
    }
}

bool finishImage(FamicomThread& w) {
    if (w.operation == read_rom) {
        uint8_t* image = w.buffer.data();
        writeInesHeader(image, w.mmcType, w.prgSize, w.chrSize, w.ramSize, w.mirType);
        const uint32_t prgCrc = crc32(image + INES_HEADER_SIZE, uint32_t(w.prgSize));
        const uint32_t chrCrc = crc32(image + INES_HEADER_SIZE + w.prgSize, uint32_t(w.chrSize));
        emit w.log(FamicomThread::tr("PRG CRC: 0x") + QString::number(prgCrc, 16));
        emit w.log(FamicomThread::tr("CHR CRC: 0x") + QString::number(chrCrc, 16));
    }
    if (w.operation == read_rom || w.operation == read_ram) {
        const QByteArray path = w.fileName.toUtf8();
        const uint32_t length = uint32_t(w.totalSize);
        if (saveFileAtomic(path.constData(), w.buffer.data(), length) != length) {
            logLine(w, QT_TRANSLATE_NOOP("FamicomThread", "Save file error."));
            return false;
        }
    }
    return true;
}

bool runOperation(FamicomThread& w) {
    if (w.operation == write_flash && !flashFileComplete(w.fileName)) {
        logLine(w, QT_TRANSLATE_NOOP("FamicomThread", "Load file failed."));
        return false;
    }
    if (!openDumper()) {
        logLine(w, QT_TRANSLATE_NOOP("FamicomThread", "Can not open Vexa Dumper."));
        return false;
    }
    DumperLock lock; // until the run ends, so no other program's commands mix with ours
    if (!claimDumper(w, lock))
        return false;
    if (initDevice(w.checkType ? 1 : 0) == 0) {
        logLine(w, QT_TRANSLATE_NOOP("FamicomThread", "Initialize device error."));
        return false;
    }
    return prepareImage(w) && runMapperScript(&w) && finishImage(w);
}

} // namespace

FamicomThread::FamicomThread(QObject* parent) : QThread(parent) {}

FamicomThread::~FamicomThread() = default;

void FamicomThread::canceled() {
    cancelFlag = 1;
}

void FamicomThread::run() {
    cancelFlag = 0;
    prgPos = 0;
    chrPos = 0;
    releaseBuffer(*this);
    const bool ok = runOperation(*this);
    emit set_progress(1, 1);
    releaseBuffer(*this);
    emit error(ok ? 1 : 0);
}
