// Squirrel allocates through sq_vm_malloc, sq_vm_realloc and sq_vm_free. Defined here, they take
// the place of the library's own for the whole process (a shared library calls them through the
// procedure linkage table; from a static one the linker then never takes its own), and count
// what each thread holds. The library does
// not check for a failed allocation, so a request past the limit unwinds instead of returning
// null.

#include "script_limits.h"

#include <squirrel.h>

#include <cstdlib>

// Marks the text for the catalogues; the host translates it (context "QObject").
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace {

thread_local std::size_t inUse = 0;

[[noreturn]] void refuse() {
    throw ScriptStopped{
        QT_TRANSLATE_NOOP("QObject",
                          "The script needs more than %1 MiB of memory: an array that large, or "
                          "recursion without end. It was stopped."),
        static_cast<long long>(SCRIPT_MEMORY_LIMIT >> 20)};
}

// Also refuses sizes that wrapped around in the library's arithmetic (an array of -1 entries).
void charge(std::size_t more) {
    if (more > SCRIPT_MEMORY_LIMIT || inUse + more > SCRIPT_MEMORY_LIMIT)
        refuse();
    inUse += more;
}

void credit(std::size_t less) {
    inUse = less > inUse ? 0 : inUse - less;
}

} // namespace

std::size_t scriptMemoryInUse() {
    return inUse;
}

void* sq_vm_malloc(SQUnsignedInteger size) {
    charge(size);
    void* block = std::malloc(size);
    if (block == nullptr && size != 0) {
        credit(size);
        refuse();
    }
    return block;
}

void* sq_vm_realloc(void* block, SQUnsignedInteger oldSize, SQUnsignedInteger size) {
    if (size > oldSize)
        charge(size - oldSize);
    void* moved = std::realloc(block, size);
    if (moved == nullptr && size != 0) {
        if (size > oldSize)
            credit(size - oldSize);
        refuse();
    }
    if (size < oldSize)
        credit(oldSize - size);
    return moved;
}

void sq_vm_free(void* block, SQUnsignedInteger size) {
    credit(size);
    std::free(block);
}

void forgetScriptMemory(std::size_t bytes) {
    inUse = bytes;
}
