// The simulated dumper's command-file executor, every block kind and check, on each board.
// Byte 0 picks the slot: bits 0-2 the mapper, bit 3 a flash board, bit 4 an empty slot, and
// bit 7 seals every whole block (right marker and check value) so that the fuzzer gets past
// the check into the commands; without it the checks themselves are fuzzed.

#include "cartridge.h"
#include "command_block.h"
#include "dumper.h"
#include "flash_chip.h"

#include <cstdlib>
#include <map>
#include <vector>

namespace {

// Every look at the clock is a second later, so erases end within a few polls.
class SteppingClock final : public Clock {
public:
    int64_t nowMs() const override { return now_ += 1000; }

private:
    mutable int64_t now_ = 0;
};

const Cartridge& cartridge(int mapper, bool flash) {
    static std::map<int, Cartridge> carts;
    const int key = mapper * 2 + (flash ? 1 : 0);
    auto it = carts.find(key);
    if (it == carts.end()) {
        // Small but with more than one bank everywhere, so banking matters.
        const uint32_t chr = mapper == 2 || mapper == 7 ? 0 : 32 * 1024;
        Cartridge cart = synthesizeCartridge(mapper, 128 * 1024, chr);
        cart.flash = flash;
        cart.battery = mapper == 1 || mapper == 4;
        it = carts.emplace(key, std::move(cart)).first;
    }
    return it->second;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    static const int mappers[] = {0, 1, 2, 3, 4, 7, 4, 1};
    const uint8_t slot = data[0];
    std::vector<uint8_t> file(data + 1, data + size);
    if (slot & 0x80)
        for (size_t at = 0; at + COMMAND_BLOCK_SIZE <= file.size(); at += COMMAND_BLOCK_SIZE)
            sealCommandBlock(file.data() + at);

    SteppingClock clock;
    DumperSettings settings;
    settings.timing.eraseMs = 3000;
    settings.seed = 1;
    const Cartridge* cart = slot & 0x10 ? nullptr : &cartridge(mappers[slot & 7], slot & 8);
    size_t traced = 0;
    Dumper dumper(cart, clock, settings, [&](const std::string& line) {
        if (line.empty())
            std::abort();
        ++traced;
    });

    // Twice, so that the second file meets the state the first one left.
    const size_t blocks = (file.size() + COMMAND_BLOCK_SIZE - 1) / COMMAND_BLOCK_SIZE;
    for (int round = 0; round < 2; ++round) {
        traced = 0;
        const size_t executed = dumper.executeCommandFile(file.data(), file.size());
        if (executed > blocks || traced != executed + (executed < blocks ? 1 : 0))
            std::abort();
    }

    // Read back every region the buses decode, after whatever banking the file left.
    uint8_t window[256];
    for (uint32_t at : {0x0000u, 0x1F00u, 0x2000u, 0x3F00u, 0x4000u, 0x6000u, 0x7F00u, 0x8000u,
                        0xBF00u, 0xC000u, 0xFF00u})
        if (dumper.readData(at, window, sizeof window) != sizeof window)
            std::abort();
    if (dumper.readData(Dumper::DATA_FILE_SIZE - 1, window, sizeof window) != 1 ||
        dumper.readResponse(0, window, 16) != 16 ||
        dumper.readResponse(Dumper::RESPONSE_FILE_SIZE, window, 1) != 0)
        std::abort();
    return 0;
}
