#pragma once
// The Squirrel host that runs a mapper script for one operation of the worker, and the
// native functions through which scripts reach the cartridge.

#include <squirrel.h>

#include <cstdint>
#include <initializer_list>

class FamicomThread;

// The whole script phase of an operation; true on success.
bool runMapperScript(FamicomThread* worker);

// A machine with the io library and load_helper(name), which runs a helper file from the folder
// of the worker's script: every machine has it, the board_sizes one included.
HSQUIRRELVM createScriptVM(FamicomThread* worker);
void registerNative(HSQUIRRELVM vm, const SQChar* name, SQFUNCTION function);
void registerFlag(HSQUIRRELVM vm, const SQChar* name, bool value);
bool runEntryFunctions(HSQUIRRELVM vm, FamicomThread* worker);

// Calls the global script function `name` with the worker as user pointer and the integers
// (sign-extended from 32 bits). 0 on success, negative on failure or when it is undefined.
SQInteger callEntry(HSQUIRRELVM vm, const SQChar* name, FamicomThread* worker,
                    std::initializer_list<int32_t> args);

// Print and error function of every machine: one log line of at most 1022 characters.
void scriptPrint(HSQUIRRELVM vm, const SQChar* format, ...);

void busyWait(int milliseconds);

// No flash chip takes minutes to erase; past this the cartridge is not erasing at all.
constexpr int ERASE_TIME_LIMIT_MS = 5 * 60 * 1000;
// ERASE_TIME_LIMIT_MS, lowered only by tests.
extern int eraseTimeLimitMs;

// Loads the script with load_helper as its only native and lets its optional board_sizes(d,
// prgSize, chrSize) refuse sizes its board cannot hold, before the dumper is touched. True when
// accepted (also when the script has no such function); a refusal is logged like any script error.
bool scriptAcceptsSizes(FamicomThread* worker, int prgSize, int chrSize);

// Native functions, registered under their script names by runMapperScript.
SQInteger nativeCpuRead(HSQUIRRELVM vm);        // cpu_read, and ram_read_write when reading
SQInteger nativePpuRead(HSQUIRRELVM vm);        // ppu_read
SQInteger nativeSramWrite(HSQUIRRELVM vm);      // ram_read_write when writing
SQInteger nativePrgFlash(HSQUIRRELVM vm);       // prg_flash
SQInteger nativeChrFlash(HSQUIRRELVM vm);       // chr_flash
SQInteger nativeCpuWrite(HSQUIRRELVM vm);       // cpu_write
SQInteger nativePpuWrite(HSQUIRRELVM vm);       // ppu_write
SQInteger nativeCpuWriteFlash(HSQUIRRELVM vm);  // cpu_write_flash
SQInteger nativeFlashConfigure(HSQUIRRELVM vm); // flash_configure
SQInteger nativeCpuPeek(HSQUIRRELVM vm);        // cpu_peek: bytes off the CPU bus as an array
SQInteger nativePpuPeek(HSQUIRRELVM vm);        // ppu_peek
SQInteger nativeImagePut(HSQUIRRELVM vm);       // image_put: an array of bytes at the PRG cursor
SQInteger nativeImagePutChr(HSQUIRRELVM vm);    // image_put_chr: the same at the CHR cursor
SQInteger nativeImageTake(HSQUIRRELVM vm);      // image_take: the next bytes at the PRG cursor

// Flash chips a script drives cycle by cycle, and their software ID.
SQInteger nativeCpuWriteList(HSQUIRRELVM vm); // cpu_write_list: many CPU writes as one command
SQInteger nativeCpuPoll(HSQUIRRELVM vm);      // cpu_poll: until an address reads a byte twice
SQInteger nativeImagePeek(HSQUIRRELVM vm);    // image_peek: PRG bytes ahead of the cursor
// Calls the script's flash_id(d) and logs what answered; false when no chip FLASH knows
// answered, or when it is smaller than the file's PRG (then nothing may be erased). Sets the
// script's global flash_chip_size.
bool flashChipTakesImage(HSQUIRRELVM vm, FamicomThread* worker);
// The read_flash_id operation: loads the script and logs what its flash_id(d) read.
bool reportFlashChip(HSQUIRRELVM vm, FamicomThread* worker);
