/*
 * Encrypts flash payloads in place with Blowfish. Keying starts from fresh copies of the initial
 * tables, mixes the key into them, and leaves a schedule in p_ and s_ that both directions then
 * read without changing. The free functions at the end work on the one shared FlashCipher, so
 * setFlashKey has to run before encipherGroups, and a later key replaces the earlier one for every
 * caller.
 */
#include "flash_cipher.h"

#include <cstring>

namespace {
#include "blowfish_tables.inc"

uint32_t loadLittle(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void storeLittle(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

} // namespace

Blowfish FlashCipher;

Blowfish::Blowfish() {
    std::memcpy(p_, BLOWFISH_INIT_P, sizeof p_);
    std::memcpy(s_, BLOWFISH_INIT_S, sizeof s_);
}

uint32_t Blowfish::f(uint32_t x) const {
    const uint32_t h = s_[0][x >> 24] + s_[1][(x >> 16) & 0xFF];
    return (h ^ s_[2][(x >> 8) & 0xFF]) + s_[3][x & 0xFF];
}

void Blowfish::encrypt(uint32_t& left, uint32_t& right) const {
    uint32_t l = left, r = right;
    // Two rounds per pass with the halves trading roles, so nothing is swapped inside the loop;
    // the crossed assignment at the end makes up for it.
    for (int i = 0; i < 16; i += 2) {
        l ^= p_[i];
        r ^= f(l);
        r ^= p_[i + 1];
        l ^= f(r);
    }
    l ^= p_[16];
    r ^= p_[17];
    left = r;
    right = l;
}

void Blowfish::decrypt(uint32_t& left, uint32_t& right) const {
    uint32_t l = left, r = right;
    for (int i = 16; i > 0; i -= 2) {
        l ^= p_[i + 1];
        r ^= f(l);
        r ^= p_[i];
        l ^= f(r);
    }
    l ^= p_[1];
    r ^= p_[0];
    left = r;
    right = l;
}

void Blowfish::setKey(const uint8_t* key, size_t length) {
    std::memcpy(p_, BLOWFISH_INIT_P, sizeof p_);
    std::memcpy(s_, BLOWFISH_INIT_S, sizeof s_);
    // The tables are already reset here, so an empty key drops the previous one; going on would
    // divide by zero in the modulo below.
    if (key == nullptr || length == 0)
        return;
    if (length > 56)
        length = 56;
    size_t k = 0;
    for (uint32_t& word : p_) {
        uint32_t data = 0;
        for (int i = 0; i < 4; ++i) {
            // The key repeats over all 18 words, high byte first: with 8 bytes, p_[0] takes bytes
            // 0-3, p_[1] bytes 4-7 and p_[2] starts again at byte 0.
            data = (data << 8) | key[k];
            k = (k + 1) % length;
        }
        word ^= data;
    }
    // l and r run on from p_ into s_, and each call already uses the entries replaced before it,
    // so the order of both loops is part of the result.
    uint32_t l = 0, r = 0;
    for (int i = 0; i < 18; i += 2) {
        encrypt(l, r);
        p_[i] = l;
        p_[i + 1] = r;
    }
    for (auto& box : s_) {
        for (int i = 0; i < 256; i += 2) {
            encrypt(l, r);
            box[i] = l;
            box[i + 1] = r;
        }
    }
}

void Blowfish::encipherGroups(uint8_t* data, uint32_t length) const {
    for (uint32_t at = 0; at + 8 <= length; at += 8) {
        uint32_t l = loadLittle(data + at), r = loadLittle(data + at + 4);
        encrypt(l, r);
        storeLittle(data + at, l);
        storeLittle(data + at + 4, r);
    }
}

void Blowfish::decipherGroups(uint8_t* data, uint32_t length) const {
    for (uint32_t at = 0; at + 8 <= length; at += 8) {
        uint32_t l = loadLittle(data + at), r = loadLittle(data + at + 4);
        decrypt(l, r);
        storeLittle(data + at, l);
        storeLittle(data + at + 4, r);
    }
}

void setFlashKey(const uint8_t* key) {
    FlashCipher.setKey(key, 8);
}

void encipherGroups(uint8_t* data, uint32_t length) {
    FlashCipher.encipherGroups(data, length);
}
