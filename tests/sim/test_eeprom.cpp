// The serial EEPROM model driven line by line, as a board's register writes drive it.

#include "check.h"
#include "sim_fixtures.h"

#include "eeprom.h"

#include <string>
#include <vector>

namespace {

// A bit-banging master: every call is one change of the lines.
class Master {
public:
    // Both lines high is the idle state of the bus, so the first start() begins from a defined
    // level.
    Master(SerialEeprom& chip) : chip_(chip) { chip_.setLines(true, true); }

    // SDA falling while SCL is high marks START. Raising both lines first lets the same call make
    // a repeated START after a byte, and SCL ends low so that the next bit may change SDA.
    void start() { lines(true, true), lines(true, false), lines(false, false); }
    // SDA goes low while SCL is low, so its rise with SCL high is the edge that marks STOP.
    void stop() { lines(false, false), lines(true, false), lines(true, true); }
    // SDA takes its new value while SCL is low. A change with SCL high would be a START or STOP
    // instead of data.
    void bit(bool b) { lines(false, b), lines(true, b), lines(false, b); }
    bool readBit() {
        // The master lets SDA go high so the chip can pull it low, and samples while SCL is high.
        lines(false, true), lines(true, true);
        const bool b = chip_.sdaOut();
        lines(false, true);
        return b;
    }
    // Sends eight bits and returns whether the chip acknowledged.
    bool send(uint8_t value, bool lsbFirst = false) {
        for (int i = 0; i < 8; ++i)
            bit((value >> (lsbFirst ? i : 7 - i)) & 1);
        // The ninth clock carries the acknowledge, which is active low: a 0 read here returns
        // true.
        return !readBit();
    }
    uint8_t receive(bool more, bool lsbFirst = false) {
        uint8_t value = 0;
        for (int i = 0; i < 8; ++i)
            value = lsbFirst ? uint8_t(value | (readBit() << i)) : uint8_t(value << 1 | readBit());
        // A low bit asks for another byte. A high one after the last byte makes the chip let go of
        // SDA, so the master can form a STOP.
        bit(!more);
        return value;
    }

private:
    void lines(bool scl, bool sda) { chip_.setLines(scl, sda); }
    SerialEeprom& chip_;
};

std::vector<uint8_t> pattern(size_t size) {
    std::vector<uint8_t> bytes(size);
    // 37 is odd, so 256 successive values are all different and a byte from a wrong address shows
    // up.
    for (size_t i = 0; i < size; ++i)
        bytes[i] = uint8_t(i * 37 + 11);
    return bytes;
}

// A 24C02 sequential read from `address` of `count` bytes; empty when a byte is not acknowledged.
std::vector<uint8_t> read24(Master& m, uint8_t address, int count) {
    // The write header only loads the chip's address counter. The repeated START then turns to
    // reading (0xA1) without a STOP between.
    m.start();
    if (!m.send(0xA0) || !m.send(address))
        return {};
    m.start();
    if (!m.send(0xA1))
        return {};
    std::vector<uint8_t> bytes;
    for (int i = 0; i < count; ++i)
        bytes.push_back(m.receive(i + 1 < count));
    m.stop();
    return bytes;
}

struct WriteCase {
    const char* name;
    uint8_t address;
    std::vector<uint8_t> data;
    bool stop;                // end with STOP (a START instead aborts the write)
    std::vector<int> changed; // addresses that take data[i] (-1: none), in order
};

} // namespace

TEST_CASE("24C02: a sequential read returns every byte in address order") {
    FakeClock clock;
    std::vector<uint8_t> memory = pattern(256);
    SerialEeprom chip(SerialEeprom::Kind::C24C02, memory, clock);
    Master m(chip);
    CHECK(read24(m, 0x00, 256) == memory);
    // The address counter wraps at 256: 0xFE, 0xFF, then 0x00.
    CHECK(read24(m, 0xFE, 3) == (std::vector<uint8_t>{memory[0xFE], memory[0xFF], memory[0]}));
}

TEST_CASE("24C02: only device address 1010 000 is acknowledged") {
    FakeClock clock;
    std::vector<uint8_t> memory = pattern(256);
    SerialEeprom chip(SerialEeprom::Kind::C24C02, memory, clock);
    Master m(chip);
    // 0xA2 differs from 0xA0 in a single address bit, and 0x50 is the same address without the
    // shift for the read/write bit.
    for (uint8_t device : {0xA2, 0x50, 0x00, 0xB0}) {
        m.start();
        CHECK(!m.send(device));
        m.stop();
    }
    m.start();
    CHECK(m.send(0xA0));
    m.stop();
}

TEST_CASE("24C02: page writes take effect at STOP and wrap inside their 8-byte page") {
    // clang-format off
    const std::vector<WriteCase> cases = {
        {"one byte", 0x10, {0x5A}, true, {0x10}},
        {"three bytes", 0x21, {1, 2, 3}, true, {0x21, 0x22, 0x23}},
        {"past the page end", 0x06, {7, 8, 9}, true, {0x06, 0x07, 0x00}},
        {"a START instead of STOP", 0x30, {4, 5}, false, {-1, -1}},
    };
    // clang-format on
    for (const WriteCase& c : cases) {
        FakeClock clock;
        std::vector<uint8_t> memory = pattern(256);
        // A copy, because the chip writes into `memory` itself.
        const std::vector<uint8_t> before = memory;
        SerialEeprom chip(SerialEeprom::Kind::C24C02, memory, clock);
        Master m(chip);
        m.start();
        CHECK(m.send(0xA0) && m.send(c.address));
        for (uint8_t b : c.data)
            CHECK(m.send(b));
        CHECK(memory == before); // nothing before the end of the transaction
        if (c.stop) {
            m.stop();
        } else {
            // The START drops the bytes received so far, and the STOP after it must not commit
            // them either.
            m.start();
            m.stop();
        }
        // Three bytes from 0x06 land at 0x06, 0x07 and 0x00, not 0x08: only the low three address
        // bits count up.
        std::vector<uint8_t> expected = before;
        for (size_t i = 0; i < c.data.size(); ++i)
            if (c.changed[i] >= 0)
                expected[size_t(c.changed[i])] = c.data[i];
        if (!check::report(memory == expected, __FILE__, __LINE__, c.name))
            return;
    }
}

TEST_CASE("24C02: no acknowledge during the write cycle") {
    FakeClock clock;
    std::vector<uint8_t> memory = pattern(256);
    SerialEeprom chip(SerialEeprom::Kind::C24C02, memory, clock);
    Master m(chip);
    m.start();
    CHECK(m.send(0xA0) && m.send(0x40) && m.send(0x99));
    m.stop();
    m.start();
    // The clock has not moved since the STOP, so the write is still under way and even the right
    // address gets no answer.
    CHECK(!m.send(0xA0));
    m.stop();
    clock.now += SerialEeprom::WRITE_CYCLE_MS;
    CHECK(read24(m, 0x40, 1) == std::vector<uint8_t>{0x99});
}

TEST_CASE("X24C01: address and data least significant bit first give the game's order") {
    FakeClock clock;
    std::vector<uint8_t> memory = pattern(128);
    SerialEeprom chip(SerialEeprom::Kind::X24C01, memory, clock);
    Master m(chip);
    // There is no device byte here: the first byte holds seven address bits and the read flag.
    // Sent least significant bit first, bit 7 goes out last, where the chip expects the flag.
    for (uint8_t address : {0x00, 0x01, 0x2A, 0x7F}) {
        m.start();
        CHECK(m.send(uint8_t(address | 0x80), true));
        CHECK_EQ(int(m.receive(false, true)), int(memory[address]));
        m.stop();
    }
    m.start();
    CHECK(m.send(0x05, true) && m.send(0xC3, true));
    m.stop();
    CHECK_EQ(int(memory[0x05]), 0xC3);
    // Most significant bit first, the chip sees another address and a reversed byte.
    clock.now += SerialEeprom::WRITE_CYCLE_MS;
    m.start();
    // 0x0B goes out as 0000101 and then the read flag. Taken least significant bit first, those
    // seven bits are address 0x50.
    CHECK(m.send(uint8_t(0x05 << 1 | 1)));
    uint8_t reversed = 0;
    // Bit 0 of the stored byte ends up as bit 7: 0x9B at 0x50 is expected as 0xD9.
    for (int i = 0; i < 8; ++i)
        reversed = uint8_t(reversed << 1 | ((memory[0x50] >> i) & 1));
    CHECK_EQ(int(m.receive(false)), int(reversed));
    m.stop();
}

CHECK_MAIN
