#pragma once
// Each board family file adds its boards to the table; board.cpp calls them all.

#include "board.h"

#include <vector>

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
