#pragma once
// The command line of vexa3-cli: what a user asked for, checked against the settings lists
// before anything talks to the dumper.

#include "famicom_thread.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <cstddef>

enum class CliCommand {
    Info,
    Dump,
    ReadRam,
    WriteRam,
    Flash,
    Check,
    FixHeader,
    ContactTest,
    FlashId,
};

// A setting the user did not give keeps the settings panel's start value, or the database's
// when a dump identifies the cartridge first.
struct CliRequest {
    CliCommand command = CliCommand::Info;
    QString file;         // OUT.nes, OUT.sav, IN.sav, IN.nes or the .nes to check
    // The names as the bytes given, where text cannot hold them (a name that is not valid UTF-8
    // on Linux); empty when the text holds the name exactly.
    QByteArray localFile;
    QString scriptsDir;
    QByteArray localScriptsDir;
    QString databaseDir; // --database: tables searched before the built-in ones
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
    bool noReport = false; // no NAME.txt beside the dump
    QString datFile; // a known-good list, empty when none
    QByteArray localDatFile;
    QString output;  // fix-header's -o, empty when not given
    QByteArray localOutput; // `output` as the bytes given, when text cannot hold them
    bool hasHeader = false; // --header given
    bool nes2Header = false;
    bool hasSubmapper = false;
    int submapper = 0;
    int scriptTimeLimit = 60; // seconds a script may run without touching the dumper
    int maxReads = 8;         // the most reads of a bank that --verify makes
    int contactSeconds = 20;  // how long contact-test reads
};


struct ParsedCommandLine {
    enum Outcome { Run, Help, Version, UsageError };
    Outcome outcome = UsageError;
    CliRequest request;
    QString error; // translated, for UsageError
};

// `arguments` without the program name. `defaultScriptsDir` is the mapper folder beside the
// executable. `localArguments`, when given, are the same arguments as the bytes the system
// passed, so that file names decoding loses bytes of can still be reached.
ParsedCommandLine parseCommandLine(const QStringList& arguments, const QString& defaultScriptsDir,
                                   const QByteArrayList& localArguments = QByteArrayList());

// A file or folder name as the program reaches it: by its bytes when they are given, else by its
// text.
bool isLocalFolder(const QString& name, const QByteArray& local);
bool isReadableLocalFile(const QString& name, const QByteArray& local);
// Where fix-header writes without -o: "game.nes" gives "game.fixed.nes".
QString fixedFileName(const QString& file);


struct ComboEntry;

// True when a row of the settings list `table` stands for `value`.
bool settingsListHolds(const ComboEntry* table, std::size_t count, int value);

// Size in bytes from "256K", "2M", "262144" or "none"; -1 when the text is no size.
int parseSize(const QString& text);

QString usageText();
QString shortUsageText();
