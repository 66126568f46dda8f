/*
 * Finds cartridges by key in a ROM table and completes the hits from a release table. The two
 * functions without "In" choose the tables, the built-in pair unless cartridgeTablesCombined
 * supplies another, and pass them to the scans. Results point at the tables' texts rather than
 * copying them, so those texts must outlive the results.
 */
#include "database.h"
#include "table_files.h"

namespace {

// The row's own fields, then those of the first release row with the same PRG checksum.
void fillFromRow(const RomEntry& rom, const ReleaseEntry* releases, std::size_t releaseCount,
                 CartridgeInfo* info) {
    info->title = rom.title;
    info->mirType = rom.mirType;
    info->prgCRC = rom.prgCRC;
    info->prgSize = rom.prgSize;
    info->chrCRC = rom.chrCRC;
    info->chrSize = rom.chrSize;
    info->mmcType = rom.mmcType;
    if (rom.prgSize == 0)
        return; // placeholder row: known key, no usable data
    // Without a matching release row, the ROM row's mirType and mmcType stand and the release
    // texts keep what the caller put there, hence the rule that `info` comes in cleared.
    for (std::size_t i = 0; i < releaseCount; ++i) {
        const ReleaseEntry& release = releases[i];
        if (release.prgCRC != info->prgCRC)
            continue;
        info->releaseDate = release.releaseDate;
        info->publisher = release.publisher;
        info->titleJp = release.titleJp;
        info->ramNote = release.ramNote;
        info->mirType = release.mirType;
        info->mmcType = release.mmcType;
        break;
    }
}

} // namespace

uint32_t lookupCartridgeIn(const RomEntry* roms, std::size_t romCount, const ReleaseEntry* releases,
                           std::size_t releaseCount, uint32_t key, CartridgeInfo* info) {
    // Linear scans: the first matching row wins, so the row order is the tie-break.
    for (std::size_t i = 0; i < romCount; ++i) {
        if (roms[i].idCRC == key) {
            fillFromRow(roms[i], releases, releaseCount, info);
            return roms[i].prgSize;
        }
    }
    // No row has the key: `info` has not been touched.
    return 0;
}

std::size_t lookupCartridgesIn(const RomEntry* roms, std::size_t romCount,
                               const ReleaseEntry* releases, std::size_t releaseCount, uint32_t key,
                               CartridgeInfo* infos, std::size_t capacity) {
    std::size_t found = 0;
    for (std::size_t i = 0; i < romCount; ++i) {
        if (roms[i].idCRC != key || roms[i].prgSize == 0)
            continue;
        // Counting goes on past `capacity`: with room for 1 and three usable rows, one is written
        // and 3 returned, so a caller must not index `infos` by the result alone.
        if (found < capacity) {
            infos[found] = CartridgeInfo{};
            fillFromRow(roms[i], releases, releaseCount, &infos[found]);
        }
        ++found;
    }
    return found;
}

uint32_t lookupCartridge(uint32_t key, CartridgeInfo* info) {
    const RomEntry* roms = romTable;
    std::size_t romCount = romTableSize;
    const ReleaseEntry* releases = releaseTable;
    std::size_t releaseCount = releaseTableSize;
    // The result can be ignored: on false the four variables still name the built-in tables.
    cartridgeTablesCombined(&roms, &romCount, &releases, &releaseCount);
    return lookupCartridgeIn(roms, romCount, releases, releaseCount, key, info);
}

std::size_t lookupCartridges(uint32_t key, CartridgeInfo* infos, std::size_t capacity) {
    const RomEntry* roms = romTable;
    std::size_t romCount = romTableSize;
    const ReleaseEntry* releases = releaseTable;
    std::size_t releaseCount = releaseTableSize;
    cartridgeTablesCombined(&roms, &romCount, &releases, &releaseCount);
    return lookupCartridgesIn(roms, romCount, releases, releaseCount, key, infos, capacity);
}
