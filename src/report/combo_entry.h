#pragma once
// Rows of the settings panel's drop-down lists: what each shown label stands for.

#include <cstddef>
#include <cstdint>

struct ComboEntry {
    int32_t index; // the row's position in its list
    int32_t value; // a size in bytes or a mirroring code
    char label[16];
};

extern const ComboEntry mirroringTable[];
extern const std::size_t mirroringTableSize;
extern const ComboEntry prgSizeTable[];
extern const std::size_t prgSizeTableSize;
extern const ComboEntry chrSizeTable[];
extern const std::size_t chrSizeTableSize;
extern const ComboEntry ramSizeTable[];
extern const std::size_t ramSizeTableSize;
