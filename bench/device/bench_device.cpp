// Rough timings of the uncached read shapes and of sealing a 4 MiB save-RAM command.
// Usage: bench_device [scratch-file]   (default: a file in the temp folder)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "channel.h"
#include "bench_timing.h"
#include "command_block.h"

namespace {

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path file =
        argc > 1 ? std::filesystem::path(argv[1])
                 : std::filesystem::temp_directory_path() / "vexa-bench-DUMP.ROM";
    {
        // Sixty-four KiB is just enough for every shape: the bank read ends at 0xE000 + 0x2000 =
        // 0x10000, the file's last byte, and the unaligned one at 0x4100 + 0x8000 = 0xC100. The
        // stream is a temporary, so the file is flushed and closed before the first read.
        std::vector<char> data(0x10000, 0x5A);
        std::ofstream(file, std::ios::binary).write(data.data(), std::streamsize(data.size()));
    }
    const std::string path = file.u8string();
    // Holds the longest read, 0x8000 bytes, plus the largest shift, 16.
    std::vector<uint8_t> buffer(0x8000 + 16);
    struct Shape {
        const char* name;
        uint32_t offset, length;
        size_t shift;
    } shapes[] = {{"1 byte (erase poll)", 0xE000, 1, 0},
                  {"16 bytes (device info)", 0x8000, 16, 0},
                  {"8 KiB bank, unaligned buffer", 0xE000, 0x2000, 16},
                  {"32 KiB, unaligned offset", 0x4100, 0x8000, 0}};
    for (const Shape& s : shapes) {
        const double us = microseconds(200, [&] {
            readUnbuffered(path.c_str(), buffer.data() + s.shift, s.length, s.offset);
        });
        std::printf("%-32s %9.1f us/read\n", s.name, us);
    }
    // Allocated outside the timed call, so that only sealing is measured; the 20 rounds seal the
    // same blocks again in place.
    std::vector<uint8_t> blocks(8192 * COMMAND_BLOCK_SIZE, 0);
    const double us = microseconds(20, [&] {
        for (size_t k = 0; k < blocks.size(); k += COMMAND_BLOCK_SIZE)
            sealCommandBlock(&blocks[k]);
    });
    std::printf("%-32s %9.1f us/command\n", "seal 8192 blocks (4 MiB)", us);
    // Also deletes a scratch file named on the command line.
    std::filesystem::remove(file);
    return 0;
}
