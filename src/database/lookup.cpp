#include "database.h"

uint32_t lookupCartridgeIn(const RomEntry* roms, std::size_t romCount, const ReleaseEntry* releases,
                           std::size_t releaseCount, uint32_t key, CartridgeInfo* info) {
    // Linear scans: the first matching row wins, so the row order is the tie-break.
    const RomEntry* rom = nullptr;
    for (std::size_t i = 0; i < romCount && !rom; ++i) {
        if (roms[i].idCRC == key)
            rom = &roms[i];
    }
    if (!rom)
        return 0;

    info->title = rom->title;
    info->mirType = rom->mirType;
    info->prgCRC = rom->prgCRC;
    info->prgSize = rom->prgSize;
    info->chrCRC = rom->chrCRC;
    info->chrSize = rom->chrSize;
    info->mmcType = rom->mmcType;
    if (rom->prgSize == 0)
        return 0; // placeholder row: known key, no usable data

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
    return rom->prgSize;
}

uint32_t lookupCartridge(uint32_t key, CartridgeInfo* info) {
    return lookupCartridgeIn(romTable, romTableSize, releaseTable, releaseTableSize, key, info);
}
