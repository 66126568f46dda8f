#include "famicom_thread.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include <QByteArray>

#include "bus.h"
#include "channel.h"
#include "database.h"
#include "dump_checks.h"
#include "dumper_claim.h"
#include "dumper_lines.h"
#include "empty_read.h"
#include "flash_cipher.h"
#include "image_file.h"
#include "nes_header.h"
#include "script.h"

namespace {

constexpr uint32_t KEY_BLOCK_SIZE = 16;

void releaseBuffer(FamicomThread& w) {
    std::vector<uint8_t>().swap(w.buffer);
}

void logLine(FamicomThread& w, const char* text) {
    emit w.log(FamicomThread::tr(text));
}

// A failure line, then the device link's reason for it in the system's words, when it has one.
void logFailure(FamicomThread& w, const char* text) {
    for (const QString& line : withFailureReason(FamicomThread::tr(text)))
        emit w.log(line);
}

// The output file's name as the device link takes it: the bytes the user gave, when the
// name is not valid text (a non-UTF-8 name on Linux), else UTF-8.
QByteArray localPath(const FamicomThread& w) {
    return w.localFileName.isEmpty() ? w.fileName.toUtf8() : w.localFileName;
}

// An image too big for the memory at hand fails the run instead of ending the process.
bool allocateImage(FamicomThread& w, size_t length) {
    try {
        w.buffer.assign(length, 0);
        return true;
    } catch (const std::bad_alloc&) {
        releaseBuffer(w);
        logLine(w, QT_TRANSLATE_NOOP("FamicomThread", "Not enough memory for the image."));
        return false;
    }
}

// Reads the first `length` bytes of the request's file into a fresh image. Saves made by
// emulators are often padded, so a longer file is written in part, and the log says so.
bool loadFile(FamicomThread& w, uint32_t length) {
    const QByteArray path = localPath(w);
    if (!loadFilePrefix(path.constData(), length, w.buffer)) {
        logFailure(w, QT_TRANSLATE_NOOP("FamicomThread", "Load file failed."));
        return false;
    }
    const int64_t size = localFileSize(path.constData());
    if (size > int64_t(length))
        emit w.log(FamicomThread::tr("The file holds %1 bytes; its first %2 are written, the "
                                     "rest is left out.")
                       .arg(size)
                       .arg(length));
    return true;
}

// Judged whole before the cartridge is even reset: a file shorter than its header says, or
// larger than any image the settings allow (never read into memory), is refused.
bool flashFileAccepted(FamicomThread& w) {
    const QByteArray path = localPath(w);
    int64_t size = 0, announced = 0;
    uint8_t header[NES_HEADER_BYTES];
    const FlashFileVerdict verdict = judgeFlashFile(path.constData(), &size, header, &announced);
    if (verdict != FlashFileVerdict::Complete) {
        logLine(w, QT_TRANSLATE_NOOP("FamicomThread", "Load file failed."));
        switch (verdict) {
        case FlashFileVerdict::TooLarge:
            emit w.log(FamicomThread::tr("The file is larger than any cartridge image: %1 bytes.")
                           .arg(size));
            break;
        case FlashFileVerdict::Unreadable:
            if (size >= 0)
                emit w.log(FamicomThread::tr("The file is too short for a header: %1 bytes.")
                               .arg(size));
            else
                emit w.log(QString::fromStdString(lastFailureReason()));
            break;
        case FlashFileVerdict::NoPrg:
            emit w.log(FamicomThread::tr("The file's header announces no PRG ROM."));
            break;
        case FlashFileVerdict::Truncated:
            if (announced < 0)
                emit w.log(FamicomThread::tr("The file's header announces a ROM larger than any "
                                             "file can hold."));
            else
                emit w.log(FamicomThread::tr("The file holds %1 bytes, fewer than the %2 its "
                                             "header announces.")
                               .arg(size)
                               .arg(announced));
            break;
        case FlashFileVerdict::Complete:
            break;
        }
        return false;
    }
    return scriptAcceptsSizes(&w, int(headerPrgSize(header)), int(headerChrSize(header)));
}

// Checked again after loading: the file may have changed since the check before opening.
bool loadFlashFile(FamicomThread& w) {
    if (!loadFlashImage(localPath(w).constData(), w.buffer)) {
        logFailure(w, QT_TRANSLATE_NOOP("FamicomThread", "Load file failed."));
        return false;
    }
    w.totalSize = int(w.buffer.size());
    return true;
}

// The trainer is never flashed: PRG starts after it.
bool keyFlashImage(FamicomThread& w) {
    uint8_t key[KEY_BLOCK_SIZE] = {};
    // Flashing under a key the dumper does not hold would program garbage.
    if (!requestFlashKey(key, KEY_BLOCK_SIZE)) {
        releaseBuffer(w);
        logLine(w,
                QT_TRANSLATE_NOOP("FamicomThread", "The dumper did not answer the key request."));
        return false;
    }
    setFlashKey(key);
    w.prgSize = int(headerPrgSize(w.buffer.data()));
    w.prgPos = NES_HEADER_BYTES + trainerSize(w.buffer.data());
    w.chrPos = w.prgPos + w.prgSize;
    w.chrSize = int(headerChrSize(w.buffer.data()));
    return true;
}

bool prepareImage(FamicomThread& w) {
    switch (w.operation) {
    case read_rom:
        w.prgPos = NES_HEADER_BYTES;
        w.chrPos = NES_HEADER_BYTES + w.prgSize;
        w.totalSize = w.chrPos + w.chrSize;
        return allocateImage(w, size_t(w.totalSize));
    case write_flash:
        return loadFlashFile(w) && keyFlashImage(w);
    case read_ram:
    case write_ram:
        w.prgPos = 0;
        w.prgSize = w.ramSize;
        w.totalSize = w.ramSize;
        if (w.operation == write_ram)
            return loadFile(w, uint32_t(w.totalSize));
        return allocateImage(w, size_t(w.totalSize));
    case read_flash_id:
        w.prgPos = w.chrPos = w.totalSize = 0;
        return true;
    default:
        logLine(w, QT_TRANSLATE_NOOP("FamicomThread", "Unknow operate."));
        return false;
    }
}

bool areaComplete(FamicomThread& w, const char* text, int cursor, int start, int size) {
    const int64_t missing = int64_t(start) + size - cursor;
    if (missing == 0)
        return true;
    emit w.log(FamicomThread::tr(text).arg(missing).arg(size));
    return false;
}

// A script that moved less than the whole area has produced no backup and no cartridge, even
// when none of its calls failed.
bool imageComplete(FamicomThread& w) {
    switch (w.operation) {
    case read_rom:
    case write_flash: {
        const int prgStart = w.operation == read_rom
                                 ? NES_HEADER_BYTES
                                 : NES_HEADER_BYTES + trainerSize(w.buffer.data());
        const bool prg = areaComplete(
            w, QT_TRANSLATE_NOOP("FamicomThread", "%1 of the %2 bytes of PRG are missing."),
            w.prgPos, prgStart, w.prgSize);
        const bool chr = areaComplete(
            w, QT_TRANSLATE_NOOP("FamicomThread", "%1 of the %2 bytes of CHR are missing."),
            w.chrPos, prgStart + w.prgSize, w.chrSize);
        return prg && chr;
    }
    case read_flash_id:
        return true;
    default:
        return areaComplete(
            w, QT_TRANSLATE_NOOP("FamicomThread", "%1 of the %2 bytes of save RAM are missing."),
            w.prgPos, 0, w.ramSize);
    }
}

// A save that reads as nothing is no backup: it must not replace the one the user has.
bool saveHoldsData(FamicomThread& w) {
    const EmptyRead read = judgeRead(w.buffer.data(), size_t(w.ramSize));
    if (read.kind == EmptyRead::Data)
        return true;
    logLine(w, QT_TRANSLATE_NOOP("FamicomThread", "The save RAM reads as empty: wrong size, or no "
                                                  "battery RAM on this board?"));
    if (read.kind == EmptyRead::OneByte)
        emit w.log(FamicomThread::tr("Every byte reads 0x%1; nothing was saved.")
                       .arg(read.byte, 2, 16, QChar('0')));
    else
        logLine(w, QT_TRANSLATE_NOOP("FamicomThread", "Each 256-byte page reads as the high byte "
                                                      "of its address (open bus); nothing was "
                                                      "saved."));
    return false;
}

constexpr uint32_t ANSWER_WINDOW_ADDRESS = 0xE000;
constexpr uint32_t ANSWER_WINDOW_SIZE = 0x2000;

// Before anything is written: a slot that reads one byte everywhere or the open bus at $E000
// holds no cartridge that could take the data. A blank flash chip reads 0xFF there too, so a
// flash goes on past 0xFF and its read-back tells.
bool cartridgeAnswers(FamicomThread& w) {
    std::vector<uint8_t> window(ANSWER_WINDOW_SIZE);
    if (DeviceHooks.cpuRead(ANSWER_WINDOW_ADDRESS, window.data(), ANSWER_WINDOW_SIZE) !=
        ANSWER_WINDOW_SIZE) {
        logFailure(w, QT_TRANSLATE_NOOP("FamicomThread", "Read cartridge error."));
        return false;
    }
    const EmptyRead read = judgeRead(window.data(), window.size());
    const bool blankFlash =
        w.operation == write_flash && read.kind == EmptyRead::OneByte && read.byte == 0xFF;
    if (read.kind == EmptyRead::Data || blankFlash)
        return true;
    if (read.kind == EmptyRead::OneByte)
        emit w.log(FamicomThread::tr("No cartridge answers: CPU $E000-$FFFF reads as the byte "
                                     "0x%1. Nothing was written.")
                       .arg(read.byte, 2, 16, QChar('0')));
    else
        logLine(w, QT_TRANSLATE_NOOP("FamicomThread", "No cartridge answers: CPU $E000-$FFFF "
                                                      "reads as the open bus. Nothing was "
                                                      "written."));
    return false;
}

// The output's temporary file is made (and filled once) before the cartridge is touched, so a
// folder that cannot take the file fails the run now rather than after a long dump.
bool outputWritable(FamicomThread& w, int64_t length) {
    if (probeSaveTarget(localPath(w).constData(), uint32_t(length)) == uint32_t(length))
        return true;
    logFailure(w, QT_TRANSLATE_NOOP("FamicomThread", "Save file error."));
    return false;
}

bool finishImage(FamicomThread& w) {
    if (!imageComplete(w))
        return false;
    if (w.operation == read_rom) {
        uint8_t* image = w.buffer.data();
        NesHeaderFields fields;
        fields.mapper = w.mmcType;
        fields.submapper = w.submapper;
        fields.prgSize = w.prgSize;
        fields.chrSize = w.chrSize;
        fields.ramSize = w.ramSize;
        fields.mirType = w.mirType;
        fields.prgRam = std::max(w.boardPrgRam, 0);
        fields.chrRam = w.boardChrRam;
        if (!nes2CanHold(fields)) {
            logLine(w, QT_TRANSLATE_NOOP("FamicomThread",
                                         "Nothing was saved: no .nes header can state these "
                                         "ROM sizes."));
            return false;
        }
        if (!w.nes2Header && !inesCanHold(fields)) {
            // An iNES header would cut the mapper number or the sizes: the file would lie.
            w.nes2Header = true;
            logLine(w, QT_TRANSLATE_NOOP("FamicomThread",
                                         "The header is NES 2.0: an iNES header cannot state "
                                         "this mapper or these ROM sizes."));
        }
        writeNesHeader(image, fields, w.nes2Header);
        const uint32_t prgCrc = crc32(image + NES_HEADER_BYTES, uint32_t(w.prgSize));
        const uint32_t chrCrc = crc32(image + NES_HEADER_BYTES + w.prgSize, uint32_t(w.chrSize));
        emit w.log(FamicomThread::tr("PRG CRC: 0x") + QString::number(prgCrc, 16));
        emit w.log(FamicomThread::tr("CHR CRC: 0x") + QString::number(chrCrc, 16));
        if (w.hasExpectedPrgCrc && prgCrc == w.expectedPrgCrc)
            logLine(
                w, QT_TRANSLATE_NOOP("FamicomThread", "The PRG CRC matches the database's entry."));
        else if (w.hasExpectedPrgCrc) {
            emit w.log(FamicomThread::tr("The PRG CRC differs from the database's entry "
                                         "(0x%1): a bad dump, or another version.")
                           .arg(w.expectedPrgCrc, 0, 16));
            // The settings came from that entry, so the dump was made for another cartridge or
            // went wrong; settings chosen by hand vouch for a version the database lacks.
            logLine(w, QT_TRANSLATE_NOOP("FamicomThread",
                                         "Nothing was saved: the settings came from that entry. "
                                         "Set them by hand to keep a dump that differs from it."));
            return false;
        }
        if (!dumpedAreasHold(w))
            return false;
    }
    if (w.operation == read_ram && !saveHoldsData(w))
        return false;
    if (w.operation == read_rom || w.operation == read_ram) {
        const QByteArray path = localPath(w);
        const uint32_t length = uint32_t(w.totalSize);
        if (saveFileAtomic(path.constData(), w.buffer.data(), length) != length) {
            logFailure(w, QT_TRANSLATE_NOOP("FamicomThread", "Save file error."));
            return false;
        }
    }
    return true;
}

bool runOperation(FamicomThread& w) {
    if (w.operation == write_flash && !flashFileAccepted(w))
        return false;
    if (w.operation == read_rom && !scriptAcceptsSizes(&w, w.prgSize, w.chrSize))
        return false;
    if (w.operation == read_rom &&
        !outputWritable(w, int64_t(NES_HEADER_BYTES) + w.prgSize + w.chrSize))
        return false;
    if (w.operation == read_ram && !outputWritable(w, w.ramSize))
        return false;
    if (!w.dumperFound && !openDumper()) {
        logFailure(w, QT_TRANSLATE_NOOP("FamicomThread", "Can not open Vexa Dumper."));
        return false;
    }
    DumperLock lock; // until the run ends, so no other program's commands mix with ours
    if (!claimDumper(w, lock))
        return false;
    if (initDevice(w.checkType ? 1 : 0) == 0) {
        logFailure(w, QT_TRANSLATE_NOOP("FamicomThread", "Initialize device error."));
        return false;
    }
    if ((w.operation == write_ram || w.operation == write_flash) && !cartridgeAnswers(w))
        return false;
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
    prgBankReads.clear();
    chrBankReads.clear();
    const bool ok = runOperation(*this);
    emit set_progress(1, 1);
    releaseBuffer(*this);
    emit error(ok ? 1 : 0);
}
