#pragma once
// The dumper's firmware: checks and executes command files, and computes the contents of the
// response file (K-DRIVER.DMP) and the data file (DUMP.ROM) from the board at that moment.

#include "board.h"
#include "cartridge.h"
#include "flash_chip.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

using TraceSink = std::function<void(const std::string& line)>;

struct DumperSettings {
    EraseTiming timing;
    double unstable = 0; // probability that a read of DUMP.ROM comes back with one byte changed
    uint64_t seed = 0;   // 0: seed the key blocks and the faults from the system
    // Faults a test can provoke: the Nth read of DUMP.ROM (from 1) ends one byte short; every
    // command file after the first N is refused; the cartridge sits in the slot without
    // touching its contacts (both buses read 0xFF, writes are lost). 0 / false: none.
    uint64_t shortReadAt = 0;
    uint64_t refuseCommandsAfter = 0;
    bool noContact = false;
    // The Nth data write (a CPU write to save RAM at $6000-$7FFF, or a PRG_FLASH/CHR_FLASH
    // block), counted from 1, runs as if it had worked but the cartridge does not take it.
    uint64_t dropWriteAt = 0;
    // Every Nth read of DUMP.ROM (from 1) comes back with its middle byte inverted: a contact
    // that fails in step with the reads, the same way each time.
    uint64_t corruptEvery = 0;
    // A dirty contact on one line of the cartridge's edge, seen by every read of DUMP.ROM: a
    // data line (0-7) of the CPU or the PPU bus that always reads `stuckDataValue`, and a CPU
    // address line (0-14) that always reads 0. -1: none.
    int stuckCpuDataLine = -1;
    int stuckPpuDataLine = -1;
    int stuckDataValue = 0;
    int stuckCpuAddressLine = -1;
};

// The cartridge's time as the dumper's firmware spends it: the host's clock plus the time the
// firmware takes for each command block it runs (a command file runs in one go on the host).
class BusClock final : public Clock {
public:
    explicit BusClock(const Clock& base) : base_(base) {}
    int64_t nowMs() const override { return nowUs() / 1000; }
    int64_t nowUs() const override { return base_.nowUs() + spentUs_; }
    void spend(int64_t us) { spentUs_ += us; }

private:
    const Clock& base_;
    int64_t spentUs_ = 0;
};

class Dumper {
public:
    static constexpr uint32_t DATA_FILE_SIZE = 0x10000;    // PPU bus 0-$3FFF, CPU bus $4000-
    static constexpr uint32_t RESPONSE_FILE_SIZE = 0x8800; // key block at 0, device info at 0x8000
    static constexpr uint32_t KEY_BLOCK_SIZE = 16;
    static constexpr uint32_t DEVICE_INFO_OFFSET = 0x8000;
    // A 512-byte block over USB at about 1 MB/s; the bus cycles it carries take far less.
    static constexpr int64_t BLOCK_US = 500;

    // `cart` null: the slot is empty and both buses read 0xFF.
    Dumper(const Cartridge* cart, const Clock& clock, DumperSettings settings, TraceSink trace);

    // Runs the blocks in order; the first refused block ends the file. Returns the number of
    // blocks executed.
    size_t executeCommandFile(const uint8_t* data, size_t length);
    // False when the link refuses this command file (the --refuse-commands-after fault).
    bool acceptsCommandFile();

    size_t readData(uint64_t offset, uint8_t* out, size_t length);
    size_t readResponse(uint64_t offset, uint8_t* out, size_t length);

    // The cartridge in the slot, also when its contacts touch nothing (its battery keeps the
    // save); null for an empty slot.
    Board* board() { return board_ ? board_.get() : unreached_.get(); }
    bool oldAdapter() const { return oldAdapter_; }

private:
    // Empty string: executed; else the reason for refusing it.
    std::string executeBlock(const uint8_t* block, std::string& result);
    std::string flash(bool chr, uint16_t address, const uint8_t* payload, uint16_t count);
    void trace(const std::string& line) const;
    void writeDeviceInfo();
    bool dropsThisWrite();
    // What a read sees through the dirty contacts of the stuck-line faults.
    uint8_t stuckData(uint8_t value, int line) const;
    uint16_t cartridgeAddress(uint16_t address) const;

    BusClock clock_;
    std::unique_ptr<Board> board_; // null when nothing is reached
    std::unique_ptr<Board> unreached_;
    DumperSettings settings_;
    TraceSink trace_;
    std::array<uint8_t, RESPONSE_FILE_SIZE> response_{};
    std::mt19937_64 random_;
    bool oldAdapter_ = false;
    bool present_ = false;
    bool flashConfigured_ = false;
    uint64_t dataReads_ = 0;
    uint64_t commandFiles_ = 0;
    uint64_t dataWrites_ = 0;
    uint16_t flashConfig_[4] = {};
};

// "$8000", "$0555": the way the trace and the errors show bus addresses.
std::string hexAddress(uint32_t address);
