#pragma once
// Blowfish (16 rounds, standard pi tables and key schedule) for flash payloads.
// Groups are loaded as two little-endian 32-bit halves: bytes 0-3 left, 4-7 right.

#include <cstddef>
#include <cstdint>

class Blowfish {
public:
    Blowfish();
    void setKey(const uint8_t* key, size_t length); // 1 to 56 bytes
    void encrypt(uint32_t& left, uint32_t& right) const;
    void decrypt(uint32_t& left, uint32_t& right) const;
    // In place, every whole 8-byte group; a trailing partial group is left alone.
    void encipherGroups(uint8_t* data, uint32_t length) const;
    void decipherGroups(uint8_t* data, uint32_t length) const;

private:
    uint32_t f(uint32_t x) const;
    uint32_t p_[18];
    uint32_t s_[4][256];
};

// The process-wide cipher of the flash primitives; keyed once per flash operation.
extern Blowfish FlashCipher;

// Keys FlashCipher with the first 8 bytes of the dumper's key block.
void setFlashKey(const uint8_t* key);
void encipherGroups(uint8_t* data, uint32_t length);
