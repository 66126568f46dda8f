#include "cli_runner.h"

#include "interrupt_watcher.h"

#include "bus.h"
#include "cartridge_report.h"
#include "channel.h"
#include "combo_entry.h"
#include "dumper_lines.h"
#include "famicom_thread.h"
#include "known_good.h"
#include "launch_checks.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstddef>
#include <cstdlib>
#include <string>

namespace {

QString cliText(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

QString mainTabText(const char* text) {
    return QCoreApplication::translate("MainTab", text);
}

QString hostText(const char* text) {
    return QCoreApplication::translate("QObject", text);
}

const QString RULE_LINE = QStringLiteral("<hr><br>");

// What saveFileAtomic leaves beside `target` while it writes: the name, a dot and six
// characters (POSIX) or "tmp", the process id, a dash and a serial number (Windows).
QStringList atomicSaveTemporaries(const QString& target) {
    const QFileInfo file(target);
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(file.fileName()) +
                                            QStringLiteral("\\.([A-Za-z0-9]{6}|tmp%1-[0-9]+)")
                                                .arg(QCoreApplication::applicationPid())));
    QStringList found;
    const QDir folder = file.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (pattern.match(name).hasMatch())
            found << folder.filePath(name);
    }
    return found;
}

} // namespace

CliRunner::CliRunner(const CliRequest& request, bool progressOnTerminal)
    : request(request), out(progressOnTerminal && !request.quiet) {}

CliRunner::~CliRunner() {
    if (worker != nullptr) {
        worker->canceled();
        worker->wait();
        delete worker;
    }
}

int CliRunner::exec() {
    if (!request.dumper.isEmpty())
        qputenv(DUMPER_ENVIRONMENT, QFile::encodeName(request.dumper));
    // The whole command, identification included, is one use of the dumper. Without a dumper
    // the steps below say so in their own words.
    DumperLock lock;
    std::string holder;
    const bool found = openDumper();
    dumperFound = found && lock.acquire(&holder);
    if (found && !dumperFound && lastFailureReason() == DUMPER_BUSY_REASON) {
        fail(dumperBusyLine(holder));
        return EXIT_FAILURE_STATUS;
    }
    if (request.command == CliCommand::Info)
        return runInfo();
    if (!request.datFile.isEmpty()) {
        // Read before the dumper is touched: a list that cannot be used stops a long dump early.
        knownGood = loadKnownGoodList(request.datFile);
        if (!knownGood.error.isEmpty()) {
            fail(knownGood.error);
            return EXIT_FAILURE_STATUS;
        }
    }
    if (request.command == CliCommand::Check)
        return runCheck();
    return runOperation();
}

int CliRunner::runCheck() {
    const KnownGoodVerdict verdict = checkNesFile(knownGood, localFile());
    for (const QString& line : verdict.lines)
        out.logLine(line);
    return verdict.found ? EXIT_OK : EXIT_FAILURE_STATUS;
}

// The file's name as the device link takes it, the bytes given for a name text cannot hold.
QByteArray CliRunner::localFile() const {
    return request.localFile.isEmpty() ? request.file.toUtf8() : request.localFile;
}

void CliRunner::checkDump() {
    QByteArray image;
    QString error;
    if (!readLocalFile(localFile(), &image, &error)) {
        fail(error);
        return;
    }
    DumpSettings settings;
    settings.mapper = request.mapper;
    settings.mirType = request.mirType;
    settings.battery = request.ramSize != 0;
    const KnownGoodVerdict verdict = checkDumpAgainstList(knownGood, image, settings);
    for (const QString& line : verdict.lines)
        say(line);
    if (!verdict.found || request.hasSubmapper)
        return;
    const SubmapperUpdate update = writeListSubmapper(localFile(), image, verdict.entry);
    if (!update.ok)
        fail(update.line);
    else if (!update.line.isEmpty())
        say(update.line);
}

void CliRunner::say(const QString& text) {
    if (!request.quiet)
        out.logLine(text);
}

void CliRunner::fail(const QString& text) {
    out.errorLine(text);
}

void CliRunner::printReport(const CartridgeReport& report) {
    for (const QString& line : report.lines)
        say(line);
    // The window closes a report with a rule line, except after a device failure.
    if (report.kind != CartridgeReport::Failure)
        say(RULE_LINE);
}

int CliRunner::runInfo() {
    const CartridgeReport report = identifyCartridge(request.oldAdapter, dumperFound);
    if (report.kind == CartridgeReport::Failure) {
        for (const QString& line : report.lines)
            fail(line);
        return EXIT_FAILURE_STATUS;
    }
    // The report is what info is asked for, so --quiet keeps it.
    for (const QString& line : report.lines)
        out.logLine(line);
    out.logLine(RULE_LINE);
    return report.kind == CartridgeReport::Found ? EXIT_OK : EXIT_NOT_FOUND;
}

void CliRunner::takeFromDatabase(const CartridgeReport& report) {
    const CartridgeInfo& cart = report.info;
    // As in the window, a database value that no settings row holds leaves the start value.
    auto take = [this](bool given, int value, const ComboEntry* table, std::size_t count,
                       int* setting, const char* what) {
        if (given)
            return;
        if (settingsListHolds(table, count, value)) {
            *setting = value;
            return;
        }
        fail(cliText(QT_TRANSLATE_NOOP(
                         "CommandLine",
                         "The database's %1 (%2) is not a value of the settings list; using %3."))
                 .arg(cliText(what))
                 .arg(value)
                 .arg(*setting));
    };
    if (!request.hasMapper)
        request.mapper = cart.mmcType;
    take(request.hasPrg, int(cart.prgSize), prgSizeTable, prgSizeTableSize, &request.prgSize,
         QT_TRANSLATE_NOOP("CommandLine", "PRG size"));
    take(request.hasChr, int(cart.chrSize), chrSizeTable, chrSizeTableSize, &request.chrSize,
         QT_TRANSLATE_NOOP("CommandLine", "CHR size"));
    take(request.hasMirroring, cart.mirType, mirroringTable, mirroringTableSize, &request.mirType,
         QT_TRANSLATE_NOOP("CommandLine", "mirroring"));
    take(request.hasRam, ramSizeForNote(cart.ramNote), ramSizeTable, ramSizeTableSize,
         &request.ramSize, QT_TRANSLATE_NOOP("CommandLine", "save-RAM size"));
}

int CliRunner::identifyForDump() {
    const CartridgeReport report = identifyCartridge(request.oldAdapter, dumperFound);
    identified = true;
    if (report.kind == CartridgeReport::Failure) {
        for (const QString& line : report.lines)
            fail(line);
        return EXIT_FAILURE_STATUS;
    }
    printReport(report);
    if (report.kind == CartridgeReport::Ambiguous) {
        fail(cliText(QT_TRANSLATE_NOOP(
            "CommandLine",
            "The cartridge matches more than one database entry: give --mapper and the sizes "
            "(--prg, --chr, --mirroring, --ram) of the one inserted to dump it.")));
        return EXIT_NOT_FOUND;
    }
    if (report.kind != CartridgeReport::Found) {
        fail(cliText(QT_TRANSLATE_NOOP(
            "CommandLine",
            "The cartridge is not in the built-in database: give --mapper and the sizes "
            "(--prg, --chr, --mirroring, --ram) to dump it.")));
        return EXIT_NOT_FOUND;
    }
    takeFromDatabase(report);
    hasDatabasePrgCrc = !request.hasPrg;
    databasePrgCrc = report.info.prgCRC;
    return EXIT_OK;
}

int CliRunner::runOperation() {
    if (request.command == CliCommand::Dump && !request.hasMapper) {
        if (const int status = identifyForDump(); status != EXIT_OK)
            return status;
    }
    if (request.command == CliCommand::Flash) {
        const FlashHeaderCheck header = checkFlashHeader(request.file);
        if (!header.valid) {
            fail(header.message);
            return EXIT_FAILURE_STATUS;
        }
        request.mapper = header.mapper;
    }
    const QString scriptPath =
        QDir(request.scriptsDir).filePath(QString::number(request.mapper) + QStringLiteral(".nut"));
    if (!QFileInfo(scriptPath).isFile()) {
        fail(mainTabText(QT_TRANSLATE_NOOP("MainTab", "Not exists script file :")));
        fail(scriptPath);
        return EXIT_FAILURE_STATUS;
    }

    worker = new FamicomThread;
    worker->scriptPath = scriptPath;
    worker->fileName = request.file;
    worker->localFileName = request.localFile;
    worker->mmcType = request.mapper;
    worker->prgSize = request.prgSize;
    worker->chrSize = request.chrSize;
    worker->mirType = request.mirType;
    worker->checkType = request.oldAdapter;
    worker->dumperFound = dumperFound;
    worker->ramSize = request.ramSize;
    worker->verify = request.verify;
    worker->scriptIdleLimitMs = request.scriptTimeLimit * 1000;
    worker->nes2Header = request.nes2Header;
    worker->submapper = request.submapper;
    worker->hasExpectedPrgCrc = hasDatabasePrgCrc;
    worker->expectedPrgCrc = databasePrgCrc;
    // A fresh process has no hooks until the dumper is initialised; the window's Info or an
    // earlier run did that before its launch reads the id window. Failures are the worker's
    // to report.
    if (!identified && (dumperFound || openDumper()))
        initDevice(request.oldAdapter ? 1 : 0);
    worker->idCRC = readIdCrc();

    switch (request.command) {
    case CliCommand::Dump:
        return startWorker(
            read_rom, mainTabText(QT_TRANSLATE_NOOP("MainTab", "Reading data from ROM to file:")));
    case CliCommand::ReadRam:
        return startWorker(read_ram,
                           mainTabText(QT_TRANSLATE_NOOP("MainTab", "Reading save to file:")));
    case CliCommand::WriteRam:
        return startWorker(write_ram, mainTabText(QT_TRANSLATE_NOOP(
                                          "MainTab", "Writing save to cartridge from file:")));
    case CliCommand::Flash:
        return startWorker(write_flash, mainTabText(QT_TRANSLATE_NOOP(
                                            "MainTab", "Writing rom to cartridge from file:")));
    case CliCommand::FlashId:
        return startWorker(read_flash_id, QString());
    case CliCommand::Info:
    case CliCommand::Check:
        break;
    }
    return EXIT_USAGE;
}

int CliRunner::startWorker(int operation, const QString& logText) {
    worker->operation = operation;
    if (operation == read_rom || operation == read_ram)
        leftoversBefore = atomicSaveTemporaries(request.file);
    connect(worker, &FamicomThread::log, this, &CliRunner::onLog);
    connect(worker, &FamicomThread::set_progress, this, &CliRunner::onProgress);
    connect(worker, &FamicomThread::error, this, &CliRunner::onFinished);
    watcher = new InterruptWatcher(this);
    connect(
        watcher, &InterruptWatcher::interrupted, this,
        [this](InterruptWatcher::Kind kind, int stopStatus) { onInterrupted(kind, stopStatus); });

    QEventLoop running;
    loop = &running;
    worker->start(QThread::NormalPriority);
    if (!logText.isEmpty())
        say(logText + QStringLiteral("\n") + request.file);
    const int status = running.exec();
    loop = nullptr;
    worker->wait();
    delete watcher;
    watcher = nullptr;
    return status;
}

void CliRunner::onLog(const QString& text) {
    if (text == hostText(QT_TRANSLATE_NOOP("QObject", "Start erase PRG...")) ||
        text == hostText(QT_TRANSLATE_NOOP("QObject", "Start erase CHR...")))
        erasing = true;
    else if (text == hostText(QT_TRANSLATE_NOOP("QObject", "Erase PRG finish.")) ||
             text == hostText(QT_TRANSLATE_NOOP("QObject", "Erase CHR finish.")))
        erasing = false;
    if (request.quiet)
        quietLog << text;
    else
        out.logLine(text);
}

void CliRunner::onProgress(int done, int total) {
    out.progress(done, total);
}

void CliRunner::onFinished(int result) {
    out.endProgress();
    const bool success = result == 1;
    if (!success) {
        for (const QString& line : quietLog)
            fail(line);
    }
    if (success && request.command == CliCommand::Dump && !knownGood.entries.isEmpty())
        checkDump();
    out.logLine(success ? mainTabText(QT_TRANSLATE_NOOP("MainTab", ">Success!"))
                        : mainTabText(QT_TRANSLATE_NOOP("MainTab", ">Operation failure.")));
    say(RULE_LINE);
    if (loop != nullptr)
        loop->exit(success ? EXIT_OK : EXIT_FAILURE_STATUS);
}

void CliRunner::onInterrupted(int kind, int stopStatus) {
    if (kind == InterruptWatcher::Terminate || ++interrupts > 1)
        stopAtOnce(stopStatus);
    // The worker looks at the flag only between erase polls, as for the window's Cancel.
    worker->canceled();
    if (erasing)
        fail(cliText(
            QT_TRANSLATE_NOOP("CommandLine", "Cancelling: the erase stops at its next check.")));
    else
        fail(cliText(QT_TRANSLATE_NOOP(
            "CommandLine",
            "The operation cannot be cancelled here and runs to its end; press Ctrl-C "
            "again to stop at once.")));
}

void CliRunner::stopAtOnce(int status) {
    // The worker saves through a temporary file and a rename, so the output is either the old
    // file or the complete new one; only a temporary being written can remain, and goes.
    for (const QString& path : atomicSaveTemporaries(request.file)) {
        if (!leftoversBefore.contains(path))
            QFile::remove(path);
    }
    out.endProgress();
    fail(cliText(QT_TRANSLATE_NOOP("CommandLine", "Stopped.")));
    std::_Exit(status);
}
