#pragma once
// What a slot without a cartridge, or a cartridge without contact, reads: one byte everywhere,
// or the open bus, where each 256-byte page shows the high byte of its address. Qt-free.

#include <cstddef>
#include <cstdint>

struct EmptyRead {
    enum Kind {
        Data,    // something real may be there
        OneByte, // every byte is `byte`
        OpenBus, // each 256-byte page is one byte, one more than the page before
    };
    Kind kind = Data;
    uint8_t byte = 0;
};

// Judges `length` bytes read from consecutive addresses, the first at the start of a page.
EmptyRead judgeRead(const uint8_t* data, size_t length);
