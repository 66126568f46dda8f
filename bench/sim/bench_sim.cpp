// Rough timings of the simulated dumper: the core alone, and through the mounted volume when
// started under `vexa-dumper-sim run --demo -- bench_sim` (VEXA_SIM_MOUNT names the volume).
#include "bench_timing.h"
#include "command_block.h"
#include "dumper.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The 4 MiB command a save-RAM write sends: one CPU_WRITE block per byte of $6000-$7FFF.
std::vector<uint8_t> saveRamCommand() {
    // Zero-filled, so that block bytes not set in the loop are 0 when the block is sealed.
    std::vector<uint8_t> command(8192 * COMMAND_BLOCK_SIZE, 0);
    for (uint32_t k = 0; k < 8192; ++k) {
        uint8_t* b = command.data() + k * COMMAND_BLOCK_SIZE;
        b[BLOCK_CLASS] = CMD_CLASS_CARTRIDGE;
        b[BLOCK_OPERATION] = CMD_CPU_WRITE;
        // The address goes low byte first: k = 0x1234 is $7234, stored as 34 72.
        b[BLOCK_ADDRESS] = uint8_t(0x6000 + k);
        b[BLOCK_ADDRESS + 1] = uint8_t((0x6000 + k) >> 8);
        b[BLOCK_COUNT] = 1;
        // The low byte of k, so the data counts 00 to FF and starts again every 256 addresses.
        b[BLOCK_DATA] = uint8_t(k);
        sealCommandBlock(b);
    }
    return command;
}

} // namespace

int main() {
    SteadyClock clock;
    const Cartridge cart = demoCartridge();
    // The dumper is given the cartridge's address, so `cart` is declared before it and destroyed
    // after it.
    Dumper dumper(&cart, clock, DumperSettings{}, nullptr);
    std::vector<uint8_t> window(8192);
    const std::vector<uint8_t> command = saveRamCommand();
    std::printf("core: 8 KiB read at $E000        %9.1f us\n",
                microseconds(200, [&] { dumper.readData(0xE000, window.data(), 8192); }));
    // Runs the same command bytes as the volume timing below, so the gap between the two figures
    // is the cost of going through the volume.
    std::printf("core: 4 MiB save-RAM command     %9.1f us\n", microseconds(5, [&] {
                    dumper.executeCommandFile(command.data(), command.size());
                }));

    // Without the variable only the core is timed, and that counts as success.
    const char* mount = std::getenv("VEXA_SIM_MOUNT");
    if (!mount) {
        std::printf("(run under `vexa-dumper-sim run --demo -- bench_sim` for volume timings)\n");
        return 0;
    }
    const std::string data = std::string(mount) + "/DUMP.ROM";
    const std::string cmd = std::string(mount) + "/CMD.CMD";
    void* aligned = nullptr;
    // O_DIRECT wants buffer, length and offset aligned. The read below keeps to 4096: 8192 is two
    // such units and 0xE000 is fourteen.
    if (posix_memalign(&aligned, 4096, 8192) != 0)
        return 1;
    // Each round opens and closes the file anew, so both calls are part of the printed time.
    std::printf("volume: 8 KiB O_DIRECT read      %9.1f us\n", microseconds(200, [&] {
                    const int fd = open(data.c_str(), O_RDONLY | O_DIRECT);
                    if (fd >= 0) {
                        // A short or failed read prints a message, but its round still counts in
                        // the mean.
                        if (pread(fd, aligned, 8192, 0xE000) != 8192)
                            std::perror("pread");
                        close(fd);
                    }
                }));
    std::printf("volume: 4 MiB save-RAM command   %9.1f us\n", microseconds(3, [&] {
                    // The whole command goes out in a single write, and the close is timed with
                    // it.
                    const int fd = open(cmd.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                    if (fd >= 0) {
                        if (write(fd, command.data(), command.size()) != ssize_t(command.size()))
                            std::perror("write");
                        close(fd);
                    }
                }));
    std::free(aligned);
    return 0;
}
