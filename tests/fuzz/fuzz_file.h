#pragma once
// The loaders under test read named files; each run writes the input to one scratch file.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

inline const std::string& scratchFile() {
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp") + "/vexa-fuzz-" +
               std::to_string(::getpid()) + ".bin";
    }();
    return path;
}

inline void writeScratchFile(const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(scratchFile().c_str(), "wb");
    if (!f || (size && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0)
        std::abort();
}
