// The check value of command blocks and the flash payload cipher.
#include <cstring>
#include <string>

#include "check.h"
#include "command_block.h"
#include "flash_cipher.h"

// Pins the command-block check and the flash cipher to known results. The CRC is compared with a
// fixed vector and with a slow bitwise loop, then sealed blocks are compared with recorded check
// bytes and damaged one bit at a time. The cipher is run in two ways: through setFlashKey and
// encipherGroups, whose result FlashCipher must be able to reverse, and through a local Blowfish
// object with its own key. In both, the key has to be set before data goes through.
TEST_CASE("CRC-16/XMODEM of the check string") {
    const char* text = "123456789";
    CHECK_EQ(crc16Xmodem(reinterpret_cast<const uint8_t*>(text), 9), 0x31C3);
    CHECK_EQ(crc16Xmodem(nullptr, 0), 0);
}

TEST_CASE("CRC-16/XMODEM agrees with the bit-by-bit definition at every length and offset") {
    uint8_t data[64];
    // The fixed seed gives the same bytes on each run, so a failing row can be repeated. Bits 16
    // to 23 are taken because the low bits of such a generator repeat after few steps.
    uint32_t seed = 12345;
    for (uint8_t& b : data) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<uint8_t>(seed >> 16);
    }
    for (size_t start = 0; start < 8; ++start)
        for (size_t length = 0; start + length <= sizeof data; ++length) {
            uint32_t crc = 0;
            for (size_t i = start; i < start + length; ++i) {
                // The byte enters at the top of a 16-bit register held in 32 bits, so each shift
                // is masked: 0x8000 becomes 0x10000, then 0x11021 after the XOR, and 0x1021 after
                // the mask.
                crc ^= uint32_t(data[i]) << 8;
                for (int bit = 0; bit < 8; ++bit)
                    crc = (crc & 0x8000) ? ((crc << 1) ^ 0x1021) & 0xFFFF : (crc << 1) & 0xFFFF;
            }
            CHECK_ROW(std::to_string(start) + "+" + std::to_string(length),
                      crc16Xmodem(data + start, length) == crc);
        }
}

TEST_CASE("sealed blocks end in the known check values") {
    struct Row {
        const char* name;
        uint8_t b1, b2, b3, b12;
        uint8_t high, low;
    };
    const Row rows[] = {
        {"key request", 0xF0, 0x04, 0, 0, 0x54, 0x36},
        {"all zero", 0x00, 0x00, 0, 0, 0x0A, 0xCA},
        {"init, old adapter off", 0x0E, 0x01, 0, 0, 0xEE, 0x21},
        {"init, old adapter on", 0x0E, 0x01, 1, 1, 0x64, 0x31},
    };
    for (const Row& row : rows) {
        uint8_t block[COMMAND_BLOCK_SIZE] = {};
        block[1] = row.b1;
        block[2] = row.b2;
        block[3] = row.b3;
        block[12] = row.b12;
        sealCommandBlock(block);
        CHECK_ROW(row.name, block[0] == COMMAND_MARKER);
        CHECK_ROW(row.name, block[510] == row.high && block[511] == row.low);
        CHECK_ROW(row.name, commandBlockSealed(block));
    }
}

TEST_CASE("a changed byte, a wrong marker or a wrong check breaks the seal") {
    uint8_t block[COMMAND_BLOCK_SIZE] = {};
    block[1] = 0x0E;
    sealCommandBlock(block);
    // Index 0 is the marker, 7 and 509 lie in the body, with 509 the last byte before the check,
    // and 510 and 511 are the check itself.
    for (size_t at : {size_t(0), size_t(7), size_t(509), size_t(510), size_t(511)}) {
        uint8_t copy[COMMAND_BLOCK_SIZE];
        std::memcpy(copy, block, sizeof copy);
        copy[at] ^= 0x01;
        CHECK_ROW(std::to_string(at), !commandBlockSealed(copy));
    }
}

namespace {

uint64_t fromHex(const char* hex) {
    return std::stoull(hex, nullptr, 16);
}

void bigEndianBytes(uint64_t value, uint8_t* out) {
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<uint8_t>(value >> (56 - 8 * i));
}

// Published vectors are big-endian per half; encipherGroups loads each half little-endian.
void swapHalves(uint8_t* group) {
    // Reversing the bytes of a half twice restores it, so the same helper converts to and from the
    // published order.
    std::swap(group[0], group[3]);
    std::swap(group[1], group[2]);
    std::swap(group[4], group[7]);
    std::swap(group[5], group[6]);
}

} // namespace

TEST_CASE("Blowfish matches published vectors in the byte order of encipherGroups") {
    struct Row {
        const char *key, *plain, *cipher;
    };
    const Row rows[] = {
        {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
        {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
        {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
        {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
        {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    };
    for (const Row& row : rows) {
        uint8_t key[8], group[16], expected[8];
        bigEndianBytes(fromHex(row.key), key);
        bigEndianBytes(fromHex(row.plain), group);
        bigEndianBytes(fromHex(row.cipher), expected);
        swapHalves(group);
        // Length 13 is one group of 8 plus 5 bytes over. Bytes 8 and 12 are the first and last of
        // that remainder.
        std::memset(group + 8, 0xA5, 8);
        group[8] = 0x11; // a trailing partial group stays as it is
        setFlashKey(key);
        encipherGroups(group, 13);
        swapHalves(group);
        CHECK_ROW(row.key, std::memcmp(group, expected, 8) == 0);
        CHECK_ROW(row.key, group[8] == 0x11 && group[12] == 0xA5);

        swapHalves(group);
        FlashCipher.decipherGroups(group, 8);
        swapHalves(group);
        uint8_t plain[8];
        bigEndianBytes(fromHex(row.plain), plain);
        CHECK_ROW(row.key, std::memcmp(group, plain, 8) == 0);
    }
}

TEST_CASE("whole groups are enciphered in place, each on its own") {
    uint8_t key[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    Blowfish cipher;
    cipher.setKey(key, sizeof key);
    uint8_t data[16] = {};
    cipher.encipherGroups(data, 16);
    // Equal plain groups must give equal cipher groups; chaining one group into the next would
    // make them differ.
    CHECK(std::memcmp(data, data + 8, 8) == 0);
    uint32_t l = 0, r = 0;
    cipher.encrypt(l, r);
    // The cast before the shift by 24 matters: a byte of 0x80 or more would not fit a signed int
    // there.
    CHECK_EQ(uint32_t(data[0] | data[1] << 8 | data[2] << 16 | uint32_t(data[3]) << 24), l);
}

CHECK_MAIN
