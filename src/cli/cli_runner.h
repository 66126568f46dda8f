#pragma once
// Runs one vexa3-cli command the way the window's buttons do: identification, the launch
// checks, then the operation worker, whose lines it prints as they arrive.

#include "command_line.h"
#include "terminal_output.h"

#include "known_good.h"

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
    int runContactTest();
    // The known-good list's lines for the finished dump, and the list's submapper written into
    // an NES 2.0 header when none was given.
    void checkDump();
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
    int interrupts = 0;
    QStringList quietLog;        // worker lines kept back by --quiet, shown on failure
    QStringList leftoversBefore; // temporary save files that were there before the run
};
