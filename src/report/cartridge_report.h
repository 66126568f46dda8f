#pragma once
// Identification of the inserted cartridge without any widget: the reads, the lookup and the
// report lines, shared by the window's Info button and the command-line front end.

#include "database.h"

#include <QStringList>

#include <cstdint>
#include <vector>

struct CartridgeReport {
    enum Kind {
        Found,     // a database hit; `info` holds it
        Black,     // nothing known, and the window read all 0xFF
        NotFound,  // nothing known
        Ambiguous, // several database rows share the window's checksum; `candidates` holds them
        Failure,   // no dumper, no initialisation, a short read or unstable reads
    };
    Kind kind = Failure;
    // Translated (context "MainTab") lines in log order, without the closing rule line.
    QStringList lines;
    CartridgeInfo info{};
    uint32_t checksum = 0; // CRC-32 of the 8 KiB at CPU $E000, when it could be read
    std::vector<CartridgeInfo> candidates;
};

// CRC-32 of 8 KiB of 0xFF: what a slot without a cartridge reads.
constexpr uint32_t BLACK_CARTRIDGE_CRC = 0xB4293435u;

// Finds (unless `dumperFound`: the caller's openDumper already did) and initialises the dumper,
// reads CPU $E000-$FFFF twice and looks the window up.
CartridgeReport identifyCartridge(bool oldAdapter, bool dumperFound = false);

// Initialises the dumper and reads CPU $E000-$FFFF twice, as identification does: true with the
// window's CRC-32 when both reads agree, else the failure's log lines.
bool readStableWindow(bool oldAdapter, uint32_t* checksum, QStringList* failureLines);

// The report for a window already read; exposed so its texts can be checked without a device.
CartridgeReport reportForChecksum(uint32_t checksum);

// The report for a checksum that several rows share; exposed so its texts can be checked
// without such rows in the shipped tables.
CartridgeReport ambiguousReport(uint32_t checksum, std::vector<CartridgeInfo> candidates);

// One candidate as a line and a list entry: "Title: mapper 66, PRG 64KB, CHR 16KB".
QString candidateText(const CartridgeInfo& info);

// Save-RAM size that a database note stands for: 8 KiB unless the note is missing or "-".
int ramSizeForNote(const char16_t* ramNote);
