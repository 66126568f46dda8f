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

// The dumper's reads are counted; a fault that recurs every Nth read strikes the same places in
// two passes whose starts lie a multiple of N reads apart. Phases are taken modulo this cycle,
// which every period from 2 to 6 divides.
constexpr unsigned READ_PHASE_CYCLE = 60;

// True when no fault recurring every 2nd to 60th read can strike two reads started at these
// phases in step.
bool phasesApart(unsigned a, unsigned b);

// One read of an area, with the phase its pass started at.
struct PhasedRead {
    const uint8_t* data;
    unsigned phase;
};

struct Settlement {
    std::vector<size_t> settled; // two phase-apart reads agree; `first` now holds that content
    std::vector<size_t> inStep;  // only reads in step with each other agree
    std::vector<size_t> failed;  // no two reads agree
};

// Settles each bank of `banks` over `reads` (the first read is `first`, at phase 0).
Settlement settleBanks(uint8_t* first, const std::vector<PhasedRead>& reads, size_t length,
                       const std::vector<size_t>& banks, size_t bank = VERIFY_BANK_SIZE);

// Offset of the first byte in which `a` and `b` differ, or -1 when they are equal.
int64_t firstDifference(const uint8_t* a, const uint8_t* b, size_t length);
