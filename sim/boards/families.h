#pragma once
// Each board family file adds its boards to the table; board.cpp calls them all. The helpers
// below are shared by the family files.

#include "board.h"

#include <cstdint>
#include <vector>

constexpr uint32_t KIB = 1024;

// Offset of `address` inside bank `bank` of `size` bytes (a power of two).
inline uint32_t window(uint32_t bank, uint32_t size, uint16_t address) {
    return bank * size + (address & (size - 1));
}

// The usual two-bit mirroring field: vertical, horizontal, one-screen low, one-screen high.
inline Mirroring fourWay(unsigned value) {
    static const Mirroring modes[4] = {Mirroring::Vertical, Mirroring::Horizontal,
                                       Mirroring::SingleLow, Mirroring::SingleHigh};
    return modes[value & 3];
}

void addNintendoBoards(std::vector<BoardType>& table);
void addDiscreteBoards(std::vector<BoardType>& table);
void addNintendoAsicBoards(std::vector<BoardType>& table);
void addNamcoBoards(std::vector<BoardType>& table);
void addKonamiBoards(std::vector<BoardType>& table);
void addKonamiVrc5Boards(std::vector<BoardType>& table);
void addBandaiBoards(std::vector<BoardType>& table);
void addJalecoIremBoards(std::vector<BoardType>& table);
void addTaitoBoards(std::vector<BoardType>& table);
void addSunsoftTengenBoards(std::vector<BoardType>& table);
void addHomebrewFlashBoards(std::vector<BoardType>& table);
void addUnlicensedBoards(std::vector<BoardType>& table);
