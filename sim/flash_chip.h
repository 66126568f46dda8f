#pragma once
// A JEDEC-style flash chip (29F0x0 / 39SF0x0 family) over a board's PRG or CHR memory.

#include <cstdint>
#include <vector>

// Milliseconds on a clock the tests can drive by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t nowMs() const = 0;
};

class SteadyClock final : public Clock {
public:
    int64_t nowMs() const override;
};

struct EraseTiming {
    int64_t eraseMs = 2000;
    bool stuck = false; // the erase never finishes
};

class FlashChip {
public:
    FlashChip(std::vector<uint8_t>& memory, const Clock& clock, EraseTiming timing);

    // Chip addresses wrap at the memory size.
    uint8_t read(uint32_t address);
    void write(uint32_t address, uint8_t value);
    // Back to read mode; an erase that runs goes on (the chip has no reset line on the cartridge).
    void resetCommandState() { state_ = State::Read; }
    bool erasing() const;

    // Chip addresses of the two command cycles (low 11 bits).
    static constexpr uint32_t COMMAND_MASK = 0x7FF;
    static constexpr uint32_t COMMAND_ADDRESS_1 = 0x555;
    static constexpr uint32_t COMMAND_ADDRESS_2 = 0x2AA;

private:
    enum class State { Read, Unlock1, Unlock2, Program, EraseSetup, EraseUnlock1, EraseUnlock2 };

    std::vector<uint8_t>& memory_;
    const Clock& clock_;
    EraseTiming timing_;
    State state_ = State::Read;
    bool eraseRunning_ = false;
    int64_t eraseEndsMs_ = 0;
    bool toggle_ = false;
};
