#pragma once
// A dump at a glance: one character per 8 KiB bank of PRG and CHR, as the command line prints it
// and the dump report carries it. Qt-free.

#include <string>
#include <vector>

enum class BankOutcome {
    Usual,     // read once, or with Verify two reads agreed at once
    MoreReads, // needed more reads to settle
    Failed,    // never settled
};

// `reads` as FamicomThread keeps it: the reads that settled each bank, -1 for one that did not.
BankOutcome bankOutcome(int reads, bool verified);

// "PRG ..3..... CHR ....x..." ('.' usual, '3'-'9' the reads a bank needed, '+' more than
// nine, 'x' failed); the CHR part only when there is CHR. Empty when no bank was read.
std::string bankPictureLine(const std::vector<int>& prgReads, const std::vector<int>& chrReads,
                            bool verified);
