/*
 * Turns iNES and NES 2.0 images into Cartridge values and back, and makes up cartridges whose
 * content depends on nothing but the arguments. parseCartridge sizes both ROMs from the header and
 * checks the image length and the mapper before it copies data, while cartridgeImage writes the
 * same fields in reverse. The synthetic makers share splitmix64 as their source of bytes: one
 * fills memory by offset and stamps a tag on each KiB, which tagKib reads back, the other draws
 * from a single running stream. Nothing is kept between calls.
 */
#include "cartridge.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr size_t HEADER_SIZE = 16;
constexpr size_t TRAINER_SIZE = 512;

// Each step can be undone, so two different inputs never give the same output. Callers use it both
// to hash a position and, fed with its own result, as a random stream.
uint64_t splitmix64(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Fills by position, not from a running state: the word for offset i comes from the seed and i
// alone. Tags go on afterwards because they overwrite the first 16 bytes of each KiB of filler.
void fillMemory(std::vector<uint8_t>& memory, const char* kind, uint64_t seed, int mapper) {
    for (size_t i = 0; i < memory.size(); i += 8) {
        const uint64_t word = splitmix64(seed ^ (i * 0x100000001B3ull));
        for (size_t k = 0; k < 8 && i + k < memory.size(); ++k)
            memory[i + k] = uint8_t(word >> (8 * k));
    }
    for (size_t kib = 0; kib * 1024 < memory.size(); ++kib) {
        uint8_t* tag = memory.data() + kib * 1024;
        char text[16];
        // With a three-letter kind the text is exactly 8 characters, such as "PRG#0037". The
        // modulo holds the number to four digits; bytes 8-9 carry the index beyond 9999.
        std::snprintf(text, sizeof text, "%s#%04u", kind, unsigned(kib % 10000));
        std::memcpy(tag, text, 8);
        tag[8] = uint8_t(kib);
        tag[9] = uint8_t(kib >> 8);
        // The same position as a bank number for 2, 4, 8, 16 and 32 KiB banks, cut to one byte.
        // KiB 37 gives 18, 9, 4, 2 and 1.
        tag[10] = uint8_t(kib / 2);
        tag[11] = uint8_t(kib / 4);
        tag[12] = uint8_t(kib / 8);
        tag[13] = uint8_t(kib / 16);
        tag[14] = uint8_t(kib / 32);
        tag[15] = uint8_t(mapper);
    }
}

} // namespace

// The checks run from header to sizes to mapper. When the mapper is refused, `cart` already holds
// the new mapper, submapper and save size, but its ROM vectors are unchanged.
bool parseCartridge(const std::vector<uint8_t>& image, Cartridge& cart, std::string& error) {
    if (image.size() < HEADER_SIZE || std::memcmp(image.data(), "NES\x1A", 4) != 0) {
        error = "not an iNES image (no \"NES\\x1A\" header)";
        return false;
    }
    const uint8_t flags6 = image[6];
    const uint8_t flags7 = image[7];
    const bool nes2 = (flags7 & 0x0C) == 0x08;
    // NES 2.0 keeps the high bits of both unit counts in byte 9; a nibble of $F means the
    // exponent form, 2^E * (2 * MM + 1) bytes from EEEEEEMM (64 MiB takes it).
    const auto romSize = [&](uint8_t low, unsigned high, size_t unit) -> size_t {
        if (!nes2)
            return low * unit;
        if (high != 0x0F)
            return (size_t(high) << 8 | low) * unit;
        // The exponent form counts bytes, so the unit plays no part. A low byte of $68 gives 2^26
        // * 1, or 64 MiB. Exponents above 30 yield 0, which the PRG check below rejects and which
        // for CHR means RAM.
        return (low >> 2) > 30 ? 0 : (size_t(1) << (low >> 2)) * ((low & 3) * 2 + 1);
    };
    const size_t prgSize = romSize(image[4], image[9] & 0x0Fu, PRG_UNIT);
    const size_t chrSize = romSize(image[5], image[9] >> 4u, CHR_UNIT);
    // A trainer is skipped, not stored: PRG then begins at 16 + 512 = 528 instead of 16.
    const size_t start = HEADER_SIZE + ((flags6 & 0x04) ? TRAINER_SIZE : 0);
    if (prgSize == 0) {
        error = "the header gives no PRG ROM";
        return false;
    }
    if (image.size() < start + prgSize + chrSize) {
        error = "the image is " + std::to_string(image.size()) + " bytes, the header needs " +
                std::to_string(start + prgSize + chrSize);
        return false;
    }
    cart.mapper = (flags7 & 0xF0) | (flags6 >> 4);
    cart.submapper = 0;
    cart.saveSize = 0;
    if (nes2) {
        cart.mapper |= (image[8] & 0x0F) << 8;
        cart.submapper = image[8] >> 4;
        // Only the high nibble of byte 10 counts here. A nibble of 7 gives 64 << 7 = 8192 bytes; 0
        // leaves the size to the board.
        const int shift = image[10] >> 4;
        cart.saveSize = shift ? 64u << shift : 0;
    }
    if (!mapperSupported(cart.mapper)) {
        error = "mapper " + std::to_string(cart.mapper) + " is not simulated (" +
                supportedMappers() + " are)";
        return false;
    }
    cart.prg.assign(image.begin() + start, image.begin() + start + prgSize);
    cart.chr.assign(image.begin() + start + prgSize, image.begin() + start + prgSize + chrSize);
    cart.battery = (flags6 & 0x02) != 0;
    // The four-screen bit wins over the vertical bit when both are set.
    cart.mirroring = (flags6 & 0x08)   ? Mirroring::FourScreen
                     : (flags6 & 0x01) ? Mirroring::Vertical
                                       : Mirroring::Horizontal;
    const size_t end = start + prgSize + chrSize;
    // The marker counts only directly after the CHR data. Other trailing bytes are ignored.
    cart.flash = image.size() >= end + sizeof FLASH_MARKER &&
                 std::memcmp(image.data() + end, FLASH_MARKER, sizeof FLASH_MARKER) == 0;
    return true;
}

std::vector<uint8_t> cartridgeImage(const Cartridge& cart) {
    std::vector<uint8_t> image(HEADER_SIZE, 0);
    std::memcpy(image.data(), "NES\x1A", 4);
    image[4] = uint8_t(cart.prg.size() / PRG_UNIT);
    image[5] = uint8_t(cart.chr.size() / CHR_UNIT);
    uint8_t flags6 = uint8_t((cart.mapper & 0x0F) << 4);
    if (cart.mirroring == Mirroring::Vertical)
        flags6 |= 0x01;
    if (cart.mirroring == Mirroring::FourScreen)
        flags6 |= 0x08;
    if (cart.battery)
        flags6 |= 0x02;
    image[6] = flags6;
    image[7] = uint8_t(cart.mapper & 0xF0);
    // Plain iNES has one byte per unit count and no place for a submapper or save size, so one
    // such need switches the header to NES 2.0.
    if (cart.submapper || cart.saveSize || cart.mapper > 255 || cart.prg.size() / PRG_UNIT > 255 ||
        cart.chr.size() / CHR_UNIT > 255) {
        image[7] |= 0x08;
        image[8] = uint8_t((cart.submapper << 4) | ((cart.mapper >> 8) & 0x0F));
        image[9] = uint8_t(((cart.chr.size() / CHR_UNIT) >> 8 & 0x0F) << 4 |
                           ((cart.prg.size() / PRG_UNIT) >> 8 & 0x0F));
        // Beyond 4095 units a power of two takes the exponent form.
        if (cart.prg.size() / PRG_UNIT > 0xFFF) {
            int exponent = 0;
            while ((size_t(1) << exponent) < cart.prg.size())
                ++exponent;
            // The two multiplier bits stay 0, meaning times one. OR-ing $0F into byte 9 then
            // selects the exponent form and leaves the CHR nibble above it alone.
            image[4] = uint8_t(exponent << 2);
            image[9] |= 0x0F;
        }
        int shift = 0;
        // Finds the smallest shift that holds the save size: 8192 stops at 7, stored as $70.
        while (shift < 15 && (64u << shift) < cart.saveSize)
            ++shift;
        image[10] = uint8_t(cart.saveSize ? shift << 4 : 0);
    }
    image.insert(image.end(), cart.prg.begin(), cart.prg.end());
    image.insert(image.end(), cart.chr.begin(), cart.chr.end());
    if (cart.flash)
        image.insert(image.end(), std::begin(FLASH_MARKER), std::end(FLASH_MARKER));
    return image;
}

Cartridge synthesizeCartridge(int mapper, uint32_t prgSize, uint32_t chrSize) {
    Cartridge cart;
    cart.mapper = mapper;
    cart.prg.resize(prgSize);
    cart.chr.resize(chrSize);
    const uint64_t seed =
        splitmix64((uint64_t(mapper) << 48) ^ (uint64_t(prgSize) << 20) ^ chrSize);
    fillMemory(cart.prg, "PRG", seed, mapper);
    // One more mixing step gives CHR its own seed, so its filler does not repeat that of PRG.
    fillMemory(cart.chr, "CHR", splitmix64(seed), mapper);
    return cart;
}

// Both sizes must be multiples of 8 KiB, since the loops write each bank they start in full. The
// bytes depend on the order of the next() calls: an added or moved draw changes what follows it.
Cartridge synthesizeRealCartridge(int mapper, uint32_t prgSize, uint32_t chrSize,
                                  uint32_t gameSize) {
    Cartridge cart;
    cart.mapper = mapper;
    cart.prg.resize(prgSize);
    cart.chr.resize(chrSize);
    const uint64_t seed =
        splitmix64((uint64_t(mapper) << 48) ^ (uint64_t(prgSize) << 20) ^ chrSize ^ 0x5EA1u);
    uint64_t state = seed;
    auto next = [&state] { return state = splitmix64(state); };

    // A game size of 0, or one not below the PRG size, means the game fills the whole PRG and the
    // copy loop further down does nothing.
    const uint32_t game = gameSize && gameSize < prgSize ? gameSize : prgSize;
    // Half the game is the upper limit, so the two fixed areas cannot overlap. A 32 KiB game
    // consists of nothing else.
    const uint32_t fixed = std::min<uint32_t>(16 * 1024, game / 2);
    for (uint32_t bank = 0; bank * 8 * 1024 < game; ++bank) {
        uint8_t* data = cart.prg.data() + bank * 8 * 1024;
        const uint32_t at = bank * 8 * 1024;
        // The banks a board keeps fixed (first or last 16 KiB of the game) hold code that never
        // happens to contain a small bank number; the others have a run of zeros.
        const bool kept = at < fixed || at >= game - fixed;
        for (uint32_t i = 0; i < 8 * 1024; ++i) {
            const uint8_t r = uint8_t(next());
            // r % 0xBF is 0 to 190, so the byte lies in $40-$FE; $FF, for instance, becomes $80.
            data[i] = kept ? uint8_t(0x40 + r % 0xBF) : r;
        }
        // The zeros start between $0800 and $1400 and end by $1600. The blank tail starts at $1800
        // or later, so it never cuts into them.
        if (!kept)
            std::memset(data + 0x800 + (next() % 4) * 0x400, 0x00, 0x200);
        const uint32_t blank = 0x100 * uint32_t(1 + next() % 8);
        std::memset(data + 8 * 1024 - blank, 0xFF, blank);
    }
    // The last copy is trimmed to the space left. A 128 KiB game in 512 KiB of PRG is copied to
    // 128, 256 and 384 KiB.
    for (uint32_t at = game; at < prgSize; at += game)
        std::copy(cart.prg.begin(), cart.prg.begin() + std::min(game, prgSize - at),
                  cart.prg.begin() + at);

    // Continues the stream the PRG loop used, so a different game size can change the CHR content
    // too.
    for (uint32_t i = 0; i < chrSize; ++i)
        cart.chr[i] = uint8_t(next());
    for (uint32_t bank = 0; bank * 8 * 1024 < chrSize; ++bank) {
        uint8_t* data = cart.chr.data() + bank * 8 * 1024;
        // Unused tiles at the end of each pattern table; the font's first 2 KiB left empty.
        std::memset(data + 0x0F00, 0x00, 0x100);
        std::memset(data + 0x1F00, 0x00, 0x100);
        if (bank == 0)
            std::memset(data, 0x00, 0x800);
    }
    return cart;
}

Cartridge demoCartridge() {
    // Needs no NES 2.0 field: cartridgeImage writes it as plain iNES with 16 PRG units and 16 CHR
    // units.
    Cartridge cart = synthesizeCartridge(4, 256 * 1024, 128 * 1024);
    cart.battery = true;
    return cart;
}

int tagKib(const uint8_t* data, const char* kind) {
    if (std::memcmp(data, kind, 3) != 0 || data[3] != '#')
        return -1;
    // Low byte first: $2C, $01 is KiB 300. The caller must provide at least 10 readable bytes.
    return data[8] | (data[9] << 8);
}
