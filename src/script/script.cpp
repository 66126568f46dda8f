#include "script.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <sqstdaux.h>
#include <sqstdio.h>

#include <cstdarg>
#include <cstdio>

#include "bus.h"
#include "famicom_thread.h"

namespace {

using ReadHook = uint32_t (*)(uint32_t address, uint8_t* buffer, uint32_t length);
using SendHook = uint32_t (*)(uint32_t address, const uint8_t* data, uint32_t length);
using ListHook = uint32_t (*)(const int32_t* addresses, const int32_t* values, uint32_t count);
using Cursor = int FamicomThread::*;

constexpr int ERASE_POLL_MS = 1000;
constexpr uint32_t PRG_ERASE_POLL_ADDRESS = 0xE000;
constexpr uint32_t CHR_ERASE_POLL_ADDRESS = 0x0000;
constexpr int MAX_WRITE_PAIRS = 8;

void hostLog(FamicomThread* worker, const char* text) {
    emit worker->log(QCoreApplication::translate("QObject", text));
}

bool takeInteger(HSQUIRRELVM vm, SQInteger index, SQInteger& value) {
    if (sq_gettype(vm, index) != OT_INTEGER)
        return false;
    sq_getinteger(vm, index, &value);
    return true;
}

// A failed command raises an error without a message of its own; clearing the last error
// keeps a stale one from an earlier, handled failure out of the report.
SQInteger failWithoutText(HSQUIRRELVM vm) {
    sq_reseterror(vm);
    return SQ_ERROR;
}

struct Transfer {
    FamicomThread* worker = nullptr;
    SQInteger address = 0;
    SQInteger length = 0;
};

// Stack index 1 is `this`; the script's arguments start at 2.
SQInteger takeTransfer(HSQUIRRELVM vm, Transfer& transfer) {
    if (sq_gettop(vm) < 4)
        return sq_throwerror(vm, "argument number error");
    if (!takeInteger(vm, 3, transfer.address))
        return sq_throwerror(vm, "argument type error");
    if (!takeInteger(vm, 4, transfer.length))
        return sq_throwerror(vm, "argument type error");
    SQUserPointer pointer = nullptr;
    if (sq_gettype(vm, 2) != OT_USERPOINTER || SQ_FAILED(sq_getuserpointer(vm, 2, &pointer)))
        return sq_throwerror(vm, "1st argument must be d (userpointer)");
    transfer.worker = static_cast<FamicomThread*>(pointer);
    return 0;
}

// A script never reaches memory outside the image. (An empty image has no address, so the
// check cannot be a null pointer.)
bool fitsImage(FamicomThread* worker, int cursor, uint32_t length) {
    return cursor >= 0 && uint64_t(cursor) + length <= worker->buffer.size();
}

void advance(FamicomThread* worker, Cursor cursor, uint32_t count) {
    worker->*cursor += int(count);
    emit worker->set_progress(worker->*cursor, worker->totalSize);
}

SQInteger readIntoImage(HSQUIRRELVM vm, Cursor cursor, ReadHook hook, uint32_t addressMask) {
    Transfer transfer;
    if (SQInteger result = takeTransfer(vm, transfer); result < 0)
        return result;
    FamicomThread* worker = transfer.worker;
    const uint32_t length = uint32_t(transfer.length) & 0xFFFF;
    if (!fitsImage(worker, worker->*cursor, length))
        return sq_throwerror(vm, "transfer exceeds image");
    uint8_t* at = worker->buffer.data() + worker->*cursor;
    const uint32_t count = hook(uint32_t(transfer.address) & addressMask, at, length);
    advance(worker, cursor, count < length ? count : length);
    return 0;
}

SQInteger sendFromImage(HSQUIRRELVM vm, Cursor cursor, SendHook hook, uint32_t mask) {
    Transfer transfer;
    if (SQInteger result = takeTransfer(vm, transfer); result < 0)
        return result;
    FamicomThread* worker = transfer.worker;
    const uint32_t length = uint32_t(transfer.length) & mask;
    if (!fitsImage(worker, worker->*cursor, length))
        return sq_throwerror(vm, "transfer exceeds image");
    hook(uint32_t(transfer.address) & mask, worker->buffer.data() + worker->*cursor, length);
    advance(worker, cursor, length);
    return 0;
}

SQInteger writeList(HSQUIRRELVM vm, ListHook hook) {
    const SQInteger top = sq_gettop(vm);
    if (top < 4)
        return sq_throwerror(vm, "argument number error");
    int32_t addresses[MAX_WRITE_PAIRS];
    int32_t values[MAX_WRITE_PAIRS];
    uint32_t count = 0;
    for (SQInteger index = 3; index <= top && count < MAX_WRITE_PAIRS; index += 2) {
        SQInteger address = 0;
        SQInteger value = 0;
        if (!takeInteger(vm, index, address) || index + 1 > top ||
            !takeInteger(vm, index + 1, value))
            return sq_throwerror(vm, "argument type error");
        addresses[count] = int32_t(address);
        values[count] = int32_t(value);
        ++count;
    }
    return hook(addresses, values, count) == 0 ? failWithoutText(vm) : 0;
}

// Polls the chip once a second until it reads erased; false when cancelled meanwhile.
bool waitErased(FamicomThread* worker, ReadHook DeviceHookTable::*read, uint32_t address) {
    for (;;) {
        busyWait(ERASE_POLL_MS);
        uint8_t status = 0;
        (DeviceHooks.*read)(address, &status, 1);
        if (status == 0xFF)
            return true;
        if (worker->cancelFlag.load() == 1)
            return false;
    }
}

SQInteger callLogged(HSQUIRRELVM vm, FamicomThread* worker, const char* start, const SQChar* name,
                     const char* finish, std::initializer_list<int32_t> args) {
    hostLog(worker, start);
    const SQInteger result = callEntry(vm, name, worker, args);
    hostLog(worker, finish);
    return result;
}

bool flashEntryFunctions(HSQUIRRELVM vm, FamicomThread* worker) {
    const int prg = worker->prgSize;
    const int chr = worker->chrSize;
    hostLog(worker, QT_TRANSLATE_NOOP("QObject", "Start erase PRG..."));
    callEntry(vm, "cpu_erase", worker, {prg, prg});
    if (!waitErased(worker, &DeviceHookTable::cpuRead, PRG_ERASE_POLL_ADDRESS))
        return false;
    hostLog(worker, QT_TRANSLATE_NOOP("QObject", "Erase PRG finish."));
    if (chr != 0) {
        hostLog(worker, QT_TRANSLATE_NOOP("QObject", "Start erase CHR..."));
        callEntry(vm, "ppu_erase", worker, {chr, chr});
        if (!waitErased(worker, &DeviceHookTable::ppuRead, CHR_ERASE_POLL_ADDRESS))
            return false;
        hostLog(worker, QT_TRANSLATE_NOOP("QObject", "Erase CHR finish."));
    }
    SQInteger result =
        callLogged(vm, worker, QT_TRANSLATE_NOOP("QObject", "Start flash PRG..."), "cpu_flash",
                   QT_TRANSLATE_NOOP("QObject", "Flash PRG finish."), {prg, prg});
    if (chr != 0)
        result =
            callLogged(vm, worker, QT_TRANSLATE_NOOP("QObject", "Start flash CHR..."), "ppu_flash",
                       QT_TRANSLATE_NOOP("QObject", "Flash CHR finish."), {chr, chr});
    return result >= 0;
}

} // namespace

bool runMapperScript(FamicomThread* worker) {
    const int operation = worker->operation;
    if (operation < read_rom || operation > write_ram) {
        hostLog(worker, QT_TRANSLATE_NOOP("QObject", "Unknow operate!"));
        return false;
    }
    HSQUIRRELVM vm = createScriptVM(worker);
    registerNative(vm, "cpu_write", nativeCpuWrite);
    switch (operation) {
    case read_rom:
        registerNative(vm, "cpu_read", nativeCpuRead);
        registerNative(vm, "ppu_read", nativePpuRead);
        break;
    case write_flash:
        registerNative(vm, "ppu_write", nativePpuWrite);
        registerNative(vm, "flash_configure", nativeFlashConfigure);
        registerNative(vm, "cpu_write_flash", nativeCpuWriteFlash);
        registerNative(vm, "prg_flash", nativePrgFlash);
        registerNative(vm, "chr_flash", nativeChrFlash);
        break;
    case read_ram:
        registerNative(vm, "ram_read_write", nativeCpuRead);
        break;
    case write_ram:
        registerNative(vm, "ram_read_write", nativeSramWrite);
        break;
    }
    const bool result = runEntryFunctions(vm, worker);
    sq_pop(vm, 1);
    sq_close(vm);
    return result;
}

HSQUIRRELVM createScriptVM(FamicomThread* worker) {
    HSQUIRRELVM vm = sq_open(1024);
    sq_setforeignptr(vm, worker);
    sq_setprintfunc(vm, scriptPrint, scriptPrint);
    sq_pushroottable(vm);
    sqstd_seterrorhandlers(vm);
    sqstd_register_iolib(vm);
    return vm;
}

void registerNative(HSQUIRRELVM vm, const SQChar* name, SQFUNCTION function) {
    sq_pushroottable(vm);
    sq_pushstring(vm, name, -1);
    sq_newclosure(vm, function, 0);
    sq_newslot(vm, -3, SQFalse);
    sq_pop(vm, 1);
}

bool runEntryFunctions(HSQUIRRELVM vm, FamicomThread* worker) {
    const QByteArray path = QFile::encodeName(worker->scriptPath);
    if (SQ_FAILED(sqstd_dofile(vm, path.constData(), SQFalse, SQTrue))) {
        hostLog(worker, QT_TRANSLATE_NOOP("QObject", "dump core script error\n"));
        return false;
    }
    const int prg = worker->prgSize;
    const int chr = worker->chrSize;
    const int id = int32_t(worker->idCRC);
    SQInteger result = -1;
    switch (worker->operation) {
    case read_rom:
        result =
            callLogged(vm, worker, QT_TRANSLATE_NOOP("QObject", "Start dump PRG..."), "cpu_dump",
                       QT_TRANSLATE_NOOP("QObject", "Dump PRG finish."), {prg, id});
        if (chr != 0)
            result =
                callLogged(vm, worker, QT_TRANSLATE_NOOP("QObject", "Start dump CHR..."),
                           "ppu_dump", QT_TRANSLATE_NOOP("QObject", "Dump CHR finish."), {chr, id});
        break;
    case write_flash:
        return flashEntryFunctions(vm, worker);
    case read_ram:
        result =
            callLogged(vm, worker, QT_TRANSLATE_NOOP("QObject", "Start read SRAM..."), "ram_dump",
                       QT_TRANSLATE_NOOP("QObject", "SRAM read finish."), {prg, prg});
        break;
    case write_ram:
        result =
            callLogged(vm, worker, QT_TRANSLATE_NOOP("QObject", "Start write SRAM..."), "ram_dump",
                       QT_TRANSLATE_NOOP("QObject", "SRAM write finish."), {prg, prg});
        break;
    }
    return result >= 0;
}

SQInteger callEntry(HSQUIRRELVM vm, const SQChar* name, FamicomThread* worker,
                    std::initializer_list<int32_t> args) {
    const SQInteger top = sq_gettop(vm);
    SQInteger result = -1;
    sq_pushroottable(vm);
    sq_pushstring(vm, name, -1);
    if (SQ_SUCCEEDED(sq_get(vm, -2))) {
        sq_pushroottable(vm);
        sq_pushuserpointer(vm, worker);
        for (int32_t value : args)
            sq_pushinteger(vm, SQInteger(value));
        result = sq_call(vm, SQInteger(2 + args.size()), SQFalse, SQTrue);
    }
    sq_settop(vm, top);
    return result;
}

void scriptPrint(HSQUIRRELVM vm, const SQChar* format, ...) {
    char text[1024] = {};
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, 1023, format, args);
    va_end(args);
    auto* worker = static_cast<FamicomThread*>(sq_getforeignptr(vm));
    emit worker->log(QString::fromUtf8(text));
}

void busyWait(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    for (qint64 left = milliseconds; left > 0; left = milliseconds - clock.elapsed())
        QThread::msleep(static_cast<unsigned long>(left));
}

SQInteger nativeCpuRead(HSQUIRRELVM vm) {
    return readIntoImage(vm, &FamicomThread::prgPos, DeviceHooks.cpuRead, 0xFFFF);
}

SQInteger nativePpuRead(HSQUIRRELVM vm) {
    return readIntoImage(vm, &FamicomThread::chrPos, DeviceHooks.ppuRead, 0x3FFF);
}

SQInteger nativeSramWrite(HSQUIRRELVM vm) {
    return sendFromImage(vm, &FamicomThread::prgPos, DeviceHooks.sramWrite, 0xFFFFFFFF);
}

SQInteger nativePrgFlash(HSQUIRRELVM vm) {
    return sendFromImage(vm, &FamicomThread::prgPos, DeviceHooks.prgFlash, 0xFFFF);
}

SQInteger nativeChrFlash(HSQUIRRELVM vm) {
    return sendFromImage(vm, &FamicomThread::chrPos, DeviceHooks.chrFlash, 0xFFFF);
}

SQInteger nativeCpuWrite(HSQUIRRELVM vm) {
    return writeList(vm, DeviceHooks.cpuWrite);
}

SQInteger nativePpuWrite(HSQUIRRELVM vm) {
    return writeList(vm, DeviceHooks.ppuWrite);
}

SQInteger nativeCpuWriteFlash(HSQUIRRELVM vm) {
    return writeList(vm, DeviceHooks.cpuWriteFlash);
}

SQInteger nativeFlashConfigure(HSQUIRRELVM vm) {
    if (sq_gettop(vm) < 6)
        return sq_throwerror(vm, "argument number error");
    int32_t values[4];
    for (int i = 0; i < 4; ++i) {
        SQInteger value = 0;
        if (!takeInteger(vm, 3 + i, value))
            return sq_throwerror(vm, "argument type error");
        values[i] = int32_t(value);
    }
    return flashConfigure(values) == 0 ? failWithoutText(vm) : 0;
}
