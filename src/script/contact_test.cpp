/*
 * Measures how steadily the cartridge reads by hashing each 256-byte block on every pass and
 * counting how often each CRC turns up. Passes add up in contents_ and reads_; the shares are
 * worked out afresh from those counts, and both the text line and the number of unstable blocks
 * build on the shares. PRG blocks come first in the index, CHR blocks after them.
 */
#include "contact_test.h"

#include "database.h"

#include <algorithm>

namespace {

constexpr size_t BLOCKS_PER_WINDOW = CONTACT_WINDOW / CONTACT_BLOCK;

char shareCharacter(double share) {
    if (share <= 0)
        return '.';
    // Rounds up to a tenth: 0.25 gives int(3.499), so '3', and 0.95 gives '#'. The floor of 1
    // below keeps a tiny share such as 0.00005 from showing as '0'.
    const int tenths = int(share * 10 + 0.999);
    return tenths >= 10 ? '#' : char('0' + std::max(1, tenths));
}

} // namespace

ContactTally::ContactTally(bool withChr)
    : withChr_(withChr), contents_(BLOCKS_PER_WINDOW * (withChr ? 2 : 1)) {}

void ContactTally::add(const uint8_t* prg, const uint8_t* chr) {
    ++reads_;
    // Without CHR, contents_ holds the PRG blocks alone, so `chr` is not touched.
    for (size_t block = 0; block < contents_.size(); ++block) {
        const uint8_t* bytes = block < BLOCKS_PER_WINDOW
                                   ? prg + block * CONTACT_BLOCK
                                   : chr + (block - BLOCKS_PER_WINDOW) * CONTACT_BLOCK;
        ++contents_[block][crc32(bytes, CONTACT_BLOCK)];
    }
}

std::vector<double> ContactTally::unstableShares() const {
    std::vector<double> shares;
    for (const auto& counts : contents_) {
        int commonest = 0;
        for (const auto& [crc, count] : counts)
            commonest = std::max(commonest, count);
        // Ten reads split 7, 2 and 1 give (10 - 7) / 10 = 0.3; no reads give 0 instead of a
        // division by zero.
        shares.push_back(reads_ == 0 ? 0.0 : double(reads_ - commonest) / reads_);
    }
    return shares;
}

std::string ContactTally::line() const {
    const std::vector<double> shares = unstableShares();
    std::string text = "PRG ";
    for (size_t block = 0; block < shares.size(); ++block) {
        if (block == BLOCKS_PER_WINDOW)
            text += " CHR ";
        text += shareCharacter(shares[block]);
    }
    return text;
}

size_t ContactTally::unstableBlocks() const {
    const std::vector<double> shares = unstableShares();
    return size_t(std::count_if(shares.begin(), shares.end(), [](double s) { return s > 0; }));
}

uint32_t ContactTally::blockAddress(size_t index) const {
    return index < BLOCKS_PER_WINDOW
               ? CONTACT_PRG_ADDRESS + uint32_t(index * CONTACT_BLOCK)
               : CONTACT_CHR_ADDRESS + uint32_t((index - BLOCKS_PER_WINDOW) * CONTACT_BLOCK);
}

const char* ContactTally::blockBus(size_t index) const {
    return index < BLOCKS_PER_WINDOW ? "CPU" : "PPU";
}
