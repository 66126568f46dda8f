#pragma once
// The report written beside every dump, NAME.txt for NAME.nes: what was dumped, with what, how
// it checked out and how long it took. One `key: value` a line, in English whatever the
// interface language, so that it reads the same to everyone it is passed to.

#include "known_good.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

struct DumpReport {
    QString program; // "vexa3-cli 3.0"
    QDateTime finished;
    QString dumper;     // the volume, "D: (/media/dumper)"
    QByteArray dumperInfo; // the dumper's information block, as read
    // The settings the dump was made with.
    QString script;
    int mapper = 0;
    int submapper = 0;
    int prgSize = 0;
    int chrSize = 0;
    int ramSize = 0;
    int mirType = 3;
    bool nes2Header = false;
    bool verify = false;
    bool oldAdapter = false;
    // The known-good list; no list, no lines.
    QString list;
    bool listFound = false;
    QString listName;
    // Reads of the cartridge: 1 without Verify, 2 when both agreed, more when banks differed.
    int passes = 1;
    QStringList rereadBanks; // "PRG 3, 7 (read 3)": banks settled only by a later read
    // One line picturing the banks, when the verify path gives one.
    QString bankPicture;
    qint64 elapsedMs = 0;
};

// The report's text for the dump `nesFile` (the whole file as written).
QString dumpReportText(const DumpReport& report, const QByteArray& nesFile);

// Where the report of the dump at `nesPath` goes: the name with ".txt" for its suffix (a dump
// itself named NAME.txt gets NAME.txt.txt).
QByteArray dumpReportPath(const QByteArray& nesPath);

// Reads the dump at `nesPath` (as the device link takes names), fills in the dumper's volume and
// information block, and saves the report beside it, replacing an old one only once the new one
// is complete. Returns a translated line naming the report, or saying why it failed (`ok` false).
QString saveDumpReport(DumpReport report, const QByteArray& nesPath, bool* ok);

// What a dump's reads took, from the reads each 8 KiB bank needed to settle (-1: not read): the
// most any bank had (1 without Verify, 2 when both reads agreed), and the banks that only a third
// read or a later one settled, "PRG 3, 7 (read 3)".
int readsTaken(const std::vector<int>& prgBankReads, const std::vector<int>& chrBankReads);
QStringList rereadBanks(const std::vector<int>& prgBankReads, const std::vector<int>& chrBankReads);

// The report of a dump `worker` (the operation worker; a template so that this library needs
// none) has just finished: its settings, the list's verdict and what its reads took.
template <typename Worker>
DumpReport dumpReportOf(const Worker& worker, const QString& program, const QString& list,
                        const KnownGoodVerdict& verdict, qint64 elapsedMs) {
    DumpReport report;
    report.program = program;
    report.finished = QDateTime::currentDateTimeUtc();
    report.script = worker.scriptPath;
    report.mapper = worker.mmcType;
    report.submapper = worker.submapper;
    report.prgSize = worker.prgSize;
    report.chrSize = worker.chrSize;
    report.ramSize = worker.ramSize;
    report.mirType = worker.mirType;
    report.nes2Header = worker.nes2Header;
    report.verify = worker.verify;
    report.oldAdapter = worker.checkType;
    report.list = list;
    report.listFound = verdict.found;
    report.listName = verdict.entry.name;
    report.passes = std::max(1, readsTaken(worker.prgBankReads, worker.chrBankReads));
    report.rereadBanks = rereadBanks(worker.prgBankReads, worker.chrBankReads);
    report.elapsedMs = elapsedMs;
    return report;
}
