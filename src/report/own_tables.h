#pragma once
// Cartridge tables beyond the built-in ones: a folder of rom_table.tsv and release_table.tsv
// given at start (--database DIR, VEXA_DATABASE_DIR or the window's setting), and the user's own
// table, which learns every cartridge dumped against a known-good list. Both are searched before
// the built-in rows, the user's own first.

#include "known_good.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// Environment variable naming a folder of tables, when no option names one.
constexpr const char* DATABASE_ENVIRONMENT = "VEXA_DATABASE_DIR";

// The user's own table: "vexa3" in the user's data folder (~/.local/share/vexa3 on Linux,
// %LOCALAPPDATA%\vexa3 on Windows).
QString ownTableFolder();

// `option` when given, else VEXA_DATABASE_DIR, else `setting`; empty for none.
QString databaseFolder(const QString& option, const QString& setting);

// Reads the user's own table and the tables in `folder` (empty: none) and makes every lookup
// search them first. Returns a line for each row skipped ("file:line: message") and each file
// that exists but cannot be read; a file that is not there is no problem.
QStringList loadCartridgeTables(const QString& folder);

// What a dump matched in a known-good list tells about its cartridge.
struct LearnedCartridge {
    uint32_t idCrc = 0; // the window at CPU $E000, as Info reads it
    QString title;
    int mapper = 0;
    int mirType = 3;
    int prgSize = 0;
    int chrSize = 0;
    uint32_t prgCrc = 0;
    uint32_t chrCrc = 0;
    int ramSize = 0; // battery-backed save
};

// The cartridge of `nesFile`, dumped with those settings and matched to `entry`.
LearnedCartridge learnedFromDump(const QByteArray& nesFile, const KnownGoodEntry& entry,
                                 uint32_t idCrc, int mirType, int ramSize);

// Puts the cartridge into the user's own table (a row with the same window checksum is
// replaced) and into the lookups of this process. Returns a translated line saying so, or why
// not; `ok` false on failure.
QString learnCartridge(const LearnedCartridge& cartridge, bool* ok = nullptr);
