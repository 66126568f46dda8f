#include "image_compare.h"

#include <algorithm>
#include <cstring>

namespace {

size_t bankLength(size_t index, size_t length, size_t bank) {
    return std::min(bank, length - index * bank);
}

} // namespace

std::vector<size_t> differingBanks(const uint8_t* a, const uint8_t* b, size_t length, size_t bank) {
    std::vector<size_t> banks;
    for (size_t index = 0; bank != 0 && index * bank < length; ++index) {
        const size_t at = index * bank;
        if (std::memcmp(a + at, b + at, bankLength(index, length, bank)) != 0)
            banks.push_back(index);
    }
    return banks;
}

BankVote voteBanks(uint8_t* first, const uint8_t* second, const uint8_t* third, size_t length,
                   const std::vector<size_t>& banks, size_t bank) {
    BankVote vote;
    for (size_t index : banks) {
        const size_t at = index * bank;
        if (at >= length)
            continue;
        const size_t size = bankLength(index, length, bank);
        if (std::memcmp(first + at, third + at, size) == 0) {
            vote.recovered.push_back(index);
        } else if (std::memcmp(second + at, third + at, size) == 0) {
            std::memcpy(first + at, second + at, size);
            vote.recovered.push_back(index);
        } else {
            vote.failed.push_back(index);
        }
    }
    return vote;
}

int64_t firstDifference(const uint8_t* a, const uint8_t* b, size_t length) {
    const uint8_t* at = std::mismatch(a, a + length, b).first;
    return at == a + length ? -1 : int64_t(at - a);
}
