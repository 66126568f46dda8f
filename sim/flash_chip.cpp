/*
 * Answers bus reads and writes of a parallel flash chip over a byte vector that belongs to the
 * board, so programmed and erased bytes land directly in the board's memory. Writes step through a
 * state machine of unlock cycles that ends in a program, an erase or the ID mode. A program or
 * erase changes the memory at once and then keeps the chip busy until a time on the clock. Until
 * then reads return status bits and writes are lost. The two factory functions supply the command
 * addresses, identity bytes and times that let one state machine serve both families.
 */
#include "flash_chip.h"

#include <algorithm>
#include <chrono>

int64_t SteadyClock::nowUs() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

FlashType amdFlash() {
    return {"Am29F040",
            FlashChip::COMMAND_MASK,
            FlashChip::COMMAND_ADDRESS_1,
            FlashChip::COMMAND_ADDRESS_2,
            64 * 1024,
            0x01,
            0xA4,
            0,
            0,
            0};
}

FlashType sstFlash(uint32_t memorySize) {
    // The limits are exclusive: 256 KiB is not above 256 * 1024 but is above 128 * 1024, so it
    // answers as 0xB6, while 512 KiB answers as 0xB7.
    const uint8_t device = memorySize > 256 * 1024 ? 0xB7 : memorySize > 128 * 1024 ? 0xB6 : 0xB5;
    const char* name = device == 0xB7   ? "SST39SF040"
                       : device == 0xB6 ? "SST39SF020A"
                                        : "SST39SF010A";
    return {name, 0x7FFF, 0x5555, 0x2AAA, 4 * 1024, 0xBF, device, 20, 18000, 70000};
}

FlashChip::FlashChip(std::vector<uint8_t>& memory, const Clock& clock, EraseTiming timing)
    : FlashChip(memory, clock, timing, amdFlash()) {}

FlashChip::FlashChip(std::vector<uint8_t>& memory, const Clock& clock, EraseTiming timing,
                     FlashType type)
    : memory_(memory), clock_(clock), timing_(timing), type_(type) {}

bool FlashChip::busy() const {
    if (busy_ == Busy::None)
        return false;
    // A stuck erase ignores the clock and never ends; a byte program still ends at its time, even
    // with that setting.
    return (busy_ == Busy::Erase && timing_.stuck) || clock_.nowUs() < busyEndsUs_;
}

bool FlashChip::erasing() const {
    return busy_ == Busy::Erase && busy();
}

void FlashChip::startBusy(Busy kind, int64_t us, uint8_t value) {
    busy_ = kind;
    busyEndsUs_ = clock_.nowUs() + us;
    programmed_ = value;
}

uint8_t FlashChip::read(uint32_t address) {
    if (memory_.empty())
        return 0xFF;
    if (busy()) {
        // DQ7 reads the complement of the data being written (0 for an erase), DQ6 toggles on
        // every read, DQ3 is set while an erase runs: never the final byte, so a poll for it
        // waits for the end.
        toggle_ = !toggle_;
        const uint8_t toggle = toggle_ ? 0x40 : 0x00;
        if (busy_ == Busy::Erase)
            return uint8_t(0x08 | toggle);
        // While 0x85 is being programmed, reads alternate between 0x45 and 0x05: bit 7 is the
        // inverse of the data and bit 6 flips each time.
        return uint8_t((~programmed_ & 0x80) | toggle | (programmed_ & 0x3F));
    }
    busy_ = Busy::None;
    if (idMode_)
        return (address & 1) ? type_.device : type_.manufacturer;
    return memory_[address % memory_.size()];
}

void FlashChip::write(uint32_t address, uint8_t value) {
    if (memory_.empty() || busy())
        return;
    busy_ = Busy::None;
    const uint32_t command = address & type_.commandMask;
    const bool at1 = command == type_.address1;
    const bool at2 = command == type_.address2;
    // Reset works from any step of a sequence but the program's data cycle, and leaves the ID
    // mode.
    if (value == 0xF0 && state_ != State::Program) {
        state_ = State::Read;
        idMode_ = false;
        return;
    }
    // A cycle that does not fit the sequence falls back to Read, so a broken unlock must start
    // again from its first write.
    State next = State::Read;
    switch (state_) {
    case State::Read:
        if (at1 && value == 0xAA)
            next = State::Unlock1;
        break;
    case State::Unlock1:
        if (at2 && value == 0x55)
            next = State::Unlock2;
        break;
    case State::Unlock2:
        if (at1 && value == 0xA0)
            next = State::Program;
        else if (at1 && value == 0x80)
            next = State::EraseSetup;
        else if (at1 && value == 0x90)
            idMode_ = true;
        break;
    case State::Program:
        // A cell holding 0xF0 that is programmed with 0x3C ends as 0x30; only an erase brings bits
        // back to 1.
        memory_[address % memory_.size()] &= value; // programming only clears bits
        startBusy(Busy::Program, type_.programUs, value);
        break;
    case State::EraseSetup:
        if (at1 && value == 0xAA)
            next = State::EraseUnlock1;
        break;
    case State::EraseUnlock1:
        if (at2 && value == 0x55)
            next = State::EraseUnlock2;
        break;
    case State::EraseUnlock2:
        if (at1 && value == 0x10) {
            std::fill(memory_.begin(), memory_.end(), 0xFF);
            startBusy(Busy::Erase, type_.chipEraseUs ? type_.chipEraseUs : timing_.eraseMs * 1000,
                      0xFF);
        } else if (value == 0x30) {
            const uint32_t size = std::min<uint32_t>(type_.sectorSize, uint32_t(memory_.size()));
            // Rounds down to the start of the sector: with 4 KiB sectors, address 0x5A30 erases
            // 0x5000 to 0x5FFF. A memory smaller than one sector is erased whole.
            const uint32_t start = (address % memory_.size()) / size * size;
            std::fill(memory_.begin() + start, memory_.begin() + start + size, 0xFF);
            startBusy(Busy::Erase,
                      type_.sectorEraseUs ? type_.sectorEraseUs : timing_.eraseMs * 1000, 0xFF);
        }
        break;
    }
    state_ = next;
}
