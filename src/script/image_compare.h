#pragma once
// Comparing several reads of the same cartridge area bank by bank. Qt-free.

#include <cstddef>
#include <cstdint>
#include <vector>

// The unit in which reads are compared and named: the smallest PRG or CHR bank most boards
// switch, and what one read of the shipped scripts moves.
constexpr size_t VERIFY_BANK_SIZE = 8192;

// Indexes of the `bank`-sized pieces (the last may be shorter) in which `a` and `b` differ.
std::vector<size_t> differingBanks(const uint8_t* a, const uint8_t* b, size_t length,
                                   size_t bank = VERIFY_BANK_SIZE);

struct BankVote {
    std::vector<size_t> recovered; // two of the three reads agree; that content is in `first`
    std::vector<size_t> failed;    // all three reads differ
};

// Settles each bank of `banks` (where `first` and `second` differ) with a third read: the
// content two reads agree on ends up in `first`.
BankVote voteBanks(uint8_t* first, const uint8_t* second, const uint8_t* third, size_t length,
                   const std::vector<size_t>& banks, size_t bank = VERIFY_BANK_SIZE);

// Offset of the first byte in which `a` and `b` differ, or -1 when they are equal.
int64_t firstDifference(const uint8_t* a, const uint8_t* b, size_t length);
