#pragma once
// Limits that keep a mapper script from taking the program down: the interpreter's memory, its
// call depth, and time spent without touching the dumper. A limit that is hit unwinds the
// interpreter with ScriptStopped; the host catches it where it called in and drops the machine.

#include <cstddef>

struct ScriptStopped {
    // The log line's source text (context "QObject"), %1 for `number`; null for a stop the
    // caller reports itself (Cancel).
    const char* text;
    long long number;
};

// The Squirrel memory one thread may hold at once; past it the allocation that asked for more
// throws ScriptStopped.
constexpr std::size_t SCRIPT_MEMORY_LIMIT = std::size_t(256) << 20;

// Bytes the interpreter holds on this thread. Only counted where the platform lets the program
// take over Squirrel's allocator (see squirrel_memory_counted.cpp); elsewhere 0.
std::size_t scriptMemoryInUse();

// Sets this thread's count back to `bytes`, forgetting a machine that is abandoned, not freed.
void forgetScriptMemory(std::size_t bytes);
