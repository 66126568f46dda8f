#include "combo_entry.h"

#include "database.h"

// The mirroring codes come from the database so the two can never disagree; the list order
// is the order users expect, not the code order.
const ComboEntry mirroringTable[] = {
    {0, MIR_AUTO, "AUTO"},
    {1, MIR_HORIZONTAL, "HORIZONTAL"},
    {2, MIR_VERTICAL, "VERTICAL"},
    {3, MIR_4SCREEN, "4-SCREEN"},
};
const std::size_t mirroringTableSize = sizeof(mirroringTable) / sizeof(mirroringTable[0]);

const ComboEntry prgSizeTable[] = {
    {0, 16384, "16 K"},   {1, 32768, "32 K"},   {2, 65536, "64 K"},     {3, 131072, "128 K"},
    {4, 262144, "256 K"}, {5, 524288, "512 K"}, {6, 1048576, "1024 K"}, {7, 2097152, "2048 K"},
};
const std::size_t prgSizeTableSize = sizeof(prgSizeTable) / sizeof(prgSizeTable[0]);

const ComboEntry chrSizeTable[] = {
    {0, 0, "NONE"},       {1, 8192, "8 K"},     {2, 16384, "16 K"},
    {3, 32768, "32 K"},   {4, 65536, "64 K"},   {5, 131072, "128 K"},
    {6, 262144, "256 K"}, {7, 524288, "512 K"}, {8, 1048576, "1024 K"},
};
const std::size_t chrSizeTableSize = sizeof(chrSizeTable) / sizeof(chrSizeTable[0]);

const ComboEntry ramSizeTable[] = {
    {0, 0, "NONE"},
    {1, 8192, "8K"},
    {2, 16384, "16K"},
    {3, 32768, "32K"},
    // Serial EEPROMs, chip-internal RAM (MMC6, Taito X1-017), Family BASIC, MMC5.
    {4, 128, "128B"},
    {5, 256, "256B"},
    {6, 1024, "1K"},
    {7, 2048, "2K"},
    {8, 4096, "4K"},
    {9, 5120, "5K"},
    {10, 65536, "64K"},
};
const std::size_t ramSizeTableSize = sizeof(ramSizeTable) / sizeof(ramSizeTable[0]);
