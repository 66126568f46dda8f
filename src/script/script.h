#pragma once
// The Squirrel host that runs a mapper script for one operation of the worker, and the
// native functions through which scripts reach the cartridge.

#include <squirrel.h>

#include <cstdint>
#include <initializer_list>

class FamicomThread;

// The whole script phase of an operation; true on success.
bool runMapperScript(FamicomThread* worker);

HSQUIRRELVM createScriptVM(FamicomThread* worker);
void registerNative(HSQUIRRELVM vm, const SQChar* name, SQFUNCTION function);
bool runEntryFunctions(HSQUIRRELVM vm, FamicomThread* worker);

// Calls the global script function `name` with the worker as user pointer and the integers
// (sign-extended from 32 bits). 0 on success, negative on failure or when it is undefined.
SQInteger callEntry(HSQUIRRELVM vm, const SQChar* name, FamicomThread* worker,
                    std::initializer_list<int32_t> args);

// Print and error function of every machine: one log line of at most 1022 characters.
void scriptPrint(HSQUIRRELVM vm, const SQChar* format, ...);

void busyWait(int milliseconds);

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
