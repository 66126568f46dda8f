// The command executor: block checks, refusals that end the command file, flash programming
// with deciphering, the response and data files.

#include "check.h"
#include "sim_fixtures.h"

#include "command_block.h"
#include "dumper.h"
#include "flash_cipher.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// The count goes into the header exactly as given, whatever the data length, so a test can build
// blocks with a wrong count such as 481 without data. Address and count are stored low byte first:
// 0x6001 becomes 01 60.
Bytes block(uint8_t operation, uint16_t address, uint16_t count, const Bytes& data = {},
            uint8_t cls = CMD_CLASS_CARTRIDGE) {
    Bytes b(COMMAND_BLOCK_SIZE, 0);
    b[BLOCK_CLASS] = cls;
    b[BLOCK_OPERATION] = operation;
    b[BLOCK_ADDRESS] = uint8_t(address);
    b[BLOCK_ADDRESS + 1] = uint8_t(address >> 8);
    b[BLOCK_COUNT] = uint8_t(count);
    b[BLOCK_COUNT + 1] = uint8_t(count >> 8);
    if (!data.empty()) // memcpy from an empty vector's null data() is undefined
        std::memcpy(b.data() + BLOCK_DATA, data.data(), std::min<size_t>(data.size(), FLASH_CHUNK));
    // The check value depends on the finished block, so sealing comes last; code that edits a
    // block afterwards must seal it again or expect a refusal.
    sealCommandBlock(b.data());
    return b;
}

Bytes cpuWrite(uint16_t address, uint8_t value) {
    return block(CMD_CPU_WRITE, address, 1, {value});
}

// Taking the left side by value lets a chain of + append to one growing copy; a command file is
// just its blocks end to end.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The first pair is the unlock addresses on the CPU bus, the second those on the PPU bus. Each
// sits low byte first in a four-byte slot whose upper two bytes stay zero: 0x8555 becomes 55 85 00
// 00.
Bytes flashConfig(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    Bytes data(16, 0);
    const uint16_t values[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) {
        data[4 * i] = uint8_t(values[i]);
        data[4 * i + 1] = uint8_t(values[i] >> 8);
    }
    return block(CMD_FLASH_CONFIG, 0, 0, data);
}

struct Run {
    size_t executed;
    std::vector<std::string> trace;
};

Run execute(Dumper& dumper, std::vector<std::string>& lines, const Bytes& command) {
    lines.clear();
    // Braced initializers are evaluated left to right, so the command file runs before lines is
    // copied into the trace. With plain function arguments that order would not be guaranteed.
    return {dumper.executeCommandFile(command.data(), command.size()), lines};
}

uint8_t cpuByte(Dumper& dumper, uint16_t address) {
    uint8_t value = 0;
    dumper.readData(address, &value, 1);
    return value;
}

// Each bad block sits between writes to $6000 and $6002: the first must take effect, the bad one
// must leave $6001 alone, and the last must not run.
TEST_CASE("a refused block ends the command file") {
    Bytes badMarker = cpuWrite(0x6001, 0x22);
    badMarker[0] = 0x5B;
    Bytes badCheck = cpuWrite(0x6001, 0x22);
    badCheck[100] ^= 1;
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"bad marker", badMarker},
        {"bad check value", badCheck},
        {"unknown operation", block(0x07, 0x6001, 1, {0x22})},
        {"unknown class", block(CMD_CPU_WRITE, 0x6001, 1, {0x22}, 0x0F)},
        {"key request in the cartridge class", block(CMD_FLASH_KEY, 0, 0)},
        {"byte write with count 0", block(CMD_CPU_WRITE, 0x6001, 0, {0x22})},
        {"byte write with count 2", block(CMD_CPU_WRITE, 0x6001, 2, {0x22, 0x22})},
        {"PPU write with count 2", block(CMD_PPU_WRITE, 0x2001, 2, {0x22, 0x22})},
        {"flash block with count 0",
         flashConfig(0x8555, 0x82AA, 0x555, 0x2AA) + block(CMD_PRG_FLASH, 0x8000, 0)},
        {"flash block with count 481",
         flashConfig(0x8555, 0x82AA, 0x555, 0x2AA) + block(CMD_PRG_FLASH, 0x8000, 481)},
        {"flash block before FLASH_CONFIG",
         block(CMD_INIT, 0, 0) + block(CMD_CHR_FLASH, 0x0000, 8)},
        {"incomplete block", Bytes(100, 0x5A)},
    };
    for (const auto& c : cases) {
        FakeClock clock;
        std::vector<std::string> lines;
        const Cartridge cart = makeCart(0, 32, 8, true);
        Dumper dumper(&cart, clock, DumperSettings{},
                      [&](const std::string& l) { lines.push_back(l); });
        const Bytes command = cpuWrite(0x6000, 0x11) + c.second + cpuWrite(0x6002, 0x33);
        const Run run = execute(dumper, lines, command);
        // Cases of two blocks start with a valid one, so two blocks run before the refusal: the
        // $6000 write and the FLASH_CONFIG or INIT. A single bad block, or the 100 loose bytes,
        // leaves one.
        const size_t good = (c.second.size() / COMMAND_BLOCK_SIZE > 1) ? 2 : 1;
        CHECK_ROW(c.first, run.executed == good);
        // In the case with INIT this also requires the byte at $6000 to survive the power-on.
        CHECK_ROW(c.first, cpuByte(dumper, 0x6000) == 0x11);
        CHECK_ROW(c.first, cpuByte(dumper, 0x6001) == 0x00 && cpuByte(dumper, 0x6002) == 0x00);
        CHECK_ROW(c.first, run.trace.size() == good + 1 &&
                               run.trace.back().find("refused") != std::string::npos);
    }
}

TEST_CASE("INIT powers the board on and records the old-adapter flag") {
    FakeClock clock;
    const Cartridge cart = makeCart(4, 256, 128);
    Dumper dumper(&cart, clock, DumperSettings{}, nullptr);
    uint8_t window[8192], again[8192];
    dumper.readData(0xE000, window, sizeof window);
    Bytes init = block(CMD_INIT, 0, 0, {1});
    init[BLOCK_OLD_ADAPTER] = 1;
    sealCommandBlock(init.data());
    const Bytes command = cpuWrite(0x8000, 0x46) + cpuWrite(0x8001, 3) + init;
    CHECK_EQ(dumper.executeCommandFile(command.data(), command.size()), 3);
    dumper.readData(0xE000, again, sizeof again);
    CHECK(std::memcmp(window, again, sizeof window) == 0);
    // 256 KiB less the last 8 KiB leaves 248 as the first KiB shown at $E000.
    CHECK_EQ(tagKib(again, "PRG"), 248);
    CHECK(dumper.oldAdapter());
    uint8_t info[16];
    CHECK_EQ(dumper.readResponse(Dumper::DEVICE_INFO_OFFSET, info, 16), 16);
    CHECK(std::memcmp(info, "VEXA-SIM", 8) == 0);
    CHECK_EQ(info[10], 1 | 4);
}

TEST_CASE("DUMP.ROM: PPU bus below $4000, CPU bus above; an empty slot reads 0xFF") {
    FakeClock clock;
    const Cartridge cart = makeCart(0, 32, 8);
    Dumper dumper(&cart, clock, DumperSettings{}, nullptr);
    uint8_t bytes[16];
    CHECK_EQ(dumper.readData(0x1C00, bytes, 16), 16);
    CHECK_EQ(tagKib(bytes, "CHR"), 7);
    dumper.readData(0xC400, bytes, 16);
    CHECK_EQ(tagKib(bytes, "PRG"), 17);
    // The address space ends at 64 KiB: of 16 bytes from $FFF8 only 8 remain, and from 0x10000
    // none. The return value tells the caller how many bytes count.
    CHECK_EQ(dumper.readData(0xFFF8, bytes, 16), 8);
    CHECK_EQ(dumper.readData(0x10000, bytes, 16), 0);

    Dumper empty(nullptr, clock, DumperSettings{}, nullptr);
    for (uint32_t at : {0x0000u, 0x2000u, 0x6000u, 0xE000u}) {
        empty.readData(at, bytes, 16);
        CHECK(bytes[0] == 0xFF && bytes[15] == 0xFF);
    }
}

TEST_CASE("an unstable contact changes reads with the given probability") {
    FakeClock clock;
    const Cartridge cart = makeCart(0, 32, 8);
    DumperSettings settings;
    settings.unstable = 0.5;
    settings.seed = 7;
    Dumper dumper(&cart, clock, settings, nullptr);
    Bytes expected(cart.prg.end() - 8192, cart.prg.end());
    int differing = 0;
    for (int i = 0; i < 200; ++i) {
        Bytes got(8192);
        dumper.readData(0xE000, got.data(), got.size());
        differing += got != expected;
    }
    // The probability applies to a whole read. Applied to single bytes, 0.5 would spoil
    // practically all 200 reads of 8 KiB. About 100 are expected, with a standard deviation near
    // 7, so the bounds are wide.
    CHECK(differing > 50 && differing < 150);
}

TEST_CASE("a stuck line spoils every read the same way, and only its own bus") {
    FakeClock clock;
    const Cartridge cart = makeCart(0, 32, 8);
    struct Case {
        const char* name;
        int cpuData, ppuData, value, cpuAddress;
    };
    for (const Case& c :
         {Case{"CPU D3 reads 1", 3, -1, 1, -1}, Case{"PPU D0 reads 0", -1, 0, 0, -1},
          Case{"CPU A3 reads 0", -1, -1, 0, 3}}) {
        DumperSettings settings;
        settings.stuckCpuDataLine = c.cpuData;
        settings.stuckPpuDataLine = c.ppuData;
        settings.stuckDataValue = c.value;
        settings.stuckCpuAddressLine = c.cpuAddress;
        Dumper dumper(&cart, clock, settings, nullptr);
        Bytes prg(8192), chr(8192);
        dumper.readData(0xE000, prg.data(), prg.size());
        dumper.readData(0x0000, chr.data(), chr.size());
        // With A3 stuck at 0, offset 0x0F returns the byte of 0x07; with D3 stuck at 1, 0x41
        // becomes 0x49. Both buses are compared in each case, so a fault leaking to the other bus
        // fails too.
        for (size_t at = 0; at < 8192; ++at) {
            uint8_t wantPrg = cart.prg[cart.prg.size() - 8192 + at];
            uint8_t wantChr = cart.chr[at];
            if (c.cpuAddress >= 0)
                wantPrg = cart.prg[cart.prg.size() - 8192 + (at & ~(size_t(1) << c.cpuAddress))];
            if (c.cpuData >= 0)
                wantPrg = c.value ? uint8_t(wantPrg | 1u << c.cpuData)
                                  : uint8_t(wantPrg & ~(1u << c.cpuData));
            if (c.ppuData >= 0)
                wantChr = c.value ? uint8_t(wantChr | 1u << c.ppuData)
                                  : uint8_t(wantChr & ~(1u << c.ppuData));
            CHECK_ROW(c.name, prg[at] == wantPrg);
            CHECK_ROW(c.name, chr[at] == wantChr);
        }
    }
}

// Members are initialized in the order declared, so clock, cart and lines must stay above the
// dumper that refers to them. The trace callback captures this, so a copied FlashSetup would log
// into the original's lines.
struct FlashSetup {
    FakeClock clock;
    Cartridge cart;
    std::vector<std::string> lines;
    Dumper dumper{&cart, clock, DumperSettings{},
                  [this](const std::string& l) { lines.push_back(l); }};
    Blowfish cipher;

    explicit FlashSetup(Cartridge c = makeCart(4, 128, 128, false, true)) : cart(std::move(c)) {
        const Bytes keyRequest = block(CMD_FLASH_KEY, 0, 0, {}, CMD_CLASS_KEY);
        dumper.executeCommandFile(keyRequest.data(), keyRequest.size());
        uint8_t key[16];
        dumper.readResponse(0, key, 16);
        // Sixteen bytes are read, but the cipher takes just the first eight as its key. This has
        // to happen before flashBlock can encipher anything the dumper will decipher.
        cipher.setKey(key, 8);
    }
    void run(const Bytes& command) { dumper.executeCommandFile(command.data(), command.size()); }
    // A flash block as the device link builds it: the first 8 payload bytes enciphered.
    Bytes flashBlock(uint8_t operation, uint16_t address, Bytes data) {
        // The count is taken before padding: five data bytes grow to eight to fill one Blowfish
        // group, while the header still says 5.
        const uint16_t count = uint16_t(data.size());
        data.resize(std::max<size_t>(data.size(), 8), 0);
        cipher.encipherGroups(data.data(), 8);
        return block(operation, address, count, data);
    }
    // The usual six-write chip erase of parallel flash, one command block a write. a1 and a2 are
    // the two unlock addresses, and operation picks the bus and so the chip.
    Bytes chipErase(uint8_t operation, uint16_t a1, uint16_t a2) {
        Bytes out;
        for (auto [at, v] : std::vector<std::pair<uint16_t, uint8_t>>{
                 {a1, 0xAA}, {a2, 0x55}, {a1, 0x80}, {a1, 0xAA}, {a2, 0x55}, {a1, 0x10}})
            out = out + block(operation, at, 1, {v});
        return out;
    }
};

Bytes pattern(size_t n, uint8_t seed) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = uint8_t(seed + i * 13);
    return b;
}

TEST_CASE("PRG and CHR flash blocks are deciphered and programmed through the banking") {
    FlashSetup s;
    s.run(s.chipErase(CMD_CPU_WRITE_FLASH, 0x8555, 0x82AA) +
          s.chipErase(CMD_PPU_WRITE, 0x0555, 0x02AA));
    uint8_t status;
    s.dumper.readData(0x8000, &status, 1);
    CHECK(status != 0xFF);
    // Until the erase time has passed the chip returns status instead of data, so the clock has to
    // move on before programming.
    s.clock.now += 2000;
    // R6 = bank 3 at $8000: the chunk lands at PRG offset 3 * 8 KiB.
    const Bytes prg = pattern(480, 1), chr = pattern(5, 9);
    s.run(cpuWrite(0x8000, 6) + cpuWrite(0x8001, 3) + flashConfig(0x8555, 0x82AA, 0x0555, 0x02AA) +
          s.flashBlock(CMD_PRG_FLASH, 0x8010, prg) + s.flashBlock(CMD_CHR_FLASH, 0x0400, chr));
    const Board& board = *s.dumper.board();
    CHECK(Bytes(board.prg().begin() + 3 * 8192 + 0x10,
                board.prg().begin() + 3 * 8192 + 0x10 + 480) == prg);
    // Power-on CHR banking: R1 = 2 holds $0800; $0400 is in R0's 2 KiB bank 0.
    CHECK(Bytes(board.chr().begin() + 0x400, board.chr().begin() + 0x405) == chr);
    // The three bytes that padded the chunk from 5 to 8 must not reach the chip.
    CHECK_EQ(board.chr()[0x405], 0xFF);
    CHECK(s.lines.back().find(": ok") != std::string::npos);
}

TEST_CASE("flashing without erase ANDs into the old contents") {
    FlashSetup s;
    const Bytes plain = pattern(16, 0x40);
    const Bytes before(s.cart.prg.end() - 8192, s.cart.prg.end() - 8192 + 16);
    // Programming can clear bits but not set them: an old 0xC1 under a new 0x40 gives 0x40, an old
    // 0x81 gives 0x00.
    s.run(flashConfig(0x8555, 0x82AA, 0x0555, 0x02AA) + s.flashBlock(CMD_PRG_FLASH, 0xE000, plain));
    for (size_t i = 0; i < 16; ++i)
        CHECK_EQ(s.dumper.board()->cpuRead(uint16_t(0xE000 + i)), before[i] & plain[i]);
    CHECK(s.lines.back().find("differ") != std::string::npos);
}

TEST_CASE("flash command addresses that miss 0x555/0x2AA program nothing") {
    FlashSetup s;
    s.run(s.chipErase(CMD_CPU_WRITE_FLASH, 0x8555, 0x82AA));
    s.clock.now += 2000;
    // 0x8556 ends in 0x556, so the first unlock write misses and the chip ignores the sequence.
    // The erased 0xFF then stays, where the pattern would have left 3.
    s.run(flashConfig(0x8556, 0x82AA, 0x0555, 0x02AA) +
          s.flashBlock(CMD_PRG_FLASH, 0x8000, pattern(8, 3)));
    CHECK_EQ(s.dumper.board()->cpuRead(0x8000), 0xFF);
}

TEST_CASE("the check after programming reads what the bus would: RAM where routed, nothing where "
          "undriven") {
    struct Case {
        const char* name;
        Cartridge cart;
        Bytes setup;
        uint8_t operation;
        uint16_t address;
        // The expected ending of the last trace line. Its number is the length of the pattern
        // programmed below, so a change of that length must change these texts.
        const char* result;
    };
    const Case cases[] = {
        {"93: CHR RAM enabled", makeCart(93, 128, 0, false, true), cpuWrite(0x8000, 0x01),
         CMD_CHR_FLASH, 0x0400, ": ok"},
        {"93: CHR RAM disabled", makeCart(93, 128, 0, false, true), cpuWrite(0x8000, 0x00),
         CMD_CHR_FLASH, 0x0400, ": 5 bytes differ after programming"},
        {"185: CHR chip not selected", makeCart(185, 32, 8, false, true), cpuWrite(0x8000, 0x01),
         CMD_CHR_FLASH, 0x0400, ": 5 bytes differ after programming"},
        {"77: SRAM beside the CHR chip", makeCart(77, 128, 8, false, true), cpuWrite(0x8000, 0x00),
         CMD_CHR_FLASH, 0x0800, ": ok"},
        {"188: expansion side empty", makeCart(188, 128, 8, false, true), cpuWrite(0x8000, 0x00),
         CMD_PRG_FLASH, 0x8000, ": 5 bytes differ after programming"},
    };
    for (const Case& c : cases) {
        FlashSetup s(c.cart);
        const Bytes data = pattern(5, 0x21);
        s.run(c.setup + flashConfig(0xC555, 0xC2AA, 0x0555, 0x02AA) +
              s.flashBlock(c.operation, c.address, data));
        const std::string& last = s.lines.back();
        // The size test comes first because the subtraction would wrap around for a line shorter
        // than the expected ending.
        CHECK_ROW(c.name, last.size() >= std::strlen(c.result) &&
                              last.compare(last.size() - std::strlen(c.result), std::string::npos,
                                           c.result) == 0);
        if (std::strcmp(c.result, ": ok") == 0)
            for (uint16_t i = 0; i < data.size(); ++i)
                CHECK_ROW(c.name, s.dumper.board()->ppuRead(uint16_t(c.address + i)) == data[i]);
    }
}

TEST_CASE("a key request serves fresh bytes at offset 0") {
    FlashSetup s;
    uint8_t first[16], second[16];
    s.dumper.readResponse(0, first, 16);
    const Bytes keyRequest = block(CMD_FLASH_KEY, 0, 0, {}, CMD_CLASS_KEY);
    // The constructor already made one request, so this is the second. It leaves s.cipher on the
    // first key, and blocks enciphered after it would still use that one.
    s.run(keyRequest);
    s.dumper.readResponse(0, second, 16);
    CHECK(std::memcmp(first, second, 16) != 0);
}

} // namespace

CHECK_MAIN
