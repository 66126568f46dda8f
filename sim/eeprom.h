#pragma once
// A serial EEPROM on a two-wire (I²C) bus, followed edge by edge: START and STOP, the device
// byte, acknowledges, sequential reads and page writes with the chip's write cycle. Its bytes
// live in the board's battery memory, in the order the game (and emulators) address them.

#include "flash_chip.h"

#include <cstdint>
#include <vector>

class SerialEeprom {
public:
    enum class Kind {
        C24C02, // 256 bytes; device byte 1010 000 R/W, then a word address; 8-byte pages
        X24C01  // 128 bytes; the first byte is the 7-bit address and R/W; 4-byte pages
    };
    static constexpr int64_t WRITE_CYCLE_MS = 5;

    SerialEeprom(Kind kind, std::vector<uint8_t>& memory, const Clock& clock);

    // The levels the master drives (true = high or released); the chip looks for edges.
    void setLines(bool scl, bool sda);
    // The chip's own SDA output: false while it pulls the line low.
    bool sdaOut() const { return out_; }
    // Back to waiting for a START (the memory and a running write cycle are kept).
    void reset();

private:
    enum class State { Idle, Device, Address, Receive, Send };

    void onStart();
    void onStop();
    void onRise(bool sda);
    void onFall();
    void byteReceived();
    bool busy() const;
    uint8_t readByte(uint8_t address) const;
    void writeByte(uint8_t address, uint8_t value);
    uint8_t pageMask() const { return kind_ == Kind::C24C02 ? 7 : 3; }
    uint8_t addressMask() const { return kind_ == Kind::C24C02 ? 0xFF : 0x7F; }

    Kind kind_;
    std::vector<uint8_t>& memory_;
    const Clock& clock_;
    bool scl_ = true, sda_ = true, out_ = true;
    State state_ = State::Idle;
    int bit_ = 0;       // bits of the current byte so far; 8 = the acknowledge clock
    uint8_t shift_ = 0; // byte being received or sent
    bool ackClock_ = false;
    bool masterAck_ = false;
    uint8_t address_ = 0;
    std::vector<std::pair<uint8_t, uint8_t>> page_; // bytes written since the address
    int64_t busyUntil_ = -1;
};
