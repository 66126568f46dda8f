#pragma once
// JEDEC-style flash chips (29F0x0 and SST39SF0x0 families) over a board's PRG or CHR memory.

#include <cstdint>
#include <vector>

// Time on a clock the tests can drive by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t nowMs() const = 0;
    virtual int64_t nowUs() const { return nowMs() * 1000; }
};

class SteadyClock final : public Clock {
public:
    int64_t nowMs() const override { return nowUs() / 1000; }
    int64_t nowUs() const override;
};

struct EraseTiming {
    int64_t eraseMs = 2000;
    bool stuck = false; // the erase never finishes
};

// What tells one chip family from another on the bus.
struct FlashType {
    const char* name;
    uint32_t commandMask; // chip address lines decoded in command cycles
    uint32_t address1, address2;
    uint32_t sectorSize;
    uint8_t manufacturer, device;
    int64_t programUs;     // busy after a byte program
    int64_t sectorEraseUs; // 0: the slot's erase time
    int64_t chipEraseUs;   // 0: the slot's erase time
};

// Am29F040 class: A10-A0 decoded, 64 KiB sectors, programs at once.
FlashType amdFlash();
// SST39SF010A / 020A / 040 by size (a smaller memory answers as the 010A): A14-A0 decoded,
// 4 KiB sectors, data-sheet times.
FlashType sstFlash(uint32_t memorySize);

class FlashChip {
public:
    FlashChip(std::vector<uint8_t>& memory, const Clock& clock, EraseTiming timing);
    FlashChip(std::vector<uint8_t>& memory, const Clock& clock, EraseTiming timing, FlashType type);

    // Chip addresses wrap at the memory size.
    uint8_t read(uint32_t address);
    void write(uint32_t address, uint8_t value);
    // Back to read mode; an erase that runs goes on (the chip has no reset line on the cartridge).
    void resetCommandState() {
        state_ = State::Read;
        idMode_ = false;
    }
    bool erasing() const;
    // Busy with an erase or a program.
    bool busy() const;
    bool inIdMode() const { return idMode_; }
    const FlashType& type() const { return type_; }

    // Chip addresses of the two command cycles of the 29F family (low 11 bits).
    static constexpr uint32_t COMMAND_MASK = 0x7FF;
    static constexpr uint32_t COMMAND_ADDRESS_1 = 0x555;
    static constexpr uint32_t COMMAND_ADDRESS_2 = 0x2AA;

private:
    enum class State { Read, Unlock1, Unlock2, Program, EraseSetup, EraseUnlock1, EraseUnlock2 };
    enum class Busy { None, Program, Erase };

    void startBusy(Busy kind, int64_t us, uint8_t value);

    std::vector<uint8_t>& memory_;
    const Clock& clock_;
    EraseTiming timing_;
    FlashType type_;
    State state_ = State::Read;
    bool idMode_ = false;
    Busy busy_ = Busy::None;
    int64_t busyEndsUs_ = 0;
    uint8_t programmed_ = 0; // the byte a running program writes (Data# polling)
    bool toggle_ = false;
};
