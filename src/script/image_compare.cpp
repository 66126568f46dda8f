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

bool phasesApart(unsigned a, unsigned b) {
    unsigned distance = (a > b ? a - b : b - a) % READ_PHASE_CYCLE;
    unsigned cycle = READ_PHASE_CYCLE;
    while (distance != 0) { // gcd(distance, cycle)
        const unsigned rest = cycle % distance;
        cycle = distance;
        distance = rest;
    }
    return cycle == 1;
}

Settlement settleBanks(uint8_t* first, const std::vector<PhasedRead>& reads, size_t length,
                       const std::vector<size_t>& banks, size_t bank) {
    Settlement result;
    for (size_t index : banks) {
        const size_t at = index * bank;
        if (at >= length)
            continue;
        const size_t size = bankLength(index, length, bank);
        const PhasedRead* agreed = nullptr;
        bool anyAgree = false;
        for (size_t i = 0; i < reads.size() && agreed == nullptr; ++i) {
            for (size_t j = i + 1; j < reads.size() && agreed == nullptr; ++j) {
                if (std::memcmp(reads[i].data + at, reads[j].data + at, size) != 0)
                    continue;
                anyAgree = true;
                if (phasesApart(reads[i].phase, reads[j].phase))
                    agreed = &reads[i];
            }
        }
        if (agreed != nullptr) {
            if (agreed->data != first)
                std::memcpy(first + at, agreed->data + at, size);
            result.settled.push_back(index);
        } else {
            (anyAgree ? result.inStep : result.failed).push_back(index);
        }
    }
    return result;
}

int64_t firstDifference(const uint8_t* a, const uint8_t* b, size_t length) {
    const uint8_t* at = std::mismatch(a, a + length, b).first;
    return at == a + length ? -1 : int64_t(at - a);
}
