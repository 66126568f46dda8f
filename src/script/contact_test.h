#pragma once
// The contact test: the same windows of the cartridge read again and again, and how stable each
// 256-byte block of them is. Qt-free.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

constexpr uint32_t CONTACT_PRG_ADDRESS = 0xE000; // the window every board shows after power-on
constexpr uint32_t CONTACT_CHR_ADDRESS = 0x0000;
constexpr size_t CONTACT_WINDOW = 0x2000;
constexpr size_t CONTACT_BLOCK = 256;

class ContactTally {
public:
    // `withChr`: the PPU window is read too.
    explicit ContactTally(bool withChr);

    void add(const uint8_t* prg, const uint8_t* chr);
    int reads() const { return reads_; }
    bool withChr() const { return withChr_; }

    // For each block (PRG first), the share of reads that differ from its commonest content.
    std::vector<double> unstableShares() const;
    // One character per block: '.' every read alike, '1'-'9' up to 10 %-90 % of reads differ,
    // '#' more than that. "PRG ........ CHR ........".
    std::string line() const;
    size_t unstableBlocks() const;
    // The CPU or PPU address of block `index` and its bus's name.
    uint32_t blockAddress(size_t index) const;
    const char* blockBus(size_t index) const;

private:
    bool withChr_;
    int reads_ = 0;
    // Per block, the count of reads of each content (by its CRC-32).
    std::vector<std::map<uint32_t, int>> contents_;
};
