#include "flash_chip.h"

#include <algorithm>
#include <chrono>

int64_t SteadyClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

FlashChip::FlashChip(std::vector<uint8_t>& memory, const Clock& clock, EraseTiming timing)
    : memory_(memory), clock_(clock), timing_(timing) {}

bool FlashChip::erasing() const {
    return eraseRunning_ && (timing_.stuck || clock_.nowMs() < eraseEndsMs_);
}

uint8_t FlashChip::read(uint32_t address) {
    if (memory_.empty())
        return 0xFF;
    if (erasing()) {
        // DQ7 reads the complement of the erased state (0), DQ6 toggles on every read, DQ3 is
        // set while the erase runs: never 0xFF, so a poll for 0xFF waits for the end.
        toggle_ = !toggle_;
        return toggle_ ? 0x48 : 0x08;
    }
    eraseRunning_ = false;
    return memory_[address % memory_.size()];
}

void FlashChip::write(uint32_t address, uint8_t value) {
    if (memory_.empty() || erasing())
        return;
    const uint32_t command = address & COMMAND_MASK;
    const bool at1 = command == COMMAND_ADDRESS_1;
    const bool at2 = command == COMMAND_ADDRESS_2;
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
        break;
    case State::Program:
        memory_[address % memory_.size()] &= value; // programming only clears bits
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
            eraseRunning_ = true;
            eraseEndsMs_ = clock_.nowMs() + timing_.eraseMs;
        }
        break;
    }
    state_ = next;
}
