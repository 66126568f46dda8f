#pragma once
// Runs one vexa3-cli command the way the window's buttons do: identification, the launch
// checks, then the operation worker, whose lines it prints as they arrive.

#include "command_line.h"
#include "terminal_output.h"

#include "dump_report.h"
#include "known_good.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

#include <cstdint>

class FamicomThread;
class InterruptWatcher;
class QEventLoop;
struct CartridgeReport;

enum ExitStatus {
    EXIT_OK = 0,
    EXIT_FAILURE_STATUS = 1, // the operation failed, or the dumper did
    EXIT_USAGE = 2,
    EXIT_NOT_FOUND = 3, // identification was needed and found nothing
    EXIT_BAD_LIST = 4,  // the known-good list cannot be read or is no list
};

class CliRunner final : public QObject {
    Q_OBJECT

public:
    // `progressOnTerminal`: standard error is a terminal, so a progress line may be drawn.
    CliRunner(const CliRequest& request, bool progressOnTerminal);
    ~CliRunner() override;

    // Runs the command to its end and returns the process's exit status.
    int exec();

private:
    int runInfo();
    int runCheck();
    int runFixHeader();
    // Reads the known-good list; EXIT_OK, or EXIT_BAD_LIST after saying why.
    int loadList();
    QByteArray localOutput() const;
    // The known-good list's lines for the finished dump, and the list's header written into an
    // NES 2.0 one (keeping a submapper given on the command line).
    KnownGoodVerdict checkDump();
    // NAME.txt beside the finished dump.
    void writeReport(const KnownGoodVerdict& verdict);
    // A dump the list knows goes into the user's own table.
    void learn(const KnownGoodVerdict& verdict);
    int runContactTest();
    QByteArray localFile() const;
    int runOperation();
    // Identifies the cartridge for a dump and takes what the user did not give from the
    // database; EXIT_OK when the request is complete.
    int identifyForDump();
    void takeFromDatabase(const CartridgeReport& report);
    void printReport(const CartridgeReport& report);
    int startWorker(int operation, const QString& logText);

    void onLog(const QString& text);
    void onProgress(int done, int total);
    void onFinished(int result);
    void onInterrupted(int kind, int stopStatus);
    [[noreturn]] void stopAtOnce(int status);

    void say(const QString& text);  // a log line, unless quiet
    void fail(const QString& text); // an error line, always

    CliRequest request;
    TerminalOutput out;
    FamicomThread* worker = nullptr;
    InterruptWatcher* watcher = nullptr;
    QEventLoop* loop = nullptr;
    bool identified = false;
    // The dumper was found and locked for the whole command: later steps use it as it is.
    bool dumperFound = false;
    KnownGoodList knownGood;
    bool hasDatabasePrgCrc = false;
    uint32_t databasePrgCrc = 0;
    bool erasing = false;
    bool cartridgeChanging = false; // a FLASH has begun to erase: stopping now leaves it changed
    int interrupts = 0;
    QElapsedTimer clock; // from the worker's start
    QStringList quietLog;        // worker lines kept back by --quiet, shown on failure
    QStringList leftoversBefore; // temporary save files that were there before the run
};
