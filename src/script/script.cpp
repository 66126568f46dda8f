#include "script.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QThread>

#include <sqstdaux.h>
#include <sqstdio.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "bus.h"
#include "channel.h"
#include "dumper_lines.h"
#include "empty_read.h"
#include "flash_chips.h"
#include "famicom_thread.h"
#include "image_compare.h"
#include "image_file.h"
#include "script_limits.h"

namespace {

constexpr SQInteger MAX_BOARD_MEMORY = 0x200000; // the largest RAM an NES 2.0 header can name

using ReadHook = uint32_t (*)(uint32_t address, uint8_t* buffer, uint32_t length);
using SendHook = uint32_t (*)(uint32_t address, const uint8_t* data, uint32_t length);
using ListHook = uint32_t (*)(const int32_t* addresses, const int32_t* values, uint32_t count);
using Cursor = int FamicomThread::*;

constexpr int ERASE_POLL_MS = 1000;
constexpr uint32_t PRG_ERASE_POLL_ADDRESS = 0xE000;
constexpr uint32_t CHR_ERASE_POLL_ADDRESS = 0x0000;
// Set while a script erases the PRG itself: Cancel then stops it when cpu_poll sees the chip
// end an erase, at a sector's boundary, as the host's own erase poll would.
thread_local bool scriptErasingPrg = false;
constexpr int MAX_WRITE_PAIRS = 8;
// The count field of a read or flash block is 16 bits wide.
constexpr SQInteger MAX_TRANSFER = 0xFFFF;
// One save-RAM write sends a 512-byte block per byte; the command's size must fit 32 bits.
constexpr SQInteger MAX_SRAM_WRITE = 0x7FFFFF;

// Every native that reaches the dumper says so: a script that does not for a long time is
// stuck in a loop (see watchScript).
void noteBusTraffic();

void hostLog(FamicomThread* worker, const char* text) {
    emit worker->log(QCoreApplication::translate("QObject", text));
}

bool defined(HSQUIRRELVM vm, const SQChar* name) {
    const SQInteger top = sq_gettop(vm);
    sq_pushroottable(vm);
    sq_pushstring(vm, name, -1);
    const bool found = SQ_SUCCEEDED(sq_get(vm, -2));
    sq_settop(vm, top);
    return found;
}

void logMissingEntry(FamicomThread* worker, const SQChar* name) {
    emit worker->log(QCoreApplication::translate("QObject", "The script has no %1 function.")
                         .arg(QLatin1String(name)));
}

bool takeInteger(HSQUIRRELVM vm, SQInteger index, SQInteger& value) {
    if (sq_gettype(vm, index) != OT_INTEGER)
        return false;
    sq_getinteger(vm, index, &value);
    return true;
}

bool dumperGone() {
    return lastFailureReason() == DUMPER_DISCONNECTED_REASON;
}

// A failed command raises an error without a message of its own (clearing the last error keeps
// a stale one from an earlier, handled failure out of the report), unless the dumper has gone.
SQInteger failWithoutText(HSQUIRRELVM vm) {
    if (dumperGone())
        return sq_throwerror(vm, DUMPER_DISCONNECTED_REASON);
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
    emit worker->set_progress(worker->pass * worker->totalSize + worker->*cursor,
                              worker->passes * worker->totalSize);
}

SQInteger refuseLength(HSQUIRRELVM vm, SQInteger length, SQInteger limit, SQInteger least = 0) {
    char text[96];
    std::snprintf(text, sizeof text,
                  "length %lld is outside %lld to %lld, what one command can carry",
                  static_cast<long long>(length), static_cast<long long>(least),
                  static_cast<long long>(limit));
    return sq_throwerror(vm, text);
}

// A read that delivers less than asked is a failed read: the bytes left over would be
// whatever the image held before.
SQInteger refuseShortRead(HSQUIRRELVM vm, const char* bus, uint32_t address, uint32_t count,
                          uint32_t length) {
    if (dumperGone())
        return sq_throwerror(vm, DUMPER_DISCONNECTED_REASON);
    char text[160];
    std::snprintf(text, sizeof text, "%s read at $%04X delivered %u of %u bytes", bus,
                  unsigned(address), unsigned(count), unsigned(length));
    return sq_throwerror(vm, text);
}

// Any read will do; $E000 is ROM on every board and reading it changes nothing.
constexpr uint32_t PHASE_PAD_ADDRESS = 0xE000;

// A pass of a verified read notes where each transfer landed and at which of the dumper's reads
// it began. A repeat pass also skips transfers whose bytes are settled already (the script
// still switches its banks) and pads its reads so that a fault recurring every few reads
// cannot strike it in step with the earlier reads.
struct PassRecorder {
    const ReadSettler* settler = nullptr; // null while the first read is made
    std::vector<TransferRecord> transfers;

    bool skips(size_t offset, size_t length) const {
        return settler != nullptr && settler->settled(offset, length);
    }
    uint64_t begin(size_t offset, size_t length) const {
        if (settler != nullptr) {
            uint8_t byte = 0;
            for (unsigned pads = settler->padsBefore(offset, length, dumpDataReads()); pads > 0;
                 --pads)
                if (DeviceHooks.cpuRead(PHASE_PAD_ADDRESS, &byte, 1) == 0)
                    break; // the transfer meets the same failure and reports it
        }
        return dumpDataReads();
    }
};
thread_local PassRecorder* recorder = nullptr;

SQInteger readIntoImage(HSQUIRRELVM vm, Cursor cursor, ReadHook hook, uint32_t addressMask,
                        const char* bus) {
    Transfer transfer;
    if (SQInteger result = takeTransfer(vm, transfer); result < 0)
        return result;
    if (transfer.length < 0 || transfer.length > MAX_TRANSFER)
        return refuseLength(vm, transfer.length, MAX_TRANSFER);
    FamicomThread* worker = transfer.worker;
    const uint32_t length = uint32_t(transfer.length);
    if (!fitsImage(worker, worker->*cursor, length))
        return sq_throwerror(vm, "transfer exceeds image");
    if (length == 0)
        return 0;
    const uint32_t address = uint32_t(transfer.address) & addressMask;
    const size_t offset = size_t(worker->*cursor);
    uint8_t* at = worker->buffer.data() + offset;
    uint64_t start = 0;
    if (recorder != nullptr) {
        if (recorder->skips(offset, length)) {
            advance(worker, cursor, length);
            return 0;
        }
        start = recorder->begin(offset, length);
    }
    noteBusTraffic();
    const uint32_t count = hook(address, at, length);
    if (count < length)
        return refuseShortRead(vm, bus, address, count, length);
    if (recorder != nullptr)
        recorder->transfers.push_back({offset, length, start});
    advance(worker, cursor, length);
    return 0;
}

// A save RAM write costs a command block per byte: it is sent in pieces of this many bytes so
// that progress moves while it goes.
constexpr uint32_t SRAM_WRITE_PIECE = 256;

SQInteger sendFromImage(HSQUIRRELVM vm, Cursor cursor, SendHook hook, uint32_t addressMask,
                        SQInteger limit, const char* what, uint32_t piece = 0) {
    Transfer transfer;
    if (SQInteger result = takeTransfer(vm, transfer); result < 0)
        return result;
    if (transfer.length < 0 || transfer.length > limit)
        return refuseLength(vm, transfer.length, limit);
    FamicomThread* worker = transfer.worker;
    const uint32_t length = uint32_t(transfer.length);
    if (!fitsImage(worker, worker->*cursor, length))
        return sq_throwerror(vm, "transfer exceeds image");
    if (length == 0)
        return 0;
    const uint32_t address = uint32_t(transfer.address) & addressMask;
    if (piece == 0)
        piece = length;
    for (uint32_t sent = 0; sent < length; sent += piece) {
        const uint32_t count = std::min(piece, length - sent);
        noteBusTraffic();
        if (hook(address + sent, worker->buffer.data() + worker->*cursor, count) == 0) {
            char text[128];
            std::snprintf(text, sizeof text, "%s of %u bytes at $%04X did not reach the dumper",
                          what, unsigned(length), unsigned(address & 0xFFFF));
            return sq_throwerror(vm, text);
        }
        advance(worker, cursor, count);
    }
    return 0;
}

// Reads bytes off a bus for the script to look at (bank numbers that avoid bus conflicts,
// status bits); the image and the cursors stay as they are.
SQInteger peekBus(HSQUIRRELVM vm, ReadHook hook, uint32_t addressMask, const char* bus) {
    Transfer transfer;
    if (SQInteger result = takeTransfer(vm, transfer); result < 0)
        return result;
    if (transfer.length < 1 || transfer.length > MAX_TRANSFER)
        return refuseLength(vm, transfer.length, MAX_TRANSFER, 1);
    const uint32_t length = uint32_t(transfer.length);
    const uint32_t address = uint32_t(transfer.address) & addressMask;
    noteBusTraffic();
    std::vector<uint8_t> bytes(length);
    const uint32_t count = hook(address, bytes.data(), length);
    if (count < length)
        return refuseShortRead(vm, bus, address, count, length);
    sq_newarray(vm, 0);
    for (uint8_t byte : bytes) {
        sq_pushinteger(vm, byte);
        sq_arrayappend(vm, -2);
    }
    return 1;
}

SQInteger takeWorker(HSQUIRRELVM vm, FamicomThread*& worker) {
    SQUserPointer pointer = nullptr;
    if (sq_gettype(vm, 2) != OT_USERPOINTER || SQ_FAILED(sq_getuserpointer(vm, 2, &pointer)))
        return sq_throwerror(vm, "1st argument must be d (userpointer)");
    worker = static_cast<FamicomThread*>(pointer);
    return 0;
}

SQInteger writeList(HSQUIRRELVM vm, ListHook hook) {
    const SQInteger top = sq_gettop(vm);
    if (top < 4)
        return sq_throwerror(vm, "argument number error");
    int32_t addresses[MAX_WRITE_PAIRS];
    int32_t values[MAX_WRITE_PAIRS];
    uint32_t count = 0;
    if (top - 2 > 2 * MAX_WRITE_PAIRS)
        return sq_throwerror(vm, "more than 8 address and value pairs in one write");
    for (SQInteger index = 3; index <= top; index += 2) {
        SQInteger address = 0;
        SQInteger value = 0;
        if (!takeInteger(vm, index, address) || index + 1 > top ||
            !takeInteger(vm, index + 1, value))
            return sq_throwerror(vm, "argument type error");
        addresses[count] = int32_t(address);
        values[count] = int32_t(value);
        ++count;
    }
    noteBusTraffic();
    return hook(addresses, values, count) == 0 ? failWithoutText(vm) : 0;
}

// Polls the chip once a second until it reads erased; false when cancelled meanwhile, when
// the dumper can no longer be read, or when the erase outlasts any real chip.
bool waitErased(FamicomThread* worker, ReadHook DeviceHookTable::*read, uint32_t address) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        busyWait(ERASE_POLL_MS);
        uint8_t status = 0;
        if ((DeviceHooks.*read)(address, &status, 1) != 1) {
            hostLog(worker,
                    QT_TRANSLATE_NOOP("QObject", "The erase could not be followed: the dumper "
                                                 "cannot be read."));
            return false;
        }
        if (status == 0xFF)
            return true;
        if (worker->cancelFlag.load() == 1)
            return false;
        if (clock.elapsed() >= eraseTimeLimitMs) {
            hostLog(worker, QT_TRANSLATE_NOOP("QObject", "The erase did not finish: not a flash "
                                                         "cartridge, or bad contact."));
            return false;
        }
    }
}

SQInteger callLoggedAs(HSQUIRRELVM vm, FamicomThread* worker, const QString& start,
                       const SQChar* name, const QString& finish,
                       std::initializer_list<int32_t> args) {
    if (!defined(vm, name)) {
        logMissingEntry(worker, name);
        return -1;
    }
    emit worker->log(start);
    const SQInteger result = callEntry(vm, name, worker, args);
    emit worker->log(finish);
    if (result < 0 && dumperGone())
        hostLog(worker, QT_TRANSLATE_NOOP("QObject", "The dumper was disconnected."));
    return result;
}

SQInteger callLogged(HSQUIRRELVM vm, FamicomThread* worker, const char* start, const SQChar* name,
                     const char* finish, std::initializer_list<int32_t> args) {
    return callLoggedAs(vm, worker, QCoreApplication::translate("QObject", start), name,
                        QCoreApplication::translate("QObject", finish), args);
}

// Every step must succeed: a PRG that failed to erase or flash is not rescued by a CHR step.
void logText(FamicomThread* worker, const QString& text) {
    emit worker->log(text);
}

SQInteger callEntryReturning(HSQUIRRELVM vm, const SQChar* name, FamicomThread* worker,
                             std::initializer_list<int32_t> args, bool& returnedTrue);

bool flashEntryFunctions(HSQUIRRELVM vm, FamicomThread* worker) {
    const int prg = worker->prgSize;
    const int chr = worker->chrSize;
    // A script that can erase but not flash a part would leave an erased cartridge behind.
    for (const char* entry : {"cpu_erase", "cpu_flash", chr != 0 ? "ppu_erase" : nullptr,
                              chr != 0 ? "ppu_flash" : nullptr}) {
        if (entry != nullptr && !defined(vm, entry)) {
            logText(worker, QCoreApplication::translate(
                                "QObject", "The script has no %1 function, so it cannot flash "
                                           "this file; nothing was erased.")
                                .arg(QLatin1String(entry)));
            return false;
        }
    }
    // Boards whose script reads the chip's ID are refused before anything is erased when no
    // chip that can take the image answers.
    if (defined(vm, "flash_id") && !flashChipTakesImage(vm, worker))
        return false;
    // From here on the cartridge is no longer what it was: a step that stops says what is left.
    const auto stopped = [worker](const char* state) {
        hostLog(worker, state);
        return false;
    };
    hostLog(worker, QT_TRANSLATE_NOOP("QObject", "Start erase PRG..."));
    bool waited = false;
    scriptErasingPrg = true;
    const SQInteger erased = callEntryReturning(vm, "cpu_erase", worker, {prg, prg}, waited);
    scriptErasingPrg = false;
    if (erased < 0 ||
        (!waited && !waitErased(worker, &DeviceHookTable::cpuRead, PRG_ERASE_POLL_ADDRESS)))
        return stopped(QT_TRANSLATE_NOOP(
            "QObject", "The FLASH stopped while the PRG was being erased: the cartridge's PRG "
                       "may be partly erased. Flash the file again before using the cartridge."));
    hostLog(worker, QT_TRANSLATE_NOOP("QObject", "Erase PRG finish."));
    if (chr != 0) {
        hostLog(worker, QT_TRANSLATE_NOOP("QObject", "Start erase CHR..."));
        if (callEntry(vm, "ppu_erase", worker, {chr, chr}) < 0 ||
            !waitErased(worker, &DeviceHookTable::ppuRead, CHR_ERASE_POLL_ADDRESS))
            return stopped(QT_TRANSLATE_NOOP(
                "QObject", "The FLASH stopped while the CHR was being erased: the PRG is erased "
                           "and the CHR may be partly erased. Flash the file again before using "
                           "the cartridge."));
        hostLog(worker, QT_TRANSLATE_NOOP("QObject", "Erase CHR finish."));
    }
    const char* const partlyWritten = QT_TRANSLATE_NOOP(
        "QObject", "The FLASH stopped while the cartridge was being written: it is erased and "
                   "partly written. Flash the file again before using the cartridge.");
    if (callLogged(vm, worker, QT_TRANSLATE_NOOP("QObject", "Start flash PRG..."), "cpu_flash",
                   QT_TRANSLATE_NOOP("QObject", "Flash PRG finish."), {prg, prg}) < 0)
        return stopped(partlyWritten);
    if (chr != 0 &&
        callLogged(vm, worker, QT_TRANSLATE_NOOP("QObject", "Start flash CHR..."), "ppu_flash",
                   QT_TRANSLATE_NOOP("QObject", "Flash CHR finish."), {chr, chr}) < 0)
        return stopped(partlyWritten);
    return true;
}

// The script library crashes on UTF-16 text and on NUL bytes in source text; compiled scripts
// (which start with 0xFA 0xFA) hold NULs of their own and go through unchanged.
// Empty when `text` can be compiled as a script's source; else why not.
QString unloadableText(const QByteArray& text) {
    if (text.startsWith("\xFF\xFE") || text.startsWith("\xFE\xFF"))
        return QCoreApplication::translate(
            "QObject", "The script is saved as UTF-16 text; save it as UTF-8 or ASCII.");
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        return QCoreApplication::translate(
                   "QObject", "The script holds a NUL byte at offset %1: it is not a text file.")
            .arg(nul);
    return QString();
}

struct MemoryStream {
    const QByteArray& bytes;
    qsizetype at = 0;
};

SQInteger readMemory(SQUserPointer stream, SQUserPointer buffer, SQInteger size) {
    auto* memory = static_cast<MemoryStream*>(stream);
    const SQInteger count = std::min<SQInteger>(size, memory->bytes.size() - memory->at);
    std::memcpy(buffer, memory->bytes.constData() + memory->at, size_t(count));
    memory->at += count;
    return count;
}

using Clock = std::chrono::steady_clock;

// A script calling itself deeper than this is recursing without end; no board needs more.
constexpr SQInteger MAX_CALL_DEPTH = 2000;
// Cancel stops a script whose image has not moved for this long (a loop that waits for
// nothing); one that is still transferring runs to its end, as the window says.
constexpr int CANCEL_STALL_MS = 2000;
// The clock is looked at every this many lines.
constexpr unsigned WATCH_EVERY = 4096;
// The most elements an array may be made or resized to.
constexpr SQInteger MAX_ARRAY_SIZE = 1 << 22;

// What the watch of the running script on this thread has seen.
struct ScriptWatch {
    Clock::time_point traffic;  // the last command or read sent to the dumper
    Clock::time_point progress; // the last move of an image cursor
    int64_t cursors = -1;
    unsigned lines = 0;
};
thread_local ScriptWatch watch;
// The machine a limit stopped on this thread, and the memory held before it was opened.
thread_local HSQUIRRELVM stoppedVm = nullptr;
thread_local std::size_t memoryBeforeVm = 0;

void noteBusTraffic() {
    watch.traffic = Clock::now();
}

int64_t msSince(Clock::time_point then) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - then).count();
}

// Called by the interpreter at every line and call of a script (the scripts are compiled with
// line information for it); unwinds the interpreter when a limit is hit.
void watchScript(HSQUIRRELVM vm, SQInteger type, const SQChar*, SQInteger, const SQChar*) {
    if (type == 'c') {
        SQStackInfos frame;
        if (SQ_SUCCEEDED(sq_stackinfos(vm, MAX_CALL_DEPTH, &frame)))
            throw ScriptStopped{QT_TRANSLATE_NOOP("QObject", "The script calls functions more "
                                                             "than %1 deep: recursion without "
                                                             "end. It was stopped."),
                                MAX_CALL_DEPTH};
        return;
    }
    if (++watch.lines % WATCH_EVERY != 0)
        return;
    const auto* worker = static_cast<const FamicomThread*>(sq_getforeignptr(vm));
    const int64_t cursors = int64_t(worker->prgPos) + worker->chrPos;
    if (cursors != watch.cursors) {
        watch.cursors = cursors;
        watch.progress = Clock::now();
    }
    if (msSince(watch.traffic) >= worker->scriptIdleLimitMs)
        throw ScriptStopped{QT_TRANSLATE_NOOP("QObject", "The script ran for %1 s without "
                                                         "touching the dumper: a loop without "
                                                         "end. It was stopped."),
                            worker->scriptIdleLimitMs / 1000};
    if (worker->cancelFlag.load() == 1 && msSince(watch.progress) >= CANCEL_STALL_MS)
        throw ScriptStopped{
            QT_TRANSLATE_NOOP("QObject", "Cancelled: the script was stopped in a loop."), 0};
}

// sq_call under the watch: a limit hit on the way is logged and fails the call. The machine is
// not to be run again afterwards, only closed.
SQRESULT callWithinLimits(HSQUIRRELVM vm, SQInteger params, SQBool keepResult) {
    const ScriptWatch saved = watch;
    watch.traffic = watch.progress = Clock::now();
    watch.cursors = -1;
    try {
        const SQRESULT result = sq_call(vm, params, keepResult, SQTrue);
        watch = saved;
        return result;
    } catch (const ScriptStopped& stop) {
        watch = saved;
        stoppedVm = vm;
        auto* worker = static_cast<FamicomThread*>(sq_getforeignptr(vm));
        if (stop.text == nullptr)
            return SQ_ERROR; // the caller says what the stop leaves
        QString line = QCoreApplication::translate("QObject", stop.text);
        if (line.contains(QLatin1String("%1")))
            line = line.arg(stop.number);
        emit worker->log(line);
        return SQ_ERROR;
    }
}

// The size argument at `index` of array() or resize(), refused outside 0 to MAX_ARRAY_SIZE
// before the interpreter sees it (it would take -1 for a size of 2^64 - 1 and crash).
SQInteger refuseArraySize(HSQUIRRELVM vm, SQInteger index) {
    SQInteger size = 0;
    if (sq_gettype(vm, index) == OT_INTEGER) {
        sq_getinteger(vm, index, &size);
        if (size >= 0 && size <= MAX_ARRAY_SIZE)
            return 0;
        char text[96];
        std::snprintf(text, sizeof text, "array size %lld is outside 0 to %lld",
                      static_cast<long long>(size), static_cast<long long>(MAX_ARRAY_SIZE));
        return sq_throwerror(vm, text);
    }
    return 0; // the interpreter's own function refuses what is no number
}

// Calls the free variable (the interpreter's own function) with this call's arguments.
SQInteger callOriginal(HSQUIRRELVM vm) {
    const SQInteger top = sq_gettop(vm); // the arguments, then the free variable
    sq_push(vm, top);
    for (SQInteger i = 1; i < top; ++i)
        sq_push(vm, i);
    if (SQ_FAILED(sq_call(vm, top - 1, SQTrue, SQFalse)))
        return SQ_ERROR;
    return 1;
}

SQInteger checkedArray(HSQUIRRELVM vm) {
    if (SQInteger refused = refuseArraySize(vm, 2); refused < 0)
        return refused;
    return callOriginal(vm);
}

// Puts `wrapper` in place of the function `name` of the table on top of the stack, keeping
// the original as its free variable.
void wrapFunction(HSQUIRRELVM vm, const SQChar* name, SQFUNCTION wrapper) {
    sq_pushstring(vm, name, -1);
    sq_pushstring(vm, name, -1);
    if (SQ_FAILED(sq_get(vm, -3))) {
        sq_pop(vm, 1);
        return;
    }
    sq_newclosure(vm, wrapper, 1);
    sq_set(vm, -3);
}

// array(n) and a.resize(n) with a size the interpreter would overflow on.
void guardArraySizes(HSQUIRRELVM vm) {
    const SQInteger top = sq_gettop(vm);
    sq_pushroottable(vm);
    wrapFunction(vm, "array", checkedArray);
    sq_settop(vm, top);
    if (SQ_SUCCEEDED(sq_getdefaultdelegate(vm, OT_ARRAY)))
        wrapFunction(vm, "resize", checkedArray);
    sq_settop(vm, top);
}

enum class Compiled { Done, Missing, Failed };

// Read through Qt rather than the library's fopen, so that a folder Windows spells only in
// UTF-16 opens too. On success the script's closure is left on the stack.
// `localPath`, when given, names the file by the system's bytes; `path` is then its name as text.
bool readScriptFile(const QString& path, const QByteArray& localPath, QByteArray* text) {
    if (!localPath.isEmpty()) {
        std::ifstream in(localPath.toStdString(), std::ios::binary);
        if (!in)
            return false;
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        *text = QByteArray(bytes.data(), int(bytes.size()));
        return !in.bad();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *text = file.readAll();
    return file.error() == QFileDevice::NoError;
}

// `why`, when given, receives the reason a file that is there cannot be compiled, where the
// interpreter gives none of its own.
Compiled compileFile(HSQUIRRELVM vm, const QString& path, const QByteArray& localPath = {},
                     QString* why = nullptr) {
    QByteArray text;
    if (!readScriptFile(path, localPath, &text))
        return Compiled::Missing;
    if (text.startsWith("\xFA\xFA")) {
        MemoryStream stream{text};
        return SQ_SUCCEEDED(sq_readclosure(vm, readMemory, &stream)) ? Compiled::Done
                                                                     : Compiled::Failed;
    }
    if (const QString reason = unloadableText(text); !reason.isEmpty()) {
        if (why != nullptr)
            *why = reason;
        return Compiled::Failed;
    }
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    const QByteArray source = path.toUtf8();
    return SQ_SUCCEEDED(sq_compilebuffer(vm, text.constData(), SQInteger(text.size()),
                                         source.constData(), SQTrue))
               ? Compiled::Done
               : Compiled::Failed;
}

// Runs the closure compileFile left on the stack in the root table, and removes it.
bool runCompiled(HSQUIRRELVM vm) {
    sq_pushroottable(vm);
    const bool ran = SQ_SUCCEEDED(callWithinLimits(vm, 1, SQFalse));
    sq_pop(vm, 1);
    return ran;
}

bool loadScript(HSQUIRRELVM vm, FamicomThread* worker) {
    QString why;
    if (compileFile(vm, worker->scriptPath, worker->localScriptPath, &why) != Compiled::Done ||
        !runCompiled(vm)) {
        hostLog(worker, QT_TRANSLATE_NOOP("QObject", "dump core script error\n"));
        if (!why.isEmpty())
            logText(worker, why);
        return false;
    }
    return true;
}

// A plain file name of the mapper folder: nothing that could lead out of it on any system.
bool plainHelperName(const QByteArray& name) {
    const QByteArray suffix(".nut");
    return name.size() > suffix.size() && name.endsWith(suffix) && !name.contains('/') &&
           !name.contains('\\') && !name.contains(':') && !name.contains("..") &&
           !name.contains('\0');
}

SQInteger throwText(HSQUIRRELVM vm, const QString& text) {
    return sq_throwerror(vm, text.toUtf8().constData());
}

// Compiles the helper `name` of the running script's folder and returns it uncalled.
SQInteger compileHelper(HSQUIRRELVM vm) {
    if (sq_gettop(vm) < 2)
        return sq_throwerror(vm, "argument number error");
    const SQChar* text = nullptr;
    if (sq_gettype(vm, 2) != OT_STRING || SQ_FAILED(sq_getstring(vm, 2, &text)))
        return sq_throwerror(vm, "argument type error");
    const QByteArray bytes(text, int(sq_getsize(vm, 2)));
    const QString name = QString::fromUtf8(bytes.constData(), bytes.size());
    if (!plainHelperName(bytes))
        return throwText(vm, QCoreApplication::translate(
                                 "QObject", "load_helper takes the plain name of a .nut file in "
                                            "the mapper folder, not \"%1\".")
                                 .arg(QString(name).replace(QChar(0), QStringLiteral("\\0"))));
    const auto* worker = static_cast<const FamicomThread*>(sq_getforeignptr(vm));
    const QDir folder = QFileInfo(worker->scriptPath).absoluteDir();
    const QByteArray& localScript = worker->localScriptPath;
    const QByteArray localHelper =
        localScript.isEmpty() ? QByteArray()
                              : localScript.left(localScript.lastIndexOf('/') + 1) + bytes;
    const SQInteger top = sq_gettop(vm);
    switch (compileFile(vm, folder.filePath(name), localHelper)) {
    case Compiled::Missing:
        return throwText(
            vm, QCoreApplication::translate("QObject", "The helper script %1 is not in %2.")
                    .arg(name, QDir::toNativeSeparators(folder.absolutePath())));
    case Compiled::Failed:
        sq_settop(vm, top);
        return throwText(
            vm, QCoreApplication::translate("QObject", "The helper script %1 cannot be compiled.")
                    .arg(name));
    case Compiled::Done:
        break;
    }
    return 1;
}

// load_helper runs the helper in the script's own call, not in a nested one from a native, so
// that an error in it is reported once, with the helper's lines in the call stack.
const char LOAD_HELPER_SOURCE[] = "local compile = vargv[0];\n"
                                  "function load_helper(name) {\n"
                                  "    compile(name).bindenv(::getroottable())();\n"
                                  "}\n";

void registerLoadHelper(HSQUIRRELVM vm) {
    const SQInteger top = sq_gettop(vm);
    if (SQ_SUCCEEDED(sq_compilebuffer(vm, LOAD_HELPER_SOURCE, sizeof LOAD_HELPER_SOURCE - 1,
                                      "load_helper", SQTrue))) {
        sq_pushroottable(vm);
        sq_newclosure(vm, compileHelper, 0);
        sq_call(vm, 2, SQFalse, SQTrue);
    }
    sq_settop(vm, top);
}

// Calls the script's function `name` with (d, args...) and leaves its return value on top of
// the stack when the call succeeds; the caller restores the stack.
SQInteger callEntryKeeping(HSQUIRRELVM vm, const SQChar* name, FamicomThread* worker,
                           std::initializer_list<int32_t> args) {
    sq_pushroottable(vm);
    sq_pushstring(vm, name, -1);
    if (SQ_FAILED(sq_get(vm, -2))) {
        logMissingEntry(worker, name);
        return -1;
    }
    sq_pushroottable(vm);
    sq_pushuserpointer(vm, worker);
    for (int32_t value : args)
        sq_pushinteger(vm, SQInteger(value));
    return callWithinLimits(vm, SQInteger(2 + args.size()), SQTrue);
}

// callEntry for an erase function that returns true when it has waited for the chip itself
// (with cpu_poll), so the host need not poll.
SQInteger callEntryReturning(HSQUIRRELVM vm, const SQChar* name, FamicomThread* worker,
                             std::initializer_list<int32_t> args, bool& returnedTrue) {
    const SQInteger top = sq_gettop(vm);
    const SQInteger result = callEntryKeeping(vm, name, worker, args);
    SQBool value = SQFalse;
    returnedTrue = result >= 0 && sq_gettype(vm, -1) == OT_BOOL &&
                   SQ_SUCCEEDED(sq_getbool(vm, -1, &value)) && value == SQTrue;
    sq_settop(vm, top);
    return result;
}

// A size from the table on top of the stack: the key's value, `absent` without the key, -2 for
// a value that is no size.
SQInteger memorySize(HSQUIRRELVM vm, const SQChar* key, SQInteger absent) {
    const SQInteger top = sq_gettop(vm);
    SQInteger size = absent;
    sq_pushstring(vm, key, -1);
    if (SQ_SUCCEEDED(sq_get(vm, -2)) &&
        (SQ_FAILED(sq_getinteger(vm, -1, &size)) || sq_gettype(vm, -1) != OT_INTEGER || size < 0 ||
         size > MAX_BOARD_MEMORY))
        size = -2;
    sq_settop(vm, top);
    return size;
}

// NES 2.0 headers record the RAM a board has besides its save; a script that knows of some
// returns it from board_memory(d) as { prg_ram = bytes, chr_ram = bytes }.
bool readBoardMemory(HSQUIRRELVM vm, FamicomThread* worker) {
    worker->boardPrgRam = -1;
    worker->boardChrRam = -1;
    if (!worker->nes2Header || !defined(vm, "board_memory"))
        return true;
    const SQInteger top = sq_gettop(vm);
    bool ok = callEntryKeeping(vm, "board_memory", worker, {}) >= 0;
    if (ok) {
        const bool table = sq_gettype(vm, -1) == OT_TABLE;
        const SQInteger prgRam = table ? memorySize(vm, "prg_ram", -1) : -2;
        const SQInteger chrRam = table ? memorySize(vm, "chr_ram", -1) : -2;
        ok = prgRam != -2 && chrRam != -2;
        if (ok) {
            worker->boardPrgRam = int(prgRam);
            worker->boardChrRam = int(chrRam);
        } else {
            hostLog(worker, QT_TRANSLATE_NOOP("QObject",
                                              "board_memory must return a table such as { prg_ram "
                                              "= 8192, chr_ram = 8192 }, sizes up to 2 MiB."));
        }
    }
    sq_settop(vm, top);
    return ok;
}

struct PassTexts {
    const char* startPrg;
    const char* finishPrg;
    const char* startChr;
    const char* finishChr;
};

const PassTexts DUMP_TEXTS = {QT_TRANSLATE_NOOP("QObject", "Start dump PRG..."),
                              QT_TRANSLATE_NOOP("QObject", "Dump PRG finish."),
                              QT_TRANSLATE_NOOP("QObject", "Start dump CHR..."),
                              QT_TRANSLATE_NOOP("QObject", "Dump CHR finish.")};
const PassTexts VERIFY_TEXTS = {QT_TRANSLATE_NOOP("QObject", "Verify PRG..."),
                                QT_TRANSLATE_NOOP("QObject", "Verify PRG finish."),
                                QT_TRANSLATE_NOOP("QObject", "Verify CHR..."),
                                QT_TRANSLATE_NOOP("QObject", "Verify CHR finish.")};
const PassTexts RAM_VERIFY_TEXTS = {QT_TRANSLATE_NOOP("QObject", "Verify SRAM..."),
                                    QT_TRANSLATE_NOOP("QObject", "SRAM verify finish."), nullptr,
                                    nullptr};
// %1 the number of the read, %2 the most reads a bank gets.
const PassTexts REPEAT_TEXTS = {
    QT_TRANSLATE_NOOP("QObject", "Read the unsettled PRG banks again, read %1 of at most %2..."),
    QT_TRANSLATE_NOOP("QObject", "Read %1 of PRG finish."),
    QT_TRANSLATE_NOOP("QObject", "Read the unsettled CHR banks again, read %1 of at most %2..."),
    QT_TRANSLATE_NOOP("QObject", "Read %1 of CHR finish.")};
const PassTexts RAM_REPEAT_TEXTS = {
    QT_TRANSLATE_NOOP("QObject", "Read the unsettled SRAM banks again, read %1 of at most %2..."),
    QT_TRANSLATE_NOOP("QObject", "Read %1 of SRAM finish."), nullptr, nullptr};

// Where the areas of the image start and where a complete read leaves the cursors.
struct ImageLayout {
    int prgStart = 0;
    int prgEnd = 0;
    int chrStart = 0;
    int chrEnd = 0;
};

// Where the first pass of each area started in the dumper's count of reads; a later pass
// starts its areas `phase` reads on from there (modulo READ_PHASE_CYCLE).
struct ReadPhase {
    uint64_t prgStart = 0;
    uint64_t chrStart = 0;
    unsigned phase = 0;
};

// One-byte reads until the count of reads stands `phase` on from `start`.
void alignReads(uint64_t start, unsigned phase) {
    uint8_t byte = 0;
    while ((dumpDataReads() - start) % READ_PHASE_CYCLE != phase % READ_PHASE_CYCLE)
        if (DeviceHooks.cpuRead(PHASE_PAD_ADDRESS, &byte, 1) == 0)
            return; // the call that follows meets the same failure and reports it
}

QString bankList(const std::vector<size_t>& banks) {
    QStringList names;
    for (size_t bank : banks)
        names << QString::number(bank);
    return names.join(QStringLiteral(", "));
}

// The natives (and flags) of one operation; every machine of a run gets them through here, so
// the extra reads of a verified run see what the first run saw.
void registerOperationNatives(HSQUIRRELVM vm, int operation) {
    registerNative(vm, "cpu_write", nativeCpuWrite);
    registerNative(vm, "cpu_peek", nativeCpuPeek);
    registerNative(vm, "ppu_peek", nativePpuPeek);
    registerNative(vm, "image_put", nativeImagePut);
    registerNative(vm, "image_take", nativeImageTake);
    registerNative(vm, "cpu_write_list", nativeCpuWriteList);
    registerNative(vm, "cpu_poll", nativeCpuPoll);
    switch (operation) {
    case read_rom:
        registerNative(vm, "cpu_read", nativeCpuRead);
        registerNative(vm, "ppu_read", nativePpuRead);
        registerNative(vm, "ppu_write", nativePpuWrite);
        registerNative(vm, "image_put_chr", nativeImagePutChr);
        break;
    case write_flash:
        registerNative(vm, "ppu_write", nativePpuWrite);
        registerNative(vm, "flash_configure", nativeFlashConfigure);
        registerNative(vm, "cpu_write_flash", nativeCpuWriteFlash);
        registerNative(vm, "prg_flash", nativePrgFlash);
        registerNative(vm, "chr_flash", nativeChrFlash);
        registerNative(vm, "image_peek", nativeImagePeek);
        break;
    case read_ram:
        registerNative(vm, "ram_read_write", nativeCpuRead);
        registerFlag(vm, "ram_writing", false);
        break;
    case write_ram:
        registerNative(vm, "ram_read_write", nativeSramWrite);
        registerFlag(vm, "ram_writing", true);
        break;
    }
}

// A machine that a limit unwound holds references its own code never dropped, and closing it
// would trip the interpreter's checks: it is kept as it is, for the life of the process, and
// its memory no longer counted.
void closeVM(HSQUIRRELVM vm) {
    if (vm == stoppedVm) {
        static std::mutex keptLock;
        static std::vector<HSQUIRRELVM> kept;
        {
            std::lock_guard<std::mutex> hold(keptLock);
            kept.push_back(vm);
        }
        stoppedVm = nullptr;
        forgetScriptMemory(memoryBeforeVm);
        return;
    }
    sq_pop(vm, 1);
    sq_close(vm);
}

// Which read of a verified run a pass makes: its log lines, and how it reads.
struct PassKind {
    const PassTexts& texts;
    int number = 0;                   // the number of the read in the lines; 0: the lines have none
    const ReadPhase* phase = nullptr; // where its areas start in the dumper's count of reads
    PassRecorder* recorder = nullptr; // notes (and for a repeat, skips and pads) its transfers
};

QString passLine(const FamicomThread* worker, const char* text, int number) {
    const QString line = QCoreApplication::translate("QObject", text);
    if (number == 0)
        return line;
    // Finish lines name the read only.
    return line.contains(QLatin1String("%2")) ? line.arg(number).arg(worker->maxReads)
                                              : line.arg(number);
}

// One more read of the areas asked for, by a fresh machine on a freshly reset cartridge, so
// that it starts as the first read did. It must move exactly what the first read moved.
bool readPass(FamicomThread* worker, const ImageLayout& layout, const PassKind& kind, bool prg,
              bool chr, bool ram) {
    if (initDevice(worker->checkType ? 1 : 0) == 0) {
        for (const QString& line : withFailureReason(QCoreApplication::translate(
                 "FamicomThread", QT_TRANSLATE_NOOP("FamicomThread", "Initialize device error."))))
            emit worker->log(line);
        return false;
    }
    HSQUIRRELVM vm = createScriptVM(worker);
    registerOperationNatives(vm, ram ? read_ram : read_rom);
    bool ok = loadScript(vm, worker);
    for (const char* entry : {ram ? "ram_dump" : "cpu_dump", chr ? "ppu_dump" : nullptr}) {
        if (ok && entry != nullptr && !defined(vm, entry)) {
            logText(worker, QCoreApplication::translate(
                                "QObject", "The script has no %1 function to verify with.")
                                .arg(QLatin1String(entry)));
            ok = false;
        }
    }
    bool whole = true;
    const int id = int32_t(worker->idCRC);
    const PassTexts& texts = kind.texts;
    recorder = kind.recorder;
    if (ok && prg) {
        worker->prgPos = layout.prgStart;
        const int32_t size = layout.prgEnd - layout.prgStart;
        if (kind.phase != nullptr)
            alignReads(kind.phase->prgStart, kind.phase->phase);
        ok = callLoggedAs(vm, worker, passLine(worker, texts.startPrg, kind.number),
                          ram ? "ram_dump" : "cpu_dump",
                          passLine(worker, texts.finishPrg, kind.number),
                          {size, ram ? size : id}) >= 0;
        whole = worker->prgPos == layout.prgEnd;
    }
    if (ok && whole && chr) {
        worker->chrPos = layout.chrStart;
        if (kind.phase != nullptr)
            alignReads(kind.phase->chrStart, kind.phase->phase);
        ok = callLoggedAs(vm, worker, passLine(worker, texts.startChr, kind.number), "ppu_dump",
                          passLine(worker, texts.finishChr, kind.number),
                          {layout.chrEnd - layout.chrStart, id}) >= 0;
        whole = worker->chrPos == layout.chrEnd;
    }
    recorder = nullptr;
    closeVM(vm);
    worker->prgPos = layout.prgEnd;
    worker->chrPos = layout.chrEnd;
    if (ok && !whole)
        hostLog(worker, QT_TRANSLATE_NOOP("QObject", "The verifying read did not read what the "
                                                     "first read did."));
    return ok && whole;
}

struct Area {
    const char* name; // "PRG", "CHR", "SRAM": the log's own words
    int start;
    int length;
};

// Logs the banks of `area` that `banks` names, with `text` (%1 the area, %2 the list, %3 a
// count of reads).
void logBanks(FamicomThread* worker, const char* text, const Area& area,
              const std::vector<size_t>& banks, int reads = 0) {
    if (banks.empty())
        return;
    QString line =
        QCoreApplication::translate("QObject", text).arg(QLatin1String(area.name), bankList(banks));
    if (reads != 0)
        line = line.arg(reads);
    logText(worker, line);
}

// What each bank of a dump took, for the picture of the dump.
void noteBankReads(FamicomThread* worker, const ReadSettler& settler, bool hasChr) {
    for (size_t a = 0; a < 2; ++a) {
        std::vector<int>& reads = a == 0 ? worker->prgBankReads : worker->chrBankReads;
        reads.clear();
        if (a == 1 && !hasChr)
            continue;
        for (size_t bank = 0; bank < settler.banks(a); ++bank) {
            const int taken = settler.bankReads(a, bank);
            reads.push_back(taken == 0 ? -1 : taken);
        }
    }
}

// A dump without Verify reads every bank once.
void noteSingleReads(FamicomThread* worker) {
    const auto banks = [](int size) {
        return (size_t(size) + VERIFY_BANK_SIZE - 1) / VERIFY_BANK_SIZE;
    };
    worker->prgBankReads.assign(banks(worker->prgSize), 1);
    worker->chrBankReads.assign(banks(worker->chrSize), 1);
}

// Reads the image again and again until every bank is settled or has had `maxReads` reads; the
// image holds the agreed content afterwards. Reads are compared in small blocks; a block settles
// when reads agree on it that a fault recurring every few reads of the dumper cannot have struck
// all in step (see ReadSettler), so such a fault makes the run fail instead of agreeing with
// itself. Each repeat reads only the banks still open.
bool verifyReads(FamicomThread* worker, const ImageLayout& layout, ReadPhase phase, bool ram,
                 std::vector<TransferRecord> firstTransfers) {
    const std::vector<Area> areas =
        ram ? std::vector<Area>{{"SRAM", layout.prgStart, layout.prgEnd - layout.prgStart}}
            : std::vector<Area>{{"PRG", layout.prgStart, layout.prgEnd - layout.prgStart},
                                {"CHR", layout.chrStart, layout.chrEnd - layout.chrStart}};
    const bool hasChr = !ram && layout.chrEnd > layout.chrStart;
    std::vector<ReadSettler::Area> settled;
    for (const Area& area : areas)
        settled.push_back({size_t(area.start), size_t(area.length)});
    ReadSettler settler(settled, worker->buffer, std::move(firstTransfers));
    const int maxReads = std::max(2, worker->maxReads);
    for (int read = 2; read <= maxReads; ++read) {
        const bool prg = !settler.areaSettled(0);
        const bool chr = hasChr && !settler.areaSettled(1);
        if (!prg && !chr)
            break;
        const bool first = read == 2;
        worker->pass = read - 1;
        worker->passes = read;
        phase.phase = unsigned(read - 1);
        PassRecorder pass;
        pass.settler = &settler;
        const PassTexts& texts = first ? (ram ? RAM_VERIFY_TEXTS : VERIFY_TEXTS)
                                       : (ram ? RAM_REPEAT_TEXTS : REPEAT_TEXTS);
        if (!readPass(worker, layout, {texts, first ? 0 : read, &phase, &pass}, first || prg,
                      first ? hasChr : chr, ram))
            return false;
        settler.addRead(worker->buffer, std::move(pass.transfers));
        const std::vector<std::vector<size_t>> now = settler.settle();
        if (first && settler.areaSettled(0) && (!hasChr || settler.areaSettled(1))) {
            hostLog(worker, QT_TRANSLATE_NOOP("QObject", "Both reads agree."));
            break;
        }
        for (size_t i = 0; i < areas.size() && !first; ++i)
            logBanks(worker,
                     QT_TRANSLATE_NOOP("QObject", "Unstable %1 banks (8 KiB each), settled by read "
                                                  "%3: %2"),
                     areas[i], now[i], read);
    }
    if (!ram)
        noteBankReads(worker, settler, hasChr);
    bool settledAll = true;
    for (size_t i = 0; i < areas.size(); ++i) {
        const std::vector<size_t> open = settler.unsettledBanks(i);
        logBanks(worker,
                 QT_TRANSLATE_NOOP("QObject", "%1 banks (8 KiB each) did not settle in %3 reads: "
                                              "%2. No two reads agreed on them, or only reads "
                                              "that a fault recurring every few reads lines up. "
                                              "Clean the cartridge's contacts and try again."),
                 areas[i], open, maxReads);
        settledAll = settledAll && open.empty();
    }
    if (settledAll)
        worker->buffer.swap(settler.agreed());
    return settledAll;
}

// Reads the save RAM back into a separate image and compares it with what was written.
bool verifyRamWrite(FamicomThread* worker) {
    std::vector<uint8_t> written;
    written.swap(worker->buffer);
    worker->buffer.assign(written.size(), 0);
    worker->pass = 1;
    worker->passes = 2;
    const int size = int(written.size());
    bool ok = readPass(worker, {0, size, 0, 0}, {RAM_VERIFY_TEXTS}, true, false, true);
    if (ok) {
        const int64_t at = firstDifference(written.data(), worker->buffer.data(), written.size());
        if (at >= 0) {
            logText(worker, QCoreApplication::translate(
                                "QObject", "The save RAM does not hold what was written: it "
                                           "differs from offset 0x%1.")
                                .arg(at, 4, 16, QChar('0')));
            ok = false;
        }
    }
    worker->buffer.swap(written);
    return ok;
}

bool flashSentEverything(const FamicomThread* worker) {
    const int filePrg = NES_HEADER_BYTES + trainerSize(worker->buffer.data());
    return worker->prgPos == filePrg + worker->prgSize &&
           worker->chrPos == filePrg + worker->prgSize + worker->chrSize;
}

// Dumps the flashed cartridge with the same script and compares it with the file's PRG and
// CHR (the trainer is not flashed).
bool verifyFlash(FamicomThread* worker) {
    std::vector<uint8_t> file;
    file.swap(worker->buffer);
    const int prg = worker->prgSize;
    const int chr = worker->chrSize;
    const int fileTotal = worker->totalSize;
    const int prgPos = worker->prgPos;
    const int chrPos = worker->chrPos;
    const int filePrg = NES_HEADER_BYTES + trainerSize(file.data());
    const ImageLayout layout{NES_HEADER_BYTES, NES_HEADER_BYTES + prg, NES_HEADER_BYTES + prg,
                             NES_HEADER_BYTES + prg + chr};
    worker->buffer.assign(size_t(layout.chrEnd), 0);
    worker->totalSize = layout.chrEnd;
    worker->pass = 1;
    worker->passes = 2;
    bool ok = readPass(worker, layout, {VERIFY_TEXTS}, true, chr != 0, false);
    const Area areas[] = {{"PRG", 0, prg}, {"CHR", prg, chr}};
    for (const Area& area : areas) {
        if (!ok)
            break;
        const std::vector<size_t> banks = differingBanks(
            file.data() + filePrg + area.start,
            worker->buffer.data() + NES_HEADER_BYTES + area.start, size_t(area.length));
        if (!banks.empty()) {
            logText(worker, QCoreApplication::translate(
                                "QObject", "The cartridge does not hold the file: %1 bank %2 "
                                           "(8 KiB) differs first.")
                                .arg(QLatin1String(area.name))
                                .arg(banks.front()));
            const EmptyRead read = judgeRead(worker->buffer.data() + NES_HEADER_BYTES + area.start,
                                             size_t(area.length));
            if (read.kind == EmptyRead::OneByte)
                logText(worker, QCoreApplication::translate(
                                    "QObject", "It reads as the byte 0x%1 throughout: no "
                                               "cartridge, or bad contact.")
                                    .arg(read.byte, 2, 16, QChar('0')));
            ok = false;
        }
    }
    if (ok)
        hostLog(worker, QT_TRANSLATE_NOOP("QObject", "The cartridge holds the file."));
    worker->buffer.swap(file);
    worker->totalSize = fileTotal;
    worker->prgPos = prgPos;
    worker->chrPos = chrPos;
    return ok;
}

} // namespace

int eraseTimeLimitMs = ERASE_TIME_LIMIT_MS;

bool runMapperScript(FamicomThread* worker) {
    const int operation = worker->operation;
    if (operation < read_rom || operation > read_flash_id) {
        hostLog(worker, QT_TRANSLATE_NOOP("QObject", "Unknow operate!"));
        return false;
    }
    HSQUIRRELVM vm = createScriptVM(worker);
    // The ID read needs the natives a flash has, and nothing is moved.
    registerOperationNatives(vm, operation == read_flash_id ? write_flash : operation);
    const bool result =
        operation == read_flash_id ? reportFlashChip(vm, worker) : runEntryFunctions(vm, worker);
    closeVM(vm);
    return result;
}

HSQUIRRELVM createScriptVM(FamicomThread* worker) {
    memoryBeforeVm = scriptMemoryInUse();
    HSQUIRRELVM vm = sq_open(1024);
    sq_setforeignptr(vm, worker);
    sq_setprintfunc(vm, scriptPrint, scriptPrint);
    // Line information makes the interpreter call the watch at every line.
    sq_enabledebuginfo(vm, SQTrue);
    sq_setnativedebughook(vm, watchScript);
    guardArraySizes(vm);
    sq_pushroottable(vm);
    sqstd_seterrorhandlers(vm);
    sqstd_register_iolib(vm);
    registerLoadHelper(vm);
    return vm;
}

// Saves that a script assembles itself (EEPROMs, chip RAM behind a port) need to know which
// way the transfer goes; ram_read_write alone does not tell.
void registerFlag(HSQUIRRELVM vm, const SQChar* name, bool value) {
    sq_pushroottable(vm);
    sq_pushstring(vm, name, -1);
    sq_pushbool(vm, value ? SQTrue : SQFalse);
    sq_newslot(vm, -3, SQFalse);
    sq_pop(vm, 1);
}

void registerNative(HSQUIRRELVM vm, const SQChar* name, SQFUNCTION function) {
    sq_pushroottable(vm);
    sq_pushstring(vm, name, -1);
    sq_newclosure(vm, function, 0);
    sq_newslot(vm, -3, SQFalse);
    sq_pop(vm, 1);
}

bool runEntryFunctions(HSQUIRRELVM vm, FamicomThread* worker) {
    if (!loadScript(vm, worker))
        return false;
    const int prg = worker->prgSize;
    const int chr = worker->chrSize;
    const int id = int32_t(worker->idCRC);
    SQInteger result = -1;
    const bool verify = worker->verify;
    worker->pass = 0;
    // A flash is always read back: a wrong board or a lost write shows only there.
    worker->passes = verify || worker->operation == write_flash ? 2 : 1;
    switch (worker->operation) {
    case read_rom: {
        if (!readBoardMemory(vm, worker))
            return false;
        const ImageLayout layout{worker->prgPos, worker->prgPos + prg, worker->chrPos,
                                 worker->chrPos + chr};
        ReadPhase phase;
        PassRecorder firstRead;
        recorder = verify ? &firstRead : nullptr;
        phase.prgStart = dumpDataReads();
        result = callLogged(vm, worker, DUMP_TEXTS.startPrg, "cpu_dump", DUMP_TEXTS.finishPrg,
                            {prg, id});
        phase.chrStart = dumpDataReads();
        if (chr != 0 && result >= 0)
            result = callLogged(vm, worker, DUMP_TEXTS.startChr, "ppu_dump", DUMP_TEXTS.finishChr,
                                {chr, id});
        recorder = nullptr;
        const bool whole = worker->prgPos == layout.prgEnd && worker->chrPos == layout.chrEnd;
        if (result >= 0 && whole && !verify)
            noteSingleReads(worker);
        if (verify && result >= 0 && whole)
            return verifyReads(worker, layout, phase, false, std::move(firstRead.transfers));
        break;
    }
    case write_flash:
        if (!flashEntryFunctions(vm, worker))
            return false;
        // A flash that left part of the file unsent is reported missing after the run; a
        // read-back must not hide it.
        return !flashSentEverything(worker) || verifyFlash(worker);
    case read_ram: {
        const ImageLayout layout{worker->prgPos, worker->prgPos + prg, 0, 0};
        ReadPhase phase;
        PassRecorder firstRead;
        recorder = verify ? &firstRead : nullptr;
        phase.prgStart = dumpDataReads();
        result =
            callLogged(vm, worker, QT_TRANSLATE_NOOP("QObject", "Start read SRAM..."), "ram_dump",
                       QT_TRANSLATE_NOOP("QObject", "SRAM read finish."), {prg, prg});
        recorder = nullptr;
        if (verify && result >= 0 && worker->prgPos == layout.prgEnd)
            return verifyReads(worker, layout, phase, true, std::move(firstRead.transfers));
        break;
    }
    case write_ram:
        result =
            callLogged(vm, worker, QT_TRANSLATE_NOOP("QObject", "Start write SRAM..."), "ram_dump",
                       QT_TRANSLATE_NOOP("QObject", "SRAM write finish."), {prg, prg});
        if (verify && result >= 0 && worker->prgPos == prg)
            return verifyRamWrite(worker);
        break;
    }
    return result >= 0;
}

bool scriptAcceptsSizes(FamicomThread* worker, int prgSize, int chrSize) {
    HSQUIRRELVM vm = createScriptVM(worker);
    bool ok = loadScript(vm, worker);
    if (ok && defined(vm, "board_sizes"))
        ok = callEntry(vm, "board_sizes", worker, {prgSize, chrSize}) >= 0;
    closeVM(vm);
    return ok;
}

SQInteger callEntry(HSQUIRRELVM vm, const SQChar* name, FamicomThread* worker,
                    std::initializer_list<int32_t> args) {
    const SQInteger top = sq_gettop(vm);
    const SQInteger result = callEntryKeeping(vm, name, worker, args);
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
    return readIntoImage(vm, &FamicomThread::prgPos, DeviceHooks.cpuRead, 0xFFFF, "CPU");
}

SQInteger nativePpuRead(HSQUIRRELVM vm) {
    return readIntoImage(vm, &FamicomThread::chrPos, DeviceHooks.ppuRead, 0x3FFF, "PPU");
}

SQInteger nativeSramWrite(HSQUIRRELVM vm) {
    return sendFromImage(vm, &FamicomThread::prgPos, DeviceHooks.sramWrite, 0xFFFFFFFF,
                         MAX_SRAM_WRITE, "save RAM write", SRAM_WRITE_PIECE);
}

SQInteger nativePrgFlash(HSQUIRRELVM vm) {
    return sendFromImage(vm, &FamicomThread::prgPos, DeviceHooks.prgFlash, 0xFFFF, MAX_TRANSFER,
                         "PRG flash");
}

SQInteger nativeChrFlash(HSQUIRRELVM vm) {
    return sendFromImage(vm, &FamicomThread::chrPos, DeviceHooks.chrFlash, 0xFFFF, MAX_TRANSFER,
                         "CHR flash");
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
    noteBusTraffic();
    return flashConfigure(values) == 0 ? failWithoutText(vm) : 0;
}

SQInteger nativeCpuPeek(HSQUIRRELVM vm) {
    return peekBus(vm, DeviceHooks.cpuRead, 0xFFFF, "CPU");
}

SQInteger nativePpuPeek(HSQUIRRELVM vm) {
    return peekBus(vm, DeviceHooks.ppuRead, 0x3FFF, "PPU");
}

namespace {

SQInteger putIntoImage(HSQUIRRELVM vm, Cursor cursor) {
    if (sq_gettop(vm) < 3)
        return sq_throwerror(vm, "argument number error");
    if (sq_gettype(vm, 3) != OT_ARRAY)
        return sq_throwerror(vm, "argument type error");
    FamicomThread* worker = nullptr;
    if (SQInteger result = takeWorker(vm, worker); result < 0)
        return result;
    const SQInteger size = sq_getsize(vm, 3);
    if (size > MAX_TRANSFER)
        return refuseLength(vm, size, MAX_TRANSFER);
    std::vector<uint8_t> bytes;
    bytes.reserve(size_t(size));
    for (SQInteger i = 0; i < size; ++i) {
        sq_pushinteger(vm, i);
        SQInteger value = -1;
        const bool ok = SQ_SUCCEEDED(sq_get(vm, 3)) && takeInteger(vm, -1, value);
        sq_settop(vm, 3);
        if (!ok)
            return sq_throwerror(vm, "argument type error");
        if (value < 0 || value > 0xFF)
            return sq_throwerror(vm, "byte value outside 0 to 255");
        bytes.push_back(uint8_t(value));
    }
    if (!fitsImage(worker, worker->*cursor, uint32_t(size)))
        return sq_throwerror(vm, "transfer exceeds image");
    if (size == 0)
        return 0;
    std::copy(bytes.begin(), bytes.end(), worker->buffer.begin() + worker->*cursor);
    // Bytes the script read off the bus itself, just now.
    if (recorder != nullptr)
        recorder->transfers.push_back({size_t(worker->*cursor), size_t(size), dumpDataReads()});
    advance(worker, cursor, uint32_t(size));
    return 0;
}

} // namespace

SQInteger nativeImagePut(HSQUIRRELVM vm) {
    return putIntoImage(vm, &FamicomThread::prgPos);
}

SQInteger nativeImagePutChr(HSQUIRRELVM vm) {
    return putIntoImage(vm, &FamicomThread::chrPos);
}

SQInteger nativeImageTake(HSQUIRRELVM vm) {
    if (sq_gettop(vm) < 3)
        return sq_throwerror(vm, "argument number error");
    SQInteger count = 0;
    if (!takeInteger(vm, 3, count))
        return sq_throwerror(vm, "argument type error");
    FamicomThread* worker = nullptr;
    if (SQInteger result = takeWorker(vm, worker); result < 0)
        return result;
    if (count < 0 || count > MAX_TRANSFER)
        return refuseLength(vm, count, MAX_TRANSFER);
    if (!fitsImage(worker, worker->prgPos, uint32_t(count)))
        return sq_throwerror(vm, "transfer exceeds image");
    sq_newarray(vm, 0);
    const uint8_t* at = worker->buffer.data() + worker->prgPos;
    for (SQInteger i = 0; i < count; ++i) {
        sq_pushinteger(vm, at[i]);
        sq_arrayappend(vm, -2);
    }
    if (count > 0)
        advance(worker, &FamicomThread::prgPos, uint32_t(count));
    return 1;
}

// Flash chips that a script drives itself, cycle by cycle (boards whose bank changes between
// a chip's command cycles), and the chip's software ID that FLASH reads before it erases.

namespace {

// 8192 writes make a 4 MiB command: a 512-byte stretch of a script-driven program.
constexpr SQInteger MAX_LIST_WRITES = 8192;
constexpr SQInteger MAX_POLL_MS = 60000;

// Every pair of the array at `index` as (address, value); false after raising an error.
SQInteger takeWritePairs(HSQUIRRELVM vm, SQInteger index, std::vector<int32_t>& addresses,
                         std::vector<int32_t>& values) {
    if (sq_gettype(vm, index) != OT_ARRAY)
        return sq_throwerror(vm, "argument type error");
    const SQInteger size = sq_getsize(vm, index);
    if (size % 2 != 0)
        return sq_throwerror(vm, "the write list holds an address without a value");
    if (size / 2 > MAX_LIST_WRITES)
        return refuseLength(vm, size / 2, MAX_LIST_WRITES);
    const SQInteger top = sq_gettop(vm);
    for (SQInteger i = 0; i < size; ++i) {
        sq_pushinteger(vm, i);
        SQInteger value = 0;
        const bool ok = SQ_SUCCEEDED(sq_get(vm, index)) && takeInteger(vm, -1, value);
        sq_settop(vm, top);
        if (!ok)
            return sq_throwerror(vm, "argument type error");
        (i % 2 == 0 ? addresses : values).push_back(int32_t(value));
    }
    return 0;
}

// Stack: d, then the chip's two ID bytes as an array, or null when nothing answered.
enum class ChipAnswer { Failed, None, Unknown, Known };

struct ChipId {
    ChipAnswer answer = ChipAnswer::Failed;
    uint8_t manufacturer = 0;
    uint8_t device = 0;
    const FlashChipModel* model = nullptr;
};

ChipId readChipId(HSQUIRRELVM vm, FamicomThread* worker) {
    ChipId id;
    const SQInteger top = sq_gettop(vm);
    if (callEntryKeeping(vm, "flash_id", worker, {}) < 0) {
        sq_settop(vm, top);
        return id;
    }
    SQInteger bytes[2] = {-1, -1};
    if (sq_gettype(vm, -1) == OT_NULL) {
        id.answer = ChipAnswer::None;
    } else if (sq_gettype(vm, -1) == OT_ARRAY && sq_getsize(vm, -1) == 2) {
        const SQInteger array = sq_gettop(vm);
        for (SQInteger i = 0; i < 2; ++i) {
            sq_pushinteger(vm, i);
            if (SQ_SUCCEEDED(sq_get(vm, array)))
                takeInteger(vm, -1, bytes[i]);
            sq_settop(vm, array);
        }
    }
    sq_settop(vm, top);
    if (id.answer == ChipAnswer::None)
        return id;
    if (bytes[0] < 0 || bytes[0] > 0xFF || bytes[1] < 0 || bytes[1] > 0xFF) {
        hostLog(worker, QT_TRANSLATE_NOOP("QObject", "flash_id must return the two ID bytes as "
                                                     "an array, or null when no chip answers."));
        return id;
    }
    id.manufacturer = uint8_t(bytes[0]);
    id.device = uint8_t(bytes[1]);
    id.model = findFlashChip(id.manufacturer, id.device);
    id.answer = id.model ? ChipAnswer::Known : ChipAnswer::Unknown;
    return id;
}

QString hexByte(uint8_t value) {
    return QStringLiteral("$%1").arg(value, 2, 16, QChar('0')).toUpper();
}

// Logs what answered the ID read; true when it is a chip FLASH knows.
bool reportChipId(FamicomThread* worker, const ChipId& id) {
    switch (id.answer) {
    case ChipAnswer::Failed:
        return false;
    case ChipAnswer::Known:
        logText(worker, QCoreApplication::translate(
                            "QObject", "Flash chip: %1, %2 KiB (manufacturer %3, device %4).")
                            .arg(QLatin1String(id.model->name))
                            .arg(id.model->size / 1024)
                            .arg(hexByte(id.manufacturer), hexByte(id.device)));
        return true;
    case ChipAnswer::Unknown:
        logText(worker, QCoreApplication::translate(
                            "QObject", "The ID read gave manufacturer %1, device %2, which no "
                                       "flash chip this program knows has.")
                            .arg(hexByte(id.manufacturer), hexByte(id.device)));
        break;
    case ChipAnswer::None:
        break;
    }
    hostLog(worker, QT_TRANSLATE_NOOP("QObject", "This cartridge has no rewritable chip that "
                                                 "answers: is it a ROM cartridge?"));
    return false;
}

void setRootInteger(HSQUIRRELVM vm, const SQChar* name, SQInteger value) {
    sq_pushroottable(vm);
    sq_pushstring(vm, name, -1);
    sq_pushinteger(vm, value);
    sq_newslot(vm, -3, SQFalse);
    sq_pop(vm, 1);
}

} // namespace

bool flashChipTakesImage(HSQUIRRELVM vm, FamicomThread* worker) {
    const ChipId id = readChipId(vm, worker);
    if (!reportChipId(worker, id)) {
        if (id.answer != ChipAnswer::Failed)
            hostLog(worker, QT_TRANSLATE_NOOP("QObject", "Nothing was erased."));
        return false;
    }
    if (id.model->size < uint32_t(worker->prgSize)) {
        logText(worker, QCoreApplication::translate(
                            "QObject", "The flash chip holds %1 KiB, less than the file's %2 KiB "
                                       "of PRG. Nothing was erased.")
                            .arg(id.model->size / 1024)
                            .arg(worker->prgSize / 1024));
        return false;
    }
    // The script's erase may choose a chip erase when the image fills the chip.
    setRootInteger(vm, "flash_chip_size", SQInteger(id.model->size));
    return true;
}

bool reportFlashChip(HSQUIRRELVM vm, FamicomThread* worker) {
    if (!loadScript(vm, worker))
        return false;
    if (!defined(vm, "flash_id")) {
        hostLog(worker, QT_TRANSLATE_NOOP("QObject", "The script of this mapper reads no flash "
                                                     "chip ID (flash_id): no rewritable board "
                                                     "it knows has one."));
        return false;
    }
    return reportChipId(worker, readChipId(vm, worker));
}

SQInteger nativeCpuWriteList(HSQUIRRELVM vm) {
    if (sq_gettop(vm) < 3)
        return sq_throwerror(vm, "argument number error");
    FamicomThread* worker = nullptr;
    if (SQInteger result = takeWorker(vm, worker); result < 0)
        return result;
    std::vector<int32_t> addresses, values;
    if (SQInteger result = takeWritePairs(vm, 3, addresses, values); result < 0)
        return result;
    if (addresses.empty())
        return 0;
    noteBusTraffic();
    return DeviceHooks.cpuWrite(addresses.data(), values.data(), uint32_t(addresses.size())) == 0
               ? failWithoutText(vm)
               : 0;
}

SQInteger nativeCpuPoll(HSQUIRRELVM vm) {
    if (sq_gettop(vm) < 5)
        return sq_throwerror(vm, "argument number error");
    FamicomThread* worker = nullptr;
    if (SQInteger result = takeWorker(vm, worker); result < 0)
        return result;
    SQInteger address = 0, value = 0, limitMs = 0;
    if (!takeInteger(vm, 3, address) || !takeInteger(vm, 4, value) || !takeInteger(vm, 5, limitMs))
        return sq_throwerror(vm, "argument type error");
    if (value < 0 || value > 0xFF)
        return sq_throwerror(vm, "byte value outside 0 to 255");
    if (limitMs < 1 || limitMs > MAX_POLL_MS)
        return sq_throwerror(vm, "poll time limit outside 1 to 60000 ms");
    const uint32_t at = uint32_t(address) & 0xFFFF;
    QElapsedTimer clock;
    clock.start();
    int agreeing = 0;
    SQInteger reads = 0;
    uint8_t byte = 0;
    for (;;) {
        noteBusTraffic();
        if (DeviceHooks.cpuRead(at, &byte, 1) != 1)
            return refuseShortRead(vm, "CPU", at, 0, 1);
        ++reads;
        agreeing = byte == value ? agreeing + 1 : 0;
        if (agreeing == 2) {
            if (scriptErasingPrg && worker->cancelFlag.load() == 1)
                throw ScriptStopped{nullptr, 0};
            sq_pushinteger(vm, reads);
            return 1;
        }
        if (clock.elapsed() > limitMs) {
            char text[160];
            std::snprintf(text, sizeof text,
                          "the flash chip was still busy after %lld ms: $%04X reads $%02X, "
                          "not $%02X",
                          static_cast<long long>(limitMs), unsigned(at), unsigned(byte),
                          unsigned(value));
            return sq_throwerror(vm, text);
        }
    }
}

SQInteger nativeImagePeek(HSQUIRRELVM vm) {
    if (sq_gettop(vm) < 4)
        return sq_throwerror(vm, "argument number error");
    FamicomThread* worker = nullptr;
    if (SQInteger result = takeWorker(vm, worker); result < 0)
        return result;
    SQInteger offset = 0, length = 0;
    if (!takeInteger(vm, 3, offset) || !takeInteger(vm, 4, length))
        return sq_throwerror(vm, "argument type error");
    if (length < 1 || length > MAX_TRANSFER)
        return refuseLength(vm, length, MAX_TRANSFER, 1);
    if (offset < 0 || offset > worker->totalSize ||
        !fitsImage(worker, worker->prgPos + int(offset), uint32_t(length)))
        return sq_throwerror(vm, "transfer exceeds image");
    const uint8_t* at = worker->buffer.data() + worker->prgPos + offset;
    sq_newarray(vm, 0);
    for (SQInteger i = 0; i < length; ++i) {
        sq_pushinteger(vm, at[i]);
        sq_arrayappend(vm, -2);
    }
    return 1;
}
