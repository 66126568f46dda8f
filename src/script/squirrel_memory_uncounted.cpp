// A Squirrel DLL's calls to its own allocator cannot be taken over from outside: the Squirrel library's
// memory is not counted here, and the call-depth and time limits still apply.

#include "script_limits.h"

std::size_t scriptMemoryInUse() {
    return 0;
}

void forgetScriptMemory(std::size_t) {}
