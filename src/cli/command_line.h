#pragma once
// The command line of vexa3-cli: what a user asked for, checked against the settings lists
// before anything talks to the dumper.

#include <QString>
#include <QStringList>

#include <cstddef>

enum class CliCommand { Info, Dump, ReadRam, WriteRam, Flash };

// A setting the user did not give keeps the settings panel's start value, or the database's
// when a dump identifies the cartridge first.
struct CliRequest {
    CliCommand command = CliCommand::Info;
    QString file; // OUT.nes, OUT.sav, IN.sav or IN.nes
    QString scriptsDir;
    QString dumper; // --dumper: the dumper's volume, as VEXA_DUMPER names it
    bool quiet = false;
    bool oldAdapter = false;
    bool hasMapper = false, hasPrg = false, hasChr = false, hasMirroring = false, hasRam = false;
    int mapper = 0;
    int prgSize = 0; // the others start from the settings lists' first rows
    int chrSize = 0;
    int mirType = 0;
    int ramSize = 0;
};

struct ParsedCommandLine {
    enum Outcome { Run, Help, Version, UsageError };
    Outcome outcome = UsageError;
    CliRequest request;
    QString error; // translated, for UsageError
};

// `arguments` without the program name. `defaultScriptsDir` is the mapper folder beside the
// executable.
ParsedCommandLine parseCommandLine(const QStringList& arguments, const QString& defaultScriptsDir);

struct ComboEntry;

// True when a row of the settings list `table` stands for `value`.
bool settingsListHolds(const ComboEntry* table, std::size_t count, int value);

// Size in bytes from "256K", "2M", "262144" or "none"; -1 when the text is no size.
int parseSize(const QString& text);

QString usageText();
QString shortUsageText();
