// Layouts of the cartridge command blocks, read back from the fake drive's command file.
#include <algorithm>
#include <cstring>
#include <vector>

#include "bus.h"
#include "channel.h"
#include "check.h"
#include "command_block.h"
#include "fake_platform.h"
#include "flash_cipher.h"

namespace {

// Names the drive directly instead of scanning for it, so no response file is needed. DeviceHooks
// is left as it was, which is why the cases call initDevice themselves.
void useDumperOnE() {
    resetFakeMachine({{'E', DriveKind::Removable}});
    driveLetter = 'E';
}

// A missing file also reads as empty here; the cases that must tell the two apart ask
// localFileSize, which gives -1 for a missing one.
std::vector<uint8_t> commandFile() {
    return readFileBytes(driveFolder('E') + "/CMD.CMD");
}

// Does no bounds check, so the callers compare the file size first.
const uint8_t* block(const std::vector<uint8_t>& file, size_t k) {
    return file.data() + k * COMMAND_BLOCK_SIZE;
}

// Low byte first: 0xE0 followed by 0x01 reads as 0x1E0, which is 480.
uint32_t field16(const uint8_t* b, size_t at) {
    return b[at] | b[at + 1] << 8;
}

// The end is exclusive. Callers stop at 510 because the last two bytes of a block hold its seal.
bool zeroBetween(const uint8_t* b, size_t from, size_t to) {
    return std::all_of(b + from, b + to, [](uint8_t x) { return x == 0; });
}

// Header of a cartridge block: class, operation, reserved words zero, sealed.
bool cartridgeHeader(const uint8_t* b, uint8_t operation, uint32_t address, uint32_t count) {
    // Address and count are compared with 16-bit fields, so a caller has to pass the address
    // already cut: 0x12345 could never match, 0x2345 can.
    return b[1] == CMD_CLASS_CARTRIDGE && b[2] == operation && b[3] == 0 &&
           field16(b, 4) == address && b[6] == 0 && b[7] == 0 && field16(b, 8) == count &&
           b[10] == 0 && b[11] == 0 && commandBlockSealed(b);
}

} // namespace

// Runs first: the table is still as the program starts.
TEST_CASE("the primitives before the first initDevice do nothing and return 0") {
    useDumperOnE();
    // With the data file in place, a read that returns 0 cannot be put down to a missing file.
    writeFileBytes(driveFolder('E') + "/DUMP.ROM", patternBytes(0x10000));
    uint8_t buffer[16] = {};
    const int32_t address = 0x8000, value = 1;
    CHECK_EQ(DeviceHooks.cpuRead(0xE000, buffer, 16), 0u);
    CHECK_EQ(DeviceHooks.ppuRead(0, buffer, 16), 0u);
    CHECK_EQ(DeviceHooks.cpuWrite(&address, &value, 1), 0u);
    CHECK_EQ(DeviceHooks.cpuWriteFlash(&address, &value, 1), 0u);
    CHECK_EQ(DeviceHooks.ppuWrite(&address, &value, 1), 0u);
    CHECK_EQ(DeviceHooks.prgFlash(0x8000, buffer, 16), 0u);
    CHECK_EQ(DeviceHooks.chrFlash(0, buffer, 16), 0u);
    CHECK_EQ(DeviceHooks.sramWrite(0x6000, buffer, 16), 0u);
    CHECK(fakeMachine.openedOn.empty());
    // A size of -1 means that not even an empty command file was created.
    CHECK_EQ(localFileSize((driveFolder('E') + "/CMD.CMD").c_str()), -1);
}

TEST_CASE("initDevice sends the init block and fills the table, also when the send fails") {
    struct Row {
        uint8_t flag, high, low;
    };
    for (const Row& row : {Row{0, 0xEE, 0x21}, Row{1, 0x64, 0x31}}) {
        useDumperOnE();
        CHECK_EQ(initDevice(row.flag), 512u);
        const std::vector<uint8_t> file = commandFile();
        CHECK_EQ(file.size(), size_t(512));
        // The flag is expected twice, in bytes 3 and 12, and everything else up to the seal must
        // be zero.
        CHECK(file[1] == 0x0E && file[2] == 0x01 && file[3] == row.flag && file[12] == row.flag);
        CHECK(zeroBetween(file.data(), 4, 12) && zeroBetween(file.data(), 13, 510));
        CHECK(file[510] == row.high && file[511] == row.low);
    }
    resetFakeMachine({});
    driveLetter = 'Q';
    // Emptying the table first proves that the pointers found below were set by this call,
    // although its send to the unattached Q fails.
    DeviceHooks = DeviceHookTable{};
    CHECK_EQ(initDevice(0), 0u);
    CHECK(DeviceHooks.cpuRead != nullptr && DeviceHooks.sramWrite != nullptr);
}

TEST_CASE("reads on either bus read the data file at the bus address") {
    useDumperOnE();
    initDevice(0);
    writeFileBytes(driveFolder('E') + "/DUMP.ROM", patternBytes(0x10000));
    uint8_t buffer[8] = {};
    CHECK_EQ(DeviceHooks.cpuRead(0xE123, buffer, 8), 8u);
    // The last of the eight bytes comes from 0xE123 + 7 = 0xE12A.
    CHECK_EQ(buffer[7], patternByte(0xE12A));
    CHECK_EQ(DeviceHooks.ppuRead(0x1FF0, buffer, 8), 8u);
    CHECK_EQ(buffer[0], patternByte(0x1FF0));
    CHECK(DeviceHooks.cpuRead == DeviceHooks.ppuRead);
}

TEST_CASE("list writes send one block per pair, in order, with 16-bit address and 8-bit value") {
    struct Row {
        const char* name;
        uint32_t (*write)(const int32_t*, const int32_t*, uint32_t);
        uint8_t operation;
    };
    useDumperOnE();
    initDevice(0);
    const Row rows[] = {{"cpuWrite", DeviceHooks.cpuWrite, CMD_CPU_WRITE},
                        {"cpuWriteFlash", DeviceHooks.cpuWriteFlash, CMD_CPU_WRITE_FLASH},
                        {"ppuWrite", DeviceHooks.ppuWrite, CMD_PPU_WRITE}};
    // The second address loses its bit 16 and goes out as 0x2345. Of the values, 0x1FF and -1 both
    // end up as 0xFF, since only the low byte is sent.
    const int32_t addresses[] = {0x8000, 0x12345, 0x2005};
    const int32_t values[] = {0x1FF, 0x42, -1};
    const uint32_t sentAddress[] = {0x8000, 0x2345, 0x2005};
    const uint8_t sentValue[] = {0xFF, 0x42, 0xFF};
    for (const Row& row : rows) {
        CHECK_ROW(row.name, row.write(addresses, values, 3) == 1536);
        const std::vector<uint8_t> file = commandFile();
        CHECK_ROW(row.name, file.size() == 1536);
        for (size_t k = 0; k < 3; ++k) {
            const uint8_t* b = block(file, k);
            CHECK_ROW(row.name, cartridgeHeader(b, row.operation, sentAddress[k], 1));
            CHECK_ROW(row.name, b[12] == sentValue[k] && zeroBetween(b, 13, 510));
        }
        // Zero pairs still replace the command file: the three blocks written just before must be
        // gone.
        CHECK_ROW(row.name, row.write(addresses, values, 0) == 0);
        CHECK_ROW(row.name, commandFile().empty());
    }
}

TEST_CASE("sramWrite of 8 KiB is one 4 MiB command of byte writes") {
    useDumperOnE();
    initDevice(0);
    const std::vector<uint8_t> ram = patternBytes(8192);
    // Each byte takes a block of its own, so 8192 * 512 bytes make 4 MiB.
    CHECK_EQ(DeviceHooks.sramWrite(0x6000, ram.data(), 8192), 4u * 1024 * 1024);
    const std::vector<uint8_t> file = commandFile();
    CHECK_EQ(file.size(), size_t(4) * 1024 * 1024);
    for (size_t k = 0; k < 8192; ++k) {
        const uint8_t* b = block(file, k);
        // The address moves on by one per block, from 0x6000 to 0x7FFF.
        CHECK(cartridgeHeader(b, CMD_CPU_WRITE, 0x6000 + k, 1));
        CHECK_EQ(b[12], ram[k]);
    }
}

TEST_CASE("flash programming cuts 480-byte chunks and enciphers the first 8 payload bytes") {
    struct Row {
        const char* name;
        bool prg;
        uint32_t address, length;
        std::vector<uint32_t> addresses, counts;
    };
    // 1000 bytes split into 480 + 480 + 40, each chunk starting 0x1E0 further on. In the wrapping
    // row 0xFE40 + 0x1E0 is 0x10020, of which 0x0020 is sent.
    const Row rows[] = {
        {"prg 1000 bytes", true, 0x8000, 1000, {0x8000, 0x81E0, 0x83C0}, {480, 480, 40}},
        {"prg exactly 480", true, 0xC000, 480, {0xC000}, {480}},
        {"chr 5 bytes", false, 0x0000, 5, {0x0000}, {5}},
        {"prg wraps at 16 bits", true, 0xFE40, 960, {0xFE40, 0x0020}, {480, 480}},
        {"chr 481 bytes", false, 0x1000, 481, {0x1000, 0x11E0}, {480, 1}},
    };
    const uint8_t key[8] = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE};
    for (const Row& row : rows) {
        useDumperOnE();
        initDevice(0);
        setFlashKey(key);
        const std::vector<uint8_t> data = patternBytes(row.length);
        auto program = row.prg ? DeviceHooks.prgFlash : DeviceHooks.chrFlash;
        const size_t blocks = row.counts.size();
        CHECK_ROW(row.name, program(row.address, data.data(), row.length) == blocks * 512);
        const std::vector<uint8_t> file = commandFile();
        CHECK_ROW(row.name, file.size() == blocks * 512);
        for (size_t k = 0; k < blocks; ++k) {
            const uint8_t* b = block(file, k);
            const uint32_t count = row.counts[k];
            CHECK_ROW(row.name, cartridgeHeader(b, row.prg ? CMD_PRG_FLASH : CMD_CHR_FLASH,
                                                row.addresses[k], count));
            // Starts out zeroed because a short last chunk is expected to be padded with zeros up
            // to the full chunk size.
            uint8_t payload[FLASH_CHUNK] = {};
            std::memcpy(payload, data.data() + k * FLASH_CHUNK, count);
            // Eight bytes are enciphered even when the chunk is shorter. For the 5-byte row this
            // includes three padding bytes, which therefore need not be zero in the block.
            FlashCipher.encipherGroups(payload, 8);
            CHECK_ROW(row.name, std::memcmp(b + 12, payload, FLASH_CHUNK) == 0);
            // The zero area starts after the enciphered bytes or the data, whichever is longer: at
            // 12 + 8 for 5 bytes, at 12 + 480 for a full chunk.
            CHECK_ROW(row.name, zeroBetween(b, 12 + std::max<uint32_t>(count, 8), 510));
        }
    }
    useDumperOnE();
    initDevice(0);
    // With length 0 a null data pointer is allowed, and no block is left in the command file.
    CHECK_EQ(DeviceHooks.prgFlash(0x8000, nullptr, 0), 0u);
    CHECK(commandFile().empty());
}

TEST_CASE("a full flash block carries the count bytes 0xE0 0x01") {
    useDumperOnE();
    initDevice(0);
    const std::vector<uint8_t> data(480, 0x5A);
    CHECK_EQ(DeviceHooks.prgFlash(0x8000, data.data(), 480), 512u);
    const std::vector<uint8_t> file = commandFile();
    CHECK(file[8] == 0xE0 && file[9] == 0x01);
}

TEST_CASE("flashConfigure places the low 16 bits of each value") {
    useDumperOnE();
    // The last value exceeds 16 bits: 0x1C000 is cut to 0xC000 and stored as 00 C0. Two zero bytes
    // follow each value, so the four fill bytes 12 to 27.
    const int32_t values[4] = {0x5555, 0x2AAA, 0x8000, 0x1C000};
    CHECK_EQ(flashConfigure(values), 512u);
    const std::vector<uint8_t> file = commandFile();
    CHECK_EQ(file.size(), size_t(512));
    const uint8_t* b = file.data();
    // This command uses neither address nor count, so both fields must be zero.
    CHECK(cartridgeHeader(b, CMD_FLASH_CONFIG, 0, 0));
    const uint8_t expected[16] = {0x55, 0x55, 0, 0, 0xAA, 0x2A, 0, 0,
                                  0x00, 0x80, 0, 0, 0x00, 0xC0, 0, 0};
    CHECK(std::memcmp(b + 12, expected, 16) == 0);
    CHECK(zeroBetween(b, 28, 510));
}

CHECK_MAIN
