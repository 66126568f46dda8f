/*
 * Looks for signs of bad contacts or a wrong size in the raw bytes of one area. Silence is judged
 * first and ends the search, since a silent area would also seem to have stuck lines and repeats.
 * The repeat size comes next because the address lines are tested only within it.
 */
#include "dump_faults.h"

#include "image_compare.h"

#include <algorithm>
#include <cstring>

namespace {

bool silentArea(const uint8_t* data, size_t length) {
    for (size_t at = 0; at < length; at += VERIFY_BANK_SIZE) {
        if (judgeRead(data + at, std::min(VERIFY_BANK_SIZE, length - at)).kind == EmptyRead::Data)
            return false;
    }
    return true;
}

std::vector<StuckDataLine> stuckDataLines(const uint8_t* data, size_t length) {
    // `any` gathers the bits seen as 1, `all` keeps those that are 1 in every byte. Bytes 0x81 and
    // 0x83 give 0x83 and 0x81: D0 and D7 are stuck at 1, D2-D6 at 0, and D1 moves.
    uint8_t any = 0;
    uint8_t all = 0xFF;
    for (size_t i = 0; i < length; ++i) {
        any |= data[i];
        all &= data[i];
    }
    std::vector<StuckDataLine> stuck;
    for (int line = 0; line < 8; ++line) {
        const uint8_t bit = uint8_t(1u << line);
        if ((any & bit) == 0)
            stuck.push_back({line, 0});
        else if ((all & bit) != 0)
            stuck.push_back({line, 1});
    }
    return stuck;
}

size_t repeatSize(const uint8_t* data, size_t length, size_t smallest) {
    size_t size = length;
    // With a least size of 16 KiB, 64 KiB of equal 16 KiB copies goes to 32, then 16, and stops
    // there.
    while (size % 2 == 0 && size / 2 >= smallest &&
           std::memcmp(data, data + size / 2, size / 2) == 0)
        size /= 2;
    return size;
}

// Each byte equals the one whose offset differs in bit `line` alone.
bool addressLineIgnored(const uint8_t* data, size_t length, int line) {
    const size_t step = size_t(1) << line;
    for (size_t at = 0; at + 2 * step <= length; at += 2 * step) {
        if (std::memcmp(data + at, data + at + step, step) != 0)
            return false;
    }
    return true;
}

} // namespace

AreaFaults findAreaFaults(const uint8_t* data, size_t length, size_t smallest) {
    AreaFaults faults;
    faults.repeatSize = length;
    if (length == 0)
        return faults;
    faults.whole = judgeRead(data, length);
    faults.silent = silentArea(data, length);
    if (faults.silent)
        return faults;
    faults.stuckDataLines = stuckDataLines(data, length);
    faults.repeatSize = repeatSize(data, length, std::max<size_t>(smallest, 1));
    // The halves of the repeat differ unless they are the smallest size asked for, whose
    // halves alike are an address line too.
    for (int line = 0; (size_t(2) << line) <= faults.repeatSize; ++line) {
        if (faults.repeatSize % (size_t(2) << line) == 0 &&
            addressLineIgnored(data, faults.repeatSize, line))
            faults.stuckAddressLines.push_back(line);
    }
    return faults;
}
