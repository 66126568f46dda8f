// The simulator's --cart image: whatever the parser accepts must make a board that reads and
// writes without harm.

#include "board.h"
#include "cartridge.h"
#include "flash_chip.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class StillClock final : public Clock {
public:
    int64_t nowMs() const override { return 0; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> image(data, data + size);
    Cartridge cart;
    std::string error;
    if (!parseCartridge(image, cart, error)) {
        if (error.empty())
            std::abort();
        return 0;
    }
    StillClock clock;
    std::unique_ptr<Board> board = createBoard(cart, clock, EraseTiming{});
    if (!board)
        return 0;
    // A few writes taken from the image's own bytes (CPU from $4020, PPU below), then a read
    // of each region.
    for (size_t i = 0; i + 2 < size && i < 96; i += 3) {
        const uint16_t address = uint16_t(data[i] << 8 | data[i + 1]);
        if (address < 0x4020)
            board->ppuWrite(uint16_t(address & 0x3FFF), data[i + 2]);
        else
            board->cpuWrite(address, data[i + 2]);
    }
    unsigned sum = 0;
    for (uint32_t at = 0; at < 0x4000; at += 0x3FF)
        sum += board->ppuRead(uint16_t(at));
    for (uint32_t at = 0x4000; at < 0x10000; at += 0x3FF)
        sum += board->cpuRead(uint16_t(at));
    return int(sum & 0);
}
