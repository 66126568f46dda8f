/*
 * Settles an image from several reads that may differ. The constructor cuts each area into blocks
 * and stores the first read; for each further read a caller asks settled and padsBefore on the
 * way, hands the result to addRead and then calls settle. That groups the reads of each open block
 * by content and accepts a group whose transfer starts share no residue modulo 2, 3 or 5. Bank
 * counts change only in settle, so areaSettled and unsettledBanks do not reflect an added read
 * until it runs.
 */
#include "image_compare.h"

#include <algorithm>
#include <cstring>

namespace {

// The index must lie inside the data (index * bank < length), or the unsigned subtraction wraps.
// With 20000 bytes in banks of 8192, index 2 gets 20000 - 16384 = 3616.
size_t bankLength(size_t index, size_t length, size_t bank) {
    return std::min(bank, length - index * bank);
}

} // namespace

std::vector<size_t> differingBanks(const uint8_t* a, const uint8_t* b, size_t length, size_t bank) {
    std::vector<size_t> banks;
    // A bank size of 0 would keep index * bank at 0 and never end the loop, so it yields no banks.
    for (size_t index = 0; bank != 0 && index * bank < length; ++index) {
        const size_t at = index * bank;
        if (std::memcmp(a + at, b + at, bankLength(index, length, bank)) != 0)
            banks.push_back(index);
    }
    return banks;
}

namespace {

constexpr unsigned PHASE_PRIMES[] = {2, 3, 5}; // the prime factors of READ_PHASE_CYCLE

// Per prime, the residue all `starts` share, or -1.
struct SharedResidues {
    int of[3] = {-1, -1, -1};
    bool any() const { return of[0] >= 0 || of[1] >= 0 || of[2] >= 0; }
    bool avoidedBy(uint64_t start) const {
        for (int i = 0; i < 3; ++i)
            if (of[i] >= 0 && start % PHASE_PRIMES[i] == unsigned(of[i]))
                return false;
        return true;
    }
};

// A single start shares all three residues with itself, and an empty list shares none. Starts 10
// and 40 give 0, 1 and 0 modulo 2, 3 and 5; starts 10 and 41 give -1 throughout.
SharedResidues sharedResidues(const std::vector<uint64_t>& starts) {
    SharedResidues shared;
    for (int i = 0; i < 3; ++i) {
        const unsigned q = PHASE_PRIMES[i];
        const bool alike = std::all_of(starts.begin(), starts.end(),
                                       [&](uint64_t s) { return s % q == starts[0] % q; });
        if (!starts.empty() && alike)
            shared.of[i] = int(starts[0] % q);
    }
    return shared;
}

} // namespace

ReadSettler::ReadSettler(std::vector<Area> areas, std::vector<uint8_t> firstRead,
                         std::vector<TransferRecord> firstTransfers)
    : areas_(std::move(areas)), agreed_(firstRead) {
    // Blocks must come out in ascending offset for the binary searches of blocksOver, so the areas
    // have to be passed in image order without overlap. An empty area gets no blocks and no banks,
    // and so counts as settled.
    for (size_t a = 0; a < areas_.size(); ++a) {
        const Area& area = areas_[a];
        for (size_t at = 0; at < area.length; at += SETTLE_BLOCK_SIZE)
            blocks_.push_back({area.start + at, std::min(SETTLE_BLOCK_SIZE, area.length - at), a,
                               at / VERIFY_BANK_SIZE});
        bankReads_.emplace_back((area.length + VERIFY_BANK_SIZE - 1) / VERIFY_BANK_SIZE, 0);
    }
    addRead(std::move(firstRead), std::move(firstTransfers));
}

void ReadSettler::addRead(std::vector<uint8_t> image, std::vector<TransferRecord> transfers) {
    // transferAt and fetched search by offset, which needs this order.
    std::sort(transfers.begin(), transfers.end(),
              [](const TransferRecord& a, const TransferRecord& b) { return a.offset < b.offset; });
    reads_.push_back({std::move(image), std::move(transfers)});
}

const TransferRecord* ReadSettler::transferAt(const Read& read, size_t offset) const {
    auto at =
        std::lower_bound(read.transfers.begin(), read.transfers.end(), offset,
                         [](const TransferRecord& t, size_t value) { return t.offset < value; });
    return at != read.transfers.end() && at->offset == offset ? &*at : nullptr;
}

// A pass that skips a transfer records none, while its image still carries the bytes of an earlier
// read; without this check those would count as one more agreeing read.
bool ReadSettler::fetched(const Read& read, const Block& block) const {
    // The last transfer that begins before the block's end.
    auto after = std::upper_bound(
        read.transfers.begin(), read.transfers.end(), block.offset + block.length - 1,
        [](size_t value, const TransferRecord& t) { return value < t.offset; });
    for (auto t = after; t != read.transfers.begin();) {
        --t;
        if (t->offset + t->length > block.offset)
            return true;
        if (t->offset + VERIFY_BANK_SIZE * 8 < block.offset)
            break; // transfers carry at most 64 KiB
    }
    return false;
}

std::vector<std::vector<size_t>> ReadSettler::groups(const Block& block) const {
    std::vector<std::vector<size_t>> found;
    for (size_t r = 0; r < reads_.size(); ++r) {
        if (!fetched(reads_[r], block))
            continue;
        const uint8_t* bytes = reads_[r].image.data() + block.offset;
        auto same = std::find_if(found.begin(), found.end(), [&](const std::vector<size_t>& g) {
            return std::memcmp(reads_[g[0]].image.data() + block.offset, bytes, block.length) == 0;
        });
        if (same == found.end())
            found.push_back({r});
        else
            same->push_back(r);
    }
    return found;
}

// For each transfer that brought the block in the group's first read, every member needs one of
// equal offset and length, or the starts cannot be compared. The residues are tested over the
// whole group: starts 0, 2 and 5 pass together, though each pair of them shares a residue modulo
// 2, 3 or 5.
bool ReadSettler::inStepFree(const Block& block, const std::vector<size_t>& group) const {
    if (group.size() < 2)
        return false;
    const Read& first = reads_[group[0]];
    bool anyTransfer = false;
    for (const TransferRecord& piece : first.transfers) {
        if (piece.offset >= block.offset + block.length ||
            piece.offset + piece.length <= block.offset)
            continue;
        anyTransfer = true;
        std::vector<uint64_t> starts;
        for (size_t r : group) {
            const TransferRecord* same = transferAt(reads_[r], piece.offset);
            if (same == nullptr || same->length != piece.length)
                return false;
            starts.push_back(same->start);
        }
        if (sharedResidues(starts).any())
            return false;
    }
    return anyTransfer;
}

std::vector<std::vector<size_t>> ReadSettler::settle() {
    std::vector<std::vector<size_t>> now(areas_.size());
    for (Block& block : blocks_) {
        if (block.settled)
            continue;
        for (const std::vector<size_t>& group : groups(block)) {
            if (!inStepFree(block, group))
                continue;
            // The accepted group may leave out the first read, whose bytes agreed_ still holds
            // here.
            std::memcpy(agreed_.data() + block.offset, reads_[group[0]].image.data() + block.offset,
                        block.length);
            block.settled = true;
            break;
        }
    }
    // A bank settles with its last block.
    std::vector<std::vector<bool>> open(areas_.size());
    for (size_t a = 0; a < areas_.size(); ++a)
        open[a].assign(bankReads_[a].size(), false);
    for (const Block& block : blocks_)
        if (!block.settled)
            open[block.area][block.bank] = true;
    for (size_t a = 0; a < areas_.size(); ++a) {
        for (size_t bank = 0; bank < bankReads_[a].size(); ++bank) {
            if (open[a][bank] || bankReads_[a][bank] != 0)
                continue;
            bankReads_[a][bank] = int(reads_.size());
            now[a].push_back(bank);
        }
    }
    return now;
}

// The range may begin with a block that ends before the offset, where areas leave a gap, so
// callers check its end again. With 256-byte blocks from 0, offset 300 and length 300 step back
// from block 2 to block 1 and stop before block 3, giving {1, 3}.
std::pair<size_t, size_t> ReadSettler::blocksOver(size_t offset, size_t length) const {
    auto first = std::upper_bound(blocks_.begin(), blocks_.end(), offset,
                                  [](size_t value, const Block& b) { return value < b.offset; });
    if (first != blocks_.begin())
        --first;
    auto last = std::lower_bound(blocks_.begin(), blocks_.end(), offset + length,
                                 [](const Block& b, size_t value) { return b.offset < value; });
    return {size_t(first - blocks_.begin()), size_t(last - blocks_.begin())};
}

// A range that touches no block counts as settled.
bool ReadSettler::settled(size_t offset, size_t length) const {
    const auto [first, last] = blocksOver(offset, length);
    for (size_t i = first; i < last; ++i) {
        const Block& b = blocks_[i];
        if (b.offset + b.length > offset && !b.settled)
            return false;
    }
    return true;
}

bool ReadSettler::areaSettled(size_t area) const {
    return unsettledBanks(area).empty();
}

std::vector<size_t> ReadSettler::unsettledBanks(size_t area) const {
    std::vector<size_t> banks;
    for (size_t bank = 0; bank < bankReads_[area].size(); ++bank)
        if (bankReads_[area][bank] == 0)
            banks.push_back(bank);
    return banks;
}

int ReadSettler::bankReads(size_t area, size_t bank) const {
    return bankReads_[area][bank];
}

size_t ReadSettler::banks(size_t area) const {
    return bankReads_[area].size();
}

// Tries each delay within one cycle and returns the smallest with the highest score, or 0 when no
// group has a wish. If the one earlier read began this transfer at 10 and the count is now 70,
// starting at 70 repeats the residues 0, 1 and 0, while 71 has 1, 2 and 1, so the answer is 1.
unsigned ReadSettler::padsBefore(size_t offset, size_t length, uint64_t now) const {
    // Each group of agreeing reads wants the new read out of step with all of its members;
    // the larger the group, the likelier it holds the cartridge's true content.
    std::vector<std::pair<SharedResidues, size_t>> wishes;
    const auto [first, last] = blocksOver(offset, length);
    for (size_t i = first; i < last; ++i) {
        const Block& block = blocks_[i];
        if (block.settled || block.offset + block.length <= offset)
            continue;
        for (const std::vector<size_t>& group : groups(block)) {
            std::vector<uint64_t> starts;
            for (size_t r : group)
                if (const TransferRecord* same = transferAt(reads_[r], offset))
                    starts.push_back(same->start);
            const SharedResidues shared = sharedResidues(starts);
            // Weights add up over the blocks, and squaring lets one group of three reads (9)
            // outweigh two groups of two (8).
            if (shared.any())
                wishes.push_back({shared, group.size() * group.size()});
        }
    }
    unsigned best = 0;
    size_t bestScore = 0;
    for (unsigned pads = 0; pads < READ_PHASE_CYCLE; ++pads) {
        size_t score = 0;
        for (const auto& [shared, weight] : wishes)
            if (shared.avoidedBy(now + pads))
                score += weight;
        if (score > bestScore) {
            best = pads;
            bestScore = score;
        }
    }
    return best;
}

// std::mismatch stops at the end of `a` when nothing differs, so a length of 0 also gives -1.
int64_t firstDifference(const uint8_t* a, const uint8_t* b, size_t length) {
    const uint8_t* at = std::mismatch(a, a + length, b).first;
    return at == a + length ? -1 : int64_t(at - a);
}
