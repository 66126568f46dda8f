#pragma once
// Comparing several reads of the same cartridge area bank by bank. Qt-free.

#include <cstddef>
#include <cstdint>
#include <utility>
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

// Reads are compared and settled in blocks of this size: a contact that spoils one byte of a
// read leaves the rest of its bank agreeing with the other reads.
constexpr size_t SETTLE_BLOCK_SIZE = 256;

// One transfer of a read pass: where in the image its bytes landed, and the dumper's count of
// reads when it began.
struct TransferRecord {
    size_t offset;
    size_t length;
    uint64_t start;
};

// Settles the blocks of an image over several reads of it. A block is settled by reads that
// agree on it when no fault recurring every Nth read, N a divisor of READ_PHASE_CYCLE (2 to 6
// among them), can have struck them all in step:
// for every transfer that brought the block, their starts are not all alike modulo 2, 3 or 5.
// Banks (VERIFY_BANK_SIZE) are counted from the start of their area.
class ReadSettler {
public:
    struct Area {
        size_t start;
        size_t length;
    };
    ReadSettler(std::vector<Area> areas, std::vector<uint8_t> firstRead,
                std::vector<TransferRecord> firstTransfers);

    void addRead(std::vector<uint8_t> image, std::vector<TransferRecord> transfers);
    size_t reads() const { return reads_.size(); }

    // Settles what the reads so far agree on; the banks of each area that it settled now.
    std::vector<std::vector<size_t>> settle();

    // Every block that bytes at [offset, offset + length) fall in is settled.
    bool settled(size_t offset, size_t length) const;
    bool areaSettled(size_t area) const;
    std::vector<size_t> unsettledBanks(size_t area) const;
    // The reads a bank took to settle; 0 while it is not.
    int bankReads(size_t area, size_t bank) const;
    size_t banks(size_t area) const;

    // How many reads to make before a transfer at `offset` that would start at read `now`,
    // so that it can settle what the earlier reads left open.
    unsigned padsBefore(size_t offset, size_t length, uint64_t now) const;

    // The first read, with every settled block as the reads agreed on it.
    std::vector<uint8_t>& agreed() { return agreed_; }

private:
    struct Read {
        std::vector<uint8_t> image;
        std::vector<TransferRecord> transfers; // by offset
    };
    struct Block {
        size_t offset;
        size_t length;
        size_t area;
        size_t bank;
        bool settled = false;
    };
    const TransferRecord* transferAt(const Read& read, size_t offset) const;
    bool fetched(const Read& read, const Block& block) const;
    // The reads that brought the block, in groups of equal content.
    std::vector<std::vector<size_t>> groups(const Block& block) const;
    bool inStepFree(const Block& block, const std::vector<size_t>& group) const;
    std::pair<size_t, size_t> blocksOver(size_t offset, size_t length) const;

    std::vector<Area> areas_;
    std::vector<Block> blocks_;
    std::vector<Read> reads_;
    std::vector<uint8_t> agreed_;
    std::vector<std::vector<int>> bankReads_;
};

// Offset of the first byte in which `a` and `b` differ, or -1 when they are equal.
int64_t firstDifference(const uint8_t* a, const uint8_t* b, size_t length);
