#include "eeprom.h"

namespace {

uint8_t reverse(uint8_t value, int bits) {
    uint8_t out = 0;
    for (int i = 0; i < bits; ++i)
        out = uint8_t((out << 1) | ((value >> i) & 1));
    return out;
}

} // namespace

SerialEeprom::SerialEeprom(Kind kind, std::vector<uint8_t>& memory, const Clock& clock)
    : kind_(kind), memory_(memory), clock_(clock) {}

void SerialEeprom::reset() {
    state_ = State::Idle;
    out_ = true;
    bit_ = 0;
    page_.clear();
}

void SerialEeprom::setLines(bool scl, bool sda) {
    const bool line = sda && out_;
    if (scl == scl_) {
        const bool changed = line != sda_;
        sda_ = line;
        if (scl && changed) {
            if (line)
                onStop();
            else
                onStart();
        }
        return;
    }
    // A clock edge; a data change in the same write counts as made before it.
    sda_ = line;
    scl_ = scl;
    if (scl)
        onRise(line);
    else
        onFall();
}

void SerialEeprom::onStart() {
    page_.clear();
    state_ = State::Device;
    bit_ = 0;
    shift_ = 0;
    out_ = true;
}

void SerialEeprom::onStop() {
    if (!page_.empty()) {
        for (const auto& [address, value] : page_)
            writeByte(address, value);
        page_.clear();
        busyUntil_ = clock_.nowMs() + WRITE_CYCLE_MS;
    }
    state_ = State::Idle;
    out_ = true;
}

// Bits are counted on rising edges: bit_ is 8 after the eighth, 9 during the acknowledge clock.
void SerialEeprom::onRise(bool sda) {
    if (state_ == State::Idle)
        return;
    if (bit_ < 8) {
        if (state_ != State::Send)
            shift_ = uint8_t((shift_ << 1) | (sda ? 1 : 0));
        ++bit_;
    } else if (bit_ == 8) {
        if (state_ == State::Send)
            masterAck_ = !sda;
        bit_ = 9;
    }
}

void SerialEeprom::onFall() {
    if (state_ == State::Idle)
        return;
    if (bit_ < 8) {
        if (state_ == State::Send)
            out_ = (shift_ >> (7 - bit_)) & 1;
        return;
    }
    if (bit_ == 8) { // the byte is complete; the acknowledge clock comes next
        if (state_ == State::Send)
            out_ = true;
        else
            byteReceived();
        return;
    }
    // The end of the acknowledge clock.
    bit_ = 0;
    out_ = true;
    if (state_ == State::Send) {
        if (!ackClock_ && !masterAck_) {
            state_ = State::Idle; // no acknowledge: the master wants no more
            return;
        }
        if (!ackClock_)
            address_ = uint8_t((address_ + 1) & addressMask());
        ackClock_ = false;
        shift_ = readByte(address_);
        out_ = (shift_ >> 7) & 1;
    }
}

// After the eighth bit: acknowledge (pull SDA low for the ninth clock) or drop off the bus.
void SerialEeprom::byteReceived() {
    switch (state_) {
    case State::Device: {
        bool read;
        if (kind_ == Kind::C24C02) {
            if ((shift_ & 0xFE) != 0xA0 || busy()) {
                state_ = State::Idle;
                return;
            }
            read = shift_ & 1;
            state_ = read ? State::Send : State::Address;
        } else {
            if (busy()) {
                state_ = State::Idle;
                return;
            }
            address_ = shift_ >> 1;
            read = shift_ & 1;
            state_ = read ? State::Send : State::Receive;
        }
        ackClock_ = read; // the first byte goes out after this acknowledge, not after the master's
        break;
    }
    case State::Address:
        address_ = shift_ & addressMask();
        state_ = State::Receive;
        break;
    case State::Receive:
        page_.emplace_back(address_, shift_);
        address_ = uint8_t((address_ & ~pageMask()) | ((address_ + 1) & pageMask()));
        break;
    default:
        return;
    }
    out_ = false;
}

bool SerialEeprom::busy() const {
    return clock_.nowMs() < busyUntil_;
}

// The X24C01 takes address and data most significant bit first, while Bandai's code sends
// them least significant bit first: the game's byte a lives at the chip's address rev7(a),
// bit-reversed. The battery memory keeps the game's view.
uint8_t SerialEeprom::readByte(uint8_t address) const {
    if (memory_.empty())
        return 0xFF;
    if (kind_ == Kind::X24C01)
        return reverse(memory_[reverse(address, 7) % memory_.size()], 8);
    return memory_[address % memory_.size()];
}

void SerialEeprom::writeByte(uint8_t address, uint8_t value) {
    if (memory_.empty())
        return;
    if (kind_ == Kind::X24C01)
        memory_[reverse(address, 7) % memory_.size()] = reverse(value, 8);
    else
        memory_[address % memory_.size()] = value;
}
