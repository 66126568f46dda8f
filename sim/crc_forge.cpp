#include "crc_forge.h"

#include "board.h"
#include "database.h"

namespace {

// Reflected CRC-32 (polynomial 0xEDB88320), the one crc32() computes.
struct CrcTables {
    uint32_t forward[256];
    uint8_t byTopByte[256]; // index whose table entry has this top byte (they are all distinct)
    CrcTables() {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
            forward[i] = c;
            byTopByte[c >> 24] = uint8_t(i);
        }
    }
};

const CrcTables& tables() {
    static const CrcTables t;
    return t;
}

class FixedClock final : public Clock {
public:
    int64_t nowMs() const override { return 0; }
};

} // namespace

void forgeCrc32(uint8_t* data, size_t length, size_t position, uint32_t target) {
    const CrcTables& t = tables();
    // Register after the prefix, from the library's CRC (final XOR undone).
    uint32_t before = crc32(data, uint32_t(position)) ^ 0xFFFFFFFFu;
    // Register wanted after the four bytes: run the suffix backwards from the target.
    uint32_t after = target ^ 0xFFFFFFFFu;
    for (size_t i = length; i > position + 4; --i) {
        const uint8_t index = t.byTopByte[after >> 24];
        after = ((after ^ t.forward[index]) << 8) | uint8_t(index ^ data[i - 1]);
    }
    // The four table indices are fixed by `after` alone, top byte first.
    uint8_t index[4];
    uint32_t rest = after;
    for (int k = 3; k >= 0; --k) {
        const int shift = 8 * (3 - k);
        index[k] = t.byTopByte[(rest >> (24 - shift)) & 0xFF];
        rest ^= t.forward[index[k]] >> shift;
    }
    for (int k = 0; k < 4; ++k) {
        data[position + k] = uint8_t(before ^ index[k]);
        before = (before >> 8) ^ t.forward[index[k]];
    }
}

bool forgeIdCrc(Cartridge& cart, uint32_t target) {
    FixedClock clock;
    const std::unique_ptr<Board> board = createBoard(cart, clock, EraseTiming{});
    const uint32_t window = board ? board->prgAddress(0xE000) : Board::NOT_DRIVEN;
    if (window == Board::NOT_DRIVEN || window + 8 * 1024 > cart.prg.size())
        return false;
    forgeCrc32(cart.prg.data() + window, 8 * 1024, ID_CRC_PATCH_OFFSET, target);
    return true;
}
