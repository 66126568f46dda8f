// iNES images, the synthetic content of make-cart, and the forged identification CRC.

#include "check.h"
#include "sim_fixtures.h"

#include "crc_forge.h"
#include "database.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST_CASE("an image round-trips with its flags; a plain .nes is a ROM board") {
    Cartridge cart = makeCart(4, 64, 32, true, true, Mirroring::Vertical);
    Cartridge back;
    std::string error;
    std::vector<uint8_t> image = cartridgeImage(cart);
    CHECK(parseCartridge(image, back, error));
    CHECK(back.mapper == 4 && back.battery && back.flash && back.mirroring == Mirroring::Vertical);
    CHECK(back.prg == cart.prg && back.chr == cart.chr);
    // The flash flag lives in a trailer of sizeof FLASH_MARKER bytes behind the ROM data. Without
    // it the image must still parse, and since back holds flash == true from the first parse, the
    // parser has to clear the flag itself.
    image.resize(image.size() - sizeof FLASH_MARKER);
    CHECK(parseCartridge(image, back, error));
    CHECK(!back.flash);
}

TEST_CASE("NES 2.0 carries the variant and the battery memory size") {
    Cartridge cart = makeCart(185, 32, 8, true);
    cart.submapper = 6;
    cart.saveSize = 2048;
    Cartridge back;
    std::string error;
    CHECK(parseCartridge(cartridgeImage(cart), back, error));
    CHECK(back.mapper == 185 && back.submapper == 6 && back.saveSize == 2048 && back.battery);
    const std::vector<uint8_t> plain = cartridgeImage(makeCart(2, 32, 0));
    CHECK_EQ(plain[7] & 0x0C, 0); // no variant, no size: plain iNES
}

TEST_CASE("NES 2.0 carries mapper numbers above 255 and PRG sizes past 255 units") {
    const Cartridge vrc5 = makeCart(547, 128 + 512, 128, true);
    const std::vector<uint8_t> image = cartridgeImage(vrc5);
    Cartridge back;
    std::string error;
    CHECK(parseCartridge(image, back, error));
    CHECK(back.mapper == 547 && back.prg == vrc5.prg && back.chr == vrc5.chr);
    // 4112 KiB is 257 units of 16 KiB, or 0x101: the count byte alone would say 1, and the extra
    // high bits in byte 9 make up the rest.
    const Cartridge big = makeCart(2, 4096 + 16, 0);
    CHECK(parseCartridge(cartridgeImage(big), back, error));
    CHECK_EQ(back.prg.size(), size_t(4096 + 16) * 1024);
}

TEST_CASE("64 MiB of PRG goes in NES 2.0's exponent form and comes back") {
    // 64 MiB is 4096 units of 16 KiB, one more than twelve bits can count, so the plain size form
    // cannot express it.
    const Cartridge yh2018a = makeCart(268, 64 * 1024, 0);
    const std::vector<uint8_t> image = cartridgeImage(yh2018a);
    // The byte holds the exponent in its upper six bits and a multiplier code in the lower two,
    // where code m means 2m + 1. Here 26 << 2 leaves m = 0, a factor of 1.
    CHECK_EQ(image[4], 26 << 2); // 2^26 * 1
    CHECK_EQ(image[9] & 0x0F, 0x0F);
    Cartridge back;
    std::string error;
    CHECK(parseCartridge(image, back, error));
    CHECK(back.mapper == 268 && back.prg == yh2018a.prg && back.chr.empty());
    std::vector<uint8_t> small = cartridgeImage(makeCart(2, 32, 0));
    // This bit declares NES 2.0; in a plain iNES header byte 9 has another meaning, so the size
    // bytes below would not be read as an exponent.
    small[7] |= 0x08;
    small[9] = 0x0F;
    small[4] = 0x3D; // 2^15 * 3: 96 KiB, more than the file holds
    CHECK(!parseCartridge(small, back, error));
    small[4] = 0x3C; // 2^15 * 1
    CHECK(parseCartridge(small, back, error));
    CHECK_EQ(back.prg.size(), size_t(32 * 1024));
}

TEST_CASE("malformed images are refused with a reason") {
    const std::vector<uint8_t> good = cartridgeImage(makeCart(0, 32, 8));
    // Each copy breaks one thing, so a refusal can be traced to a single cause. The ten zero bytes
    // in the list below cover input shorter than the 16-byte header.
    std::vector<uint8_t> badMagic = good, truncated = good, unsimulated = good, noPrg = good;
    badMagic[3] = 0x1B;
    truncated.resize(good.size() - 1);
    unsimulated[6] = 0x80; // mapper 8
    noPrg[4] = 0;
    for (const auto& image :
         {std::vector<uint8_t>(10, 0), badMagic, truncated, unsimulated, noPrg}) {
        Cartridge cart;
        std::string error;
        CHECK(!parseCartridge(image, cart, error));
        CHECK(!error.empty() && error.find('\n') == std::string::npos);
    }
}

TEST_CASE("synthetic content is deterministic, tagged, and differs between banks") {
    const Cartridge a = makeCart(1, 256, 64), b = makeCart(1, 256, 64);
    CHECK(a.prg == b.prg && a.chr == b.chr);
    // The total size feeds into the content: a 128 KiB cartridge is not the first half of a 256
    // KiB one.
    CHECK(makeCart(1, 128, 64).prg !=
          std::vector<uint8_t>(a.prg.begin(), a.prg.begin() + 128 * 1024));
    for (size_t kib = 0; kib < 256; ++kib)
        CHECK_EQ(tagKib(a.prg.data() + kib * 1024, "PRG"), int(kib));
    CHECK_EQ(tagKib(a.chr.data() + 63 * 1024, "CHR"), 63);
    // The tags differ by design and would hide equal filler, so the comparison of the first KiB of
    // 16 KiB banks 0 and 1 starts behind them.
    CHECK(!std::equal(a.prg.begin() + TAG_SIZE, a.prg.begin() + 1024,
                      a.prg.begin() + 16384 + TAG_SIZE));
}

TEST_CASE("--real content: blank areas, fixed banks without small bytes, a repeated game") {
    const Cartridge cart = synthesizeRealCartridge(2, 256 * 1024, 64 * 1024, 128 * 1024);
    const std::vector<uint8_t>& prg = cart.prg;
    CHECK(std::equal(prg.begin(), prg.begin() + 128 * 1024, prg.begin() + 128 * 1024));
    const auto low = [](uint8_t b) { return b < 0x40; };
    // The first and last 16 KiB of the game: no byte a small bank number could find.
    CHECK(std::none_of(prg.begin(), prg.begin() + 16 * 1024, low));
    CHECK(std::none_of(prg.begin() + 112 * 1024, prg.begin() + 128 * 1024, low));
    // The range is the game without its first and last 16 KiB: 96 KiB, or twelve 8 KiB banks. The
    // total must average 0x200 zero bytes a bank, 6144 in all.
    CHECK(std::count(prg.begin() + 16 * 1024, prg.begin() + 112 * 1024, 0x00) >= 12 * 0x200);
    for (size_t bank = 0; bank < 32; ++bank) {
        const auto end = prg.begin() + long((bank + 1) * 8 * 1024);
        CHECK_ROW("bank " + std::to_string(bank),
                  std::all_of(end - 0x100, end, [](uint8_t b) { return b == 0xFF; }));
    }
    const auto blank = [](uint8_t b) { return b == 0; };
    CHECK(std::all_of(cart.chr.begin(), cart.chr.begin() + 0x800, blank));
    // Bank 0 starts with 2 KiB of blank data, which is why the check for real content begins at
    // 0x0800. The blank 256 bytes close both 4 KiB halves of a bank.
    for (size_t bank = 0; bank < 8; ++bank) {
        const auto at = cart.chr.begin() + long(bank * 8 * 1024);
        CHECK_ROW("CHR bank " + std::to_string(bank),
                  std::all_of(at + 0x1F00, at + 0x2000, blank) &&
                      std::all_of(at + 0x0F00, at + 0x1000, blank) &&
                      !std::all_of(at + 0x0800, at + 0x0F00, blank));
    }
    CHECK(synthesizeRealCartridge(2, 64 * 1024, 0, 0).prg ==
          synthesizeRealCartridge(2, 64 * 1024, 0, 0).prg);
    CHECK(tagKib(prg.data(), "PRG") < 0);
}

TEST_CASE("--id-crc forges the CRC-32 of the 8 KiB at $E000 after power-on") {
    struct Case {
        int mapper;
        uint32_t prgKib, chrKib;
        uint32_t target;
    };
    for (const Case& c : {Case{0, 16, 8, 0xDEADBEEF}, Case{1, 512, 0, 0x00000000},
                          Case{2, 128, 0, 0xFFFFFFFF}, Case{3, 32, 32, 0x12345678},
                          Case{4, 256, 128, 0x89ABCDEF}, Case{7, 256, 0, 0x0BADF00D}}) {
        Cartridge cart = makeCart(c.mapper, c.prgKib, c.chrKib);
        CHECK(forgeIdCrc(cart, c.target));
        FakeClock clock;
        auto board = createBoard(cart, clock, EraseTiming{});
        uint8_t window[8192];
        // Reading through the board lets the mapper choose the bank. Slicing cart.prg would need
        // the power-on banking repeated here for each mapper.
        for (uint32_t i = 0; i < sizeof window; ++i)
            window[i] = board->cpuRead(uint16_t(0xE000 + i));
        const std::string row = "mapper " + std::to_string(c.mapper);
        CHECK_ROW(row, crc32(window, sizeof window) == c.target);
        CHECK_ROW(row, tagKib(window, "PRG") >= 0); // the tag stays readable
    }
}

} // namespace

CHECK_MAIN
