#pragma once
// Cartridge tables read at run time, in the format of the build's rom_table.tsv and
// release_table.tsv: a folder given by the user, and the user's own table of cartridges dumped
// against a known-good list. Their rows are searched before the built-in ones. No Qt and no file
// access here: the callers read the files and hand over their bytes.

#include "database.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// A row that was skipped, and why: "file:line: message" once joined.
struct TableProblem {
    std::string file;
    int line = 0;
    std::string message;
};

class CartridgeTables {
public:
    // Adds the rows of one rom_table.tsv (or release_table.tsv) file's bytes; `name` names the
    // file in problems. A bad row is skipped with a problem; a wrong header line skips the file.
    void addRomTable(const std::string& bytes, const std::string& name,
                     std::vector<TableProblem>* problems);
    void addReleaseTable(const std::string& bytes, const std::string& name,
                         std::vector<TableProblem>* problems);

    std::vector<RomEntry> roms;
    std::vector<ReleaseEntry> releases;

private:
    const char16_t* keep(const std::u16string& text);
    std::deque<std::u16string> texts; // rows point into these; a deque never moves them
};

// The header lines the two files start with, and one row of each as the files hold it.
extern const char* const ROM_TABLE_HEADER;
extern const char* const RELEASE_TABLE_HEADER;
std::string romTableLine(const RomEntry& row);
std::string releaseTableLine(const ReleaseEntry& row);

// From now on lookupCartridge and lookupCartridges search `own` (the user's table), then
// `extra` (a folder given at start), then the built-in rows; either may be null. Called once at
// start, before any lookup; the tables must outlive every lookup.
void useCartridgeTables(const CartridgeTables* own, const CartridgeTables* extra);

// True when the first row keyed `key` comes from the user's own table.
bool keyInOwnTable(uint32_t key);

// The rows lookupCartridge searches once useCartridgeTables has run; false before.
bool cartridgeTablesCombined(const RomEntry** roms, std::size_t* romCount,
                             const ReleaseEntry** releases, std::size_t* releaseCount);
