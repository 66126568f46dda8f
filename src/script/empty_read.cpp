/*
 * Tells real data from the two patterns of an empty slot. The single-byte test runs first, then
 * the page-by-page one; a read that fits neither stays Data, as does an empty one.
 */
#include "empty_read.h"

#include <algorithm>

namespace {

constexpr size_t PAGE = 256;

bool uniform(const uint8_t* data, size_t length) {
    return std::all_of(data, data + length, [&](uint8_t b) { return b == data[0]; });
}

} // namespace

EmptyRead judgeRead(const uint8_t* data, size_t length) {
    EmptyRead verdict;
    if (length == 0)
        return verdict;
    verdict.byte = data[0];
    if (uniform(data, length)) {
        verdict.kind = EmptyRead::OneByte;
        return verdict;
    }
    // One page alone is covered by the uniform case.
    if (length <= PAGE)
        return verdict;
    for (size_t at = 0; at < length; at += PAGE) {
        // The cast wraps at 256, so a page of 0xFF is followed by 0x00. A read from $E000 on the
        // open bus gives 0xE0, 0xE1 and so on.
        const uint8_t expected = uint8_t(data[0] + at / PAGE);
        if (data[at] != expected || !uniform(data + at, std::min(PAGE, length - at)))
            return verdict;
    }
    verdict.kind = EmptyRead::OpenBus;
    return verdict;
}
