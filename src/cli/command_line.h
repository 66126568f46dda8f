#pragma once
// The command line of vexa3-cli: what a user asked for, checked against the settings lists
// before anything talks to the dumper.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>

enum class CliCommand { Info, Dump, ReadRam, WriteRam, Flash, Check, FlashId };

// A setting the user did not give keeps the settings panel's start value, or the database's
// when a dump identifies the cartridge first.
struct CliRequest {
    CliCommand command = CliCommand::Info;
    QString file;         // OUT.nes, OUT.sav, IN.sav, IN.nes or the .nes to check
    QByteArray localFile; // `file` as the bytes given, when text cannot hold them (see rawFileName)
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
    bool verify = false;
    QString datFile; // a known-good list, empty when none
    bool nes2Header = false;
    bool hasSubmapper = false;
    int submapper = 0;
    int scriptTimeLimit = 60; // seconds a script may run without touching the dumper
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

// The argument among `argv` that `file` was decoded from, when decoding lost bytes (a name that
// is not valid UTF-8 on Linux); empty when `file` holds the name exactly.
QByteArray rawFileName(const QString& file, int argc, const char* const* argv);

struct ComboEntry;

// True when a row of the settings list `table` stands for `value`.
bool settingsListHolds(const ComboEntry* table, std::size_t count, int value);

// Size in bytes from "256K", "2M", "262144" or "none"; -1 when the text is no size.
int parseSize(const QString& text);

QString usageText();
QString shortUsageText();
