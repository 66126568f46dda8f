#pragma once
// What the bytes of a dumped PRG or CHR say about the contacts and the sizes asked for. Qt-free.

#include "empty_read.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct StuckDataLine {
    int line;  // D0-D7
    int value; // the bit every byte holds there
};

struct AreaFaults {
    // Every 8 KiB reads as one byte or as the open bus: nothing answers. `whole` tells how the
    // whole area reads when it is one byte throughout.
    bool silent = false;
    EmptyRead whole;
    std::vector<StuckDataLine> stuckDataLines;
    // The smallest size whose copies make up the area (its halves repeat down to it); the
    // area's own length when its halves differ.
    size_t repeatSize = 0;
    // Address lines (bit numbers of the offset into the area, below the repeat) whose two
    // sides always read alike.
    std::vector<int> stuckAddressLines;
};

// `smallest` is the least size a repeat is followed down to (the area's unit in a header).
AreaFaults findAreaFaults(const uint8_t* data, size_t length, size_t smallest);
