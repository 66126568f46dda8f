// Runs inside `vexa-dumper-sim run` and talks to the mounted volume only through the device
// link: `session ID_CRC` exercises the bus primitives, `saved-ram` checks the save RAM that an
// earlier session left in the .sav file.

#include "check.h"

#include "bus.h"
#include "cartridge.h"
#include "channel.h"
#include "database.h"
#include "flash_cipher.h"
#include "platform_posix.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Set by main from the hexadecimal argument before the tests run; initAndIdentify compares it with
// the CRC of the $E000 window.
uint32_t expectedIdCrc = 0;

// Byte i is seed + 7 * i modulo 256: seed 3 gives 3, 10, 17. As 7 is odd, a value comes back only
// after 256 bytes, so a lost or shifted byte shows.
std::vector<uint8_t> pattern(size_t n, uint8_t seed) {
    std::vector<uint8_t> b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = uint8_t(seed + i * 7);
    return b;
}

// Both modes use this pattern: session writes it to the save RAM and saved-ram, in a later run,
// expects to read it.
const std::vector<uint8_t> SAVE_PATTERN = pattern(64, 3);

// Polls one byte until the erase is over, as the script host does (with a deadline).
bool waitErased(uint32_t (*read)(uint32_t, uint8_t*, uint32_t), uint32_t address) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    uint8_t value = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (read(address, &value, 1) == 1 && value == 0xFF)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void findsTheMountedSimulator() {
    CHECK(openDumper());
    const char* mount = std::getenv("VEXA_SIM_MOUNT");
    CHECK(mount != nullptr);
    bool ours = false;
    for (const PosixVolume& v : posixRemovableVolumes())
        ours = ours || (v.letter == driveLetter && v.mountPoint == mount);
    CHECK(ours);
}

// The window at $E000 is the last 8 KiB of PRG: tag 248 means a ROM of 256 KiB, as 256 - 8 = 248.
void initAndIdentify() {
    CHECK_EQ(initDevice(0), 512);
    std::vector<uint8_t> window(8192);
    CHECK_EQ(DeviceHooks.cpuRead(0xE000, window.data(), 8192), 8192);
    CHECK_EQ(crc32(window.data(), 8192), expectedIdCrc);
    CHECK_EQ(tagKib(window.data(), "PRG"), 248);
}

// The list is two index and data pairs: register 6 takes bank 5 of 8 KiB, so $8000 shows KiB 40,
// and register 2 takes the 1 KiB CHR bank 9 at $1000. The order matters, as each index must come
// before its value. The call reports 512 for each entry.
void listWritesSwitchBanks() {
    const int32_t addresses[] = {0x8000, 0x8001, 0x8000, 0x8001};
    const int32_t values[] = {6, 5, 2, 9};
    CHECK_EQ(DeviceHooks.cpuWrite(addresses, values, 4), 4 * 512);
    std::vector<uint8_t> bank(1024);
    CHECK_EQ(DeviceHooks.cpuRead(0x8000, bank.data(), 1024), 1024);
    CHECK_EQ(tagKib(bank.data(), "PRG"), 40);
    uint8_t tag[TAG_SIZE];
    CHECK_EQ(DeviceHooks.ppuRead(0x1000, tag, TAG_SIZE), TAG_SIZE);
    CHECK_EQ(tagKib(tag, "CHR"), 9);
}

void saveRamWrites() {
    const int32_t enable[] = {0xA001}, value[] = {0x80};
    CHECK_EQ(DeviceHooks.cpuWrite(enable, value, 1), 512);
    CHECK_EQ(DeviceHooks.sramWrite(0x6000, SAVE_PATTERN.data(), 64), 64 * 512);
    std::vector<uint8_t> back(64);
    CHECK_EQ(DeviceHooks.cpuRead(0x6000, back.data(), 64), 64);
    CHECK(back == SAVE_PATTERN);
}

void nametableRam() {
    const int32_t address[] = {0x2400}, value[] = {0x77};
    CHECK_EQ(DeviceHooks.ppuWrite(address, value, 1), 512);
    uint8_t back = 0;
    CHECK_EQ(DeviceHooks.ppuRead(0x2400, &back, 1), 1);
    CHECK_EQ(back, 0x77);
}

// The six cycles of a chip erase: two unlock writes, 0x80, two more unlock writes, then 0x10. PRG
// and CHR chips differ here just in the write function and the two unlock addresses.
void eraseSequence(uint32_t (*write)(const int32_t*, const int32_t*, uint32_t), int32_t a1,
                   int32_t a2) {
    const int32_t addresses[] = {a1, a2, a1, a1, a2, a1};
    const int32_t values[] = {0xAA, 0x55, 0x80, 0xAA, 0x55, 0x10};
    CHECK_EQ(write(addresses, values, 6), 6 * 512);
}

void flashesAndReadsBack() {
    uint8_t key[16] = {};
    CHECK(requestFlashKey(key, 16));
    setFlashKey(key);
    eraseSequence(DeviceHooks.cpuWriteFlash, 0x8555, 0x82AA);
    eraseSequence(DeviceHooks.ppuWrite, 0x0555, 0x02AA);
    CHECK(waitErased(DeviceHooks.cpuRead, 0xE000));
    CHECK(waitErased(DeviceHooks.ppuRead, 0x0000));
    const int32_t config[4] = {0x8555, 0x82AA, 0x0555, 0x02AA};
    CHECK_EQ(flashConfigure(config), 512);

    const std::vector<uint8_t> prg = pattern(1000, 11), chr = pattern(500, 29);
    // Both totals fit the data rounded up to 512 bytes plus one further 512: 1000 bytes give 2 + 1
    // blocks, 500 bytes give 1 + 1.
    CHECK_EQ(DeviceHooks.prgFlash(0x8000, prg.data(), 1000), 3 * 512);
    CHECK_EQ(DeviceHooks.chrFlash(0x0400, chr.data(), 500), 2 * 512);
    std::vector<uint8_t> back(1024);
    CHECK_EQ(DeviceHooks.cpuRead(0x8000, back.data(), 1024), 1024);
    CHECK(std::equal(prg.begin(), prg.end(), back.begin()));
    // The first byte after the chunk must still be erased, so the filling of the last block must
    // not be programmed.
    CHECK_EQ(back[1000], 0xFF);
    std::vector<uint8_t> chrBack(500);
    CHECK_EQ(DeviceHooks.ppuRead(0x0400, chrBack.data(), 500), 500);
    CHECK(chrBack == chr);
}

// A new process has to open the device and enable the RAM through $A001 again before the bytes can
// be read.
void savedRamCameBack() {
    CHECK(openDumper());
    CHECK_EQ(initDevice(0), 512);
    const int32_t enable[] = {0xA001}, value[] = {0x80};
    CHECK_EQ(DeviceHooks.cpuWrite(enable, value, 1), 512);
    std::vector<uint8_t> back(64);
    CHECK_EQ(DeviceHooks.cpuRead(0x6000, back.data(), 64), 64);
    CHECK(back == SAVE_PATTERN);
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "session" && argc > 2) {
        expectedIdCrc = uint32_t(std::strtoul(argv[2], nullptr, 16));
        // The steps build on each other: the first opens the dumper, the second initialises it.
        // Flashing comes last because it erases the contents that the identification and the bank
        // tags need.
        check::Register a("finds the mounted simulator", findsTheMountedSimulator);
        check::Register b("initDevice and the identification window", initAndIdentify);
        check::Register c("list writes switch banks", listWritesSwitchBanks);
        check::Register d("save RAM written byte by byte", saveRamWrites);
        check::Register e("nametable RAM", nametableRam);
        check::Register f("flash a PRG and a CHR chunk and read back", flashesAndReadsBack);
        return check::runAll();
    }
    if (mode == "saved-ram") {
        check::Register a("save RAM came back from the .sav", savedRamCameBack);
        return check::runAll();
    }
    std::fprintf(stderr, "usage: sim_device_link_client session ID_CRC | saved-ram\n");
    return 2;
}
