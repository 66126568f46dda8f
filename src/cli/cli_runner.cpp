/*
 * Carries one command-line request from start to exit status. exec() sends work on files alone
 * through the known-good list; everything else first tries to open and lock the dumper and loads
 * the cartridge tables. Dumps, save transfers and flash commands go on to runOperation(), which
 * completes `request`, copies it into a FamicomThread and waits in a local event loop where the
 * worker's signals arrive. onFinished() does the work that follows a dump and ends that loop,
 * while onInterrupted() either asks the worker to cancel or ends the process at once.
 */
#include "cli_runner.h"

#include "interrupt_watcher.h"

#include "bank_picture.h"
#include "bus.h"
#include "cartridge_report.h"
#include "channel.h"
#include "combo_entry.h"
#include "contact_run.h"
#include "dump_checks.h"
#include "dumper_lines.h"
#include "famicom_thread.h"
#include "known_good.h"
#include "launch_checks.h"
#include "own_tables.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstddef>
#include <cstdlib>
#include <string>

namespace {

// The context here must equal the one in the QT_TRANSLATE_NOOP around the text; with another
// context the lookup finds nothing and returns the source text. The same holds for the two helpers
// below.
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
// characters (POSIX) or "tmp", the process id, a dash and a serial number (Windows). Through a
// link, beside the file the link names.
QStringList atomicSaveTemporaries(const QString& target) {
    QFileInfo file(target);
    // The cap of 40 ends the walk when links form a circle.
    for (int links = 0; file.isSymLink() && links < 40; ++links)
        file.setFile(file.symLinkTarget());
    // For "game.nes" and process id 1234 this matches "game.nes.aB3xYz" and "game.nes.tmp1234-7".
    // It also matches an unrelated "game.nes.backup", so a match alone does not prove that the
    // file is a temporary. The name is escaped to keep its dots literal.
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(file.fileName()) +
                                            QStringLiteral("\\.([A-Za-z0-9]{6}|tmp%1-[0-9]+)")
                                                .arg(QCoreApplication::applicationPid())));
    QStringList found;
    const QDir folder = file.absoluteDir();
    // Hidden files are listed too, because a target whose name starts with a dot has temporaries
    // that do the same.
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
    // A QThread must not be destroyed while it runs, so the worker is asked to cancel and then
    // waited for, however long it takes to end.
    if (worker != nullptr) {
        worker->canceled();
        worker->wait();
        delete worker;
    }
}

int CliRunner::loadList() {
    QByteArray list;
    QString error;
    // The byte form of the name wins when it is given. In both ways of loading, a non-empty
    // `knownGood.error` is the one sign of failure, so a read error is stored there as well.
    if (request.localDatFile.isEmpty())
        knownGood = loadKnownGoodList(request.datFile);
    else if (readLocalFile(request.localDatFile, &list, &error))
        knownGood = parseKnownGoodList(list);
    else
        knownGood.error = error;
    if (knownGood.error.isEmpty())
        return EXIT_OK;
    fail(knownGood.error);
    return EXIT_BAD_LIST;
}

int CliRunner::exec() {
    // Files only: the dumper is neither needed nor locked.
    if (request.command == CliCommand::Check || request.command == CliCommand::FixHeader) {
        // These two commands cannot do without the list, so a bad one ends them before the dump is
        // opened.
        if (const int status = loadList(); status != EXIT_OK)
            return status;
        return request.command == CliCommand::Check ? runCheck() : runFixHeader();
    }
    if (!request.dumper.isEmpty())
        qputenv(DUMPER_ENVIRONMENT, QFile::encodeName(request.dumper));
    // The whole command, identification included, is one use of the dumper. Without a dumper
    // the steps below say so in their own words.
    DumperLock lock;
    std::string holder;
    const bool found = openDumper();
    // True only with the dumper both found and locked; the lock is not tried when none was found.
    // A busy dumper ends the command here, while other failures go on with false and are reported
    // by the later step. `lock` is a local of exec(), so it is held until the command returns.
    dumperFound = found && lock.acquire(&holder);
    if (found && !dumperFound && lastFailureReason() == DUMPER_BUSY_REASON) {
        fail(dumperBusyLine(holder));
        return EXIT_FAILURE_STATUS;
    }
    // Every bad row is told and skipped; the tables that remain are used.
    for (const QString& problem :
         loadCartridgeTables(databaseFolder(request.databaseDir, QString())))
        fail(problem);
    if (request.command == CliCommand::Info)
        return runInfo();
    if (request.command == CliCommand::ContactTest)
        return runContactTest();
    // Read before the dumper is touched: a list that cannot be used stops a long dump early.
    if (!request.datFile.isEmpty()) {
        // The list is optional for these commands: without one `knownGood` keeps no entries and
        // onFinished() skips the comparison.
        if (const int status = loadList(); status != EXIT_OK)
            return status;
    }
    return runOperation();
}

int CliRunner::runCheck() {
    // The verdict is the result the user asked for, so its lines go to `out` directly and --quiet
    // does not hide them.
    const KnownGoodVerdict verdict = checkNesFile(knownGood, localFile());
    for (const QString& line : verdict.lines)
        out.logLine(line);
    return verdict.found ? EXIT_OK : EXIT_FAILURE_STATUS;
}

// The file's name as the device link takes it, the bytes given for a name text cannot hold.
QByteArray CliRunner::localFile() const {
    return request.localFile.isEmpty() ? request.file.toUtf8() : request.localFile;
}

// Three cases in order: bytes given for the output, a default name built from the input's bytes,
// and otherwise the text as UTF-8.
QByteArray CliRunner::localOutput() const {
    if (!request.localOutput.isEmpty())
        return request.localOutput;
    // The default output of a name text cannot hold is made of the input's own bytes.
    if (!request.localFile.isEmpty() && request.output == fixedFileName(request.file)) {
        QByteArray name = request.localFile;
        // The ending is compared without regard to case and cut off as four bytes: "Game.NES"
        // becomes "Game.fixed.nes". A name without it just gets the suffix added.
        if (name.toLower().endsWith(".nes"))
            name.chop(4);
        return name + ".fixed.nes";
    }
    return request.output.toUtf8();
}

int CliRunner::runFixHeader() {
    QByteArray image;
    // The third argument brings back the file's bytes, so the repair below works on the same image
    // that was checked.
    const KnownGoodVerdict verdict = checkNesFile(knownGood, localFile(), &image);
    for (const QString& line : verdict.lines)
        say(line);
    if (!verdict.found) {
        fail(cliText(QT_TRANSLATE_NOOP("CommandLine",
                                       "fix-header: the dump matches no entry of the list; "
                                       "nothing written.")));
        return EXIT_FAILURE_STATUS;
    }
    const HeaderRepair repair = repairHeader(image, verdict.entry, request.nes2Header);
    if (!repair.ok) {
        fail(repair.error);
        return EXIT_FAILURE_STATUS;
    }
    // Existence is tested first because canonicalFilePath() is empty for a missing file, and two
    // empty paths would compare as equal. Comparing canonical paths also recognises the input
    // behind a link or another spelling.
    const bool overInput = QFileInfo(request.output).exists() &&
                           QFileInfo(request.output).canonicalFilePath() ==
                               QFileInfo(request.file).canonicalFilePath();
    // With another output name the file is written even without changes, so the user gets the copy
    // that was asked for.
    if (repair.changes.isEmpty() && overInput) {
        say(cliText(QT_TRANSLATE_NOOP("CommandLine",
                                      "The header already agrees with the list; nothing written.")));
        return EXIT_OK;
    }
    // The default name is ours to choose, not to take from a file already there.
    if (request.localOutput.isEmpty() && request.output == fixedFileName(request.file) &&
        QFileInfo::exists(request.output)) {
        fail(cliText(QT_TRANSLATE_NOOP("CommandLine",
                                       "fix-header: \"%1\" exists; name the output with -o to "
                                       "replace it."))
                 .arg(request.output));
        return EXIT_FAILURE_STATUS;
    }
    for (const QString& line : repair.changes)
        say(line);
    const QByteArray target = localOutput();
    // The return value is the number of bytes saved; anything but the full size counts as failure.
    if (saveFileAtomic(target.constData(), repair.image.constData(),
                       uint32_t(repair.image.size())) != uint32_t(repair.image.size())) {
        fail(QCoreApplication::translate("FamicomThread", "Save file error.") + QLatin1Char(' ') +
             QString::fromLocal8Bit(lastFailureReason().c_str()));
        return EXIT_FAILURE_STATUS;
    }
    say(cliText(QT_TRANSLATE_NOOP("CommandLine", "Header written: %1")).arg(request.output));
    return EXIT_OK;
}

KnownGoodVerdict CliRunner::checkDump() {
    QByteArray image;
    QString error;
    // The check reads the saved file back. If that fails, the default verdict is returned, the
    // same one onFinished() uses when there is no list.
    if (!readLocalFile(localFile(), &image, &error)) {
        fail(error);
        return KnownGoodVerdict();
    }
    DumpSettings settings;
    settings.mapper = request.mapper;
    settings.mirType = request.mirType;
    // There is no separate battery setting: a save-RAM size other than 0 stands for one.
    settings.battery = request.ramSize != 0;
    const KnownGoodVerdict verdict = checkDumpAgainstList(knownGood, image, settings);
    for (const QString& line : verdict.lines)
        say(line);
    if (!verdict.found) {
        for (const QString& line : smallerImageInList(knownGood, image))
            say(line);
        return verdict;
    }
    // A submapper given on the command line stays; the rest of an NES 2.0 header follows the list.
    const ListHeaderUpdate update =
        writeListHeader(localFile(), image, verdict.entry, request.hasSubmapper);
    // A failed header update is reported but leaves the verdict as it is, so the dump still counts
    // as found in the list.
    for (const QString& line : update.lines) {
        if (update.ok)
            say(line);
        else
            fail(line);
    }
    return verdict;
}

void CliRunner::learn(const KnownGoodVerdict& verdict) {
    // With verification on, a dump whose read count is below 2 is not learned. Without
    // verification the count is not asked for.
    if (request.verify && readsTaken(worker->prgBankReads, worker->chrBankReads) < 2)
        return;
    // The key must be the window Info will read: the same after a reset as before the dump.
    uint32_t window = 0;
    QStringList failure;
    // `idCRC` was read in runOperation() before the worker started. An entry stored under a window
    // that has changed since then would not be found again.
    if (!readStableWindow(request.oldAdapter, &window, &failure) || window != worker->idCRC) {
        say(cliText(QT_TRANSLATE_NOOP("CommandLine",
                                      "Not added to your own table: the window at CPU $E000 did "
                                      "not read the same before and after the dump.")));
        return;
    }
    QByteArray image;
    QString error;
    // Read again rather than passed on from checkDump(), which may have rewritten the header after
    // its own read.
    if (!readLocalFile(localFile(), &image, &error)) {
        fail(error);
        return;
    }
    bool ok = false;
    const QString line = learnCartridge(
        learnedFromDump(image, verdict.entry, window, request.mirType, request.ramSize), &ok);
    if (ok)
        say(line);
    else
        fail(line);
}

void CliRunner::writeReport(const KnownGoodVerdict& verdict) {
    // The clock started just before the worker did, so the time includes the list check and
    // learning that come before the report.
    DumpReport report = dumpReportOf(
        *worker, QStringLiteral("vexa3-cli %1").arg(QCoreApplication::applicationVersion()),
        request.datFile, verdict, clock.elapsed());
    report.bankPicture = QString::fromStdString(
        bankPictureLine(worker->prgBankReads, worker->chrBankReads, worker->verify));
    bool ok = false;
    const QString line = saveDumpReport(report, localFile(), &ok);
    if (ok)
        say(line);
    else
        fail(line);
}

// For messages that --quiet may drop; errors go through fail(), which prints in every case.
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
    // An ambiguous match also ends as not found, although its lines have been printed.
    return report.kind == CartridgeReport::Found ? EXIT_OK : EXIT_NOT_FOUND;
}

int CliRunner::runContactTest() {
    if (!dumperFound) {
        for (const QString& line : withFailureReason(
                 QCoreApplication::translate("FamicomThread", "Can not open Vexa Dumper.")))
            fail(line);
        return EXIT_FAILURE_STATUS;
    }
    // Live: redrawn in place on a terminal, else a line a second.
    QElapsedTimer shown;
    const auto onRound = [&](const ContactTally& tally) {
        // The timer is invalid until the first round, so that one is shown at once; later rounds
        // are dropped until 200 ms (terminal) or 1000 ms have passed.
        if (shown.isValid() && shown.elapsed() < (out.showsProgress() ? 200 : 1000))
            return;
        shown.start();
        const QString line =
            QString::fromStdString(tally.line()) + QStringLiteral("  %1").arg(tally.reads());
        if (out.showsProgress())
            out.statusLine(line);
        else
            say(line);
    };
    // The leading :: is needed: inside this class the plain name would find the method itself.
    const ContactOutcome outcome =
        ::runContactTest(request.contactSeconds, request.oldAdapter, onRound);
    out.endProgress();
    // The last line is the verdict and is held back for below. An empty list gives a length of -1,
    // which mid() takes as "up to the end", so nothing is printed.
    for (const QString& line : outcome.lines.mid(0, outcome.lines.size() - 1))
        say(line);
    if (outcome.lines.isEmpty())
        return EXIT_FAILURE_STATUS;
    // The verdict, also with --quiet.
    if (outcome.ran)
        out.logLine(outcome.lines.last());
    else
        fail(outcome.lines.last());
    // `ran` chose the output above and `stable` chooses the status: a test that ran and found an
    // unstable contact prints its verdict as a normal line but still fails.
    return outcome.stable ? EXIT_OK : EXIT_FAILURE_STATUS;
}

void CliRunner::takeFromDatabase(const CartridgeReport& report) {
    const CartridgeInfo& cart = report.info;
    // As in the window, a database value that no settings row holds leaves the start value.
    auto take = [this](bool given, int value, const ComboEntry* table, std::size_t count,
                       int* setting, const char* what) {
        // An option from the command line wins over the database, without a message.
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
    // The mapper is taken as it is, without the settings table test that the sizes and the
    // mirroring go through.
    if (!request.hasMapper)
        request.mapper = cart.mmcType;
    take(request.hasPrg, int(cart.prgSize), prgSizeTable, prgSizeTableSize, &request.prgSize,
         QT_TRANSLATE_NOOP("CommandLine", "PRG size"));
    take(request.hasChr, int(cart.chrSize), chrSizeTable, chrSizeTableSize, &request.chrSize,
         QT_TRANSLATE_NOOP("CommandLine", "CHR size"));
    take(request.hasMirroring, cart.mirType, mirroringTable, mirroringTableSize, &request.mirType,
         QT_TRANSLATE_NOOP("CommandLine", "mirroring"));
    // The database holds a note instead of a size, so it is converted before the table is
    // searched.
    take(request.hasRam, ramSizeForNote(cart.ramNote), ramSizeTable, ramSizeTableSize,
         &request.ramSize, QT_TRANSLATE_NOOP("CommandLine", "save-RAM size"));
}

int CliRunner::identifyForDump() {
    const CartridgeReport report = identifyCartridge(request.oldAdapter, dumperFound);
    // Tells runOperation() that identification has already set up the dumper, so initDevice() is
    // not called again.
    identified = true;
    if (report.kind == CartridgeReport::Failure) {
        for (const QString& line : report.lines)
            fail(line);
        return EXIT_FAILURE_STATUS;
    }
    printReport(report);
    // An ambiguous report stops the dump: taking one of the entries could mean dumping with the
    // wrong mapper or sizes.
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
    // With --prg the dump may cover a different range than the database's checksum does, so the
    // checksum is then not expected of it.
    hasDatabasePrgCrc = !request.hasPrg;
    databasePrgCrc = report.info.prgCRC;
    return EXIT_OK;
}

int CliRunner::runOperation() {
    // A given mapper skips identification altogether, so the sizes then come from the request and
    // no database checksum is expected.
    if (request.command == CliCommand::Dump && !request.hasMapper) {
        if (const int status = identifyForDump(); status != EXIT_OK)
            return status;
    }
    if (request.command == CliCommand::Flash) {
        const FlashHeaderCheck header = checkFlashHeader(localFile());
        if (!header.valid) {
            fail(header.message);
            return EXIT_FAILURE_STATUS;
        }
        // The file's header decides the mapper for flashing, replacing any value already in the
        // request.
        request.mapper = header.mapper;
    }
    // The mapper number picks the script: mapper 4 runs "4.nut" from the scripts folder.
    const QString scriptName = QString::number(request.mapper) + QStringLiteral(".nut");
    const QString scriptPath = QDir(request.scriptsDir).filePath(scriptName);
    // The byte path is built only when the folder was given as bytes. Latin-1 loses nothing here,
    // as the script name is digits and ".nut".
    const QByteArray localScriptPath =
        request.localScriptsDir.isEmpty() ? QByteArray()
                                          : request.localScriptsDir + '/' + scriptName.toLatin1();
    if (!isReadableLocalFile(scriptPath, localScriptPath)) {
        fail(mainTabText(QT_TRANSLATE_NOOP("MainTab", "Not exists script file :")));
        fail(scriptPath);
        return EXIT_FAILURE_STATUS;
    }

    // Created only after the header and script checks, so the early returns above leave no worker
    // behind. From here on the destructor owns it.
    worker = new FamicomThread;
    worker->scriptPath = scriptPath;
    worker->localScriptPath = localScriptPath;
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
    worker->maxReads = request.maxReads;
    // Multiplied by 1000 for the worker's limit in milliseconds: 30 becomes 30000.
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
    // Has to follow the initialisation above and precede the worker's start, since learn()
    // compares this value with a reading taken after the dump.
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
    // exec() has already handled these four; they are listed so that the switch names each
    // command.
    case CliCommand::Info:
    case CliCommand::Check:
    case CliCommand::FixHeader:
    case CliCommand::ContactTest:
        break;
    }
    return EXIT_USAGE;
}

int CliRunner::startWorker(int operation, const QString& logText) {
    worker->operation = operation;
    // Remembers matching files that were there before the operation, so that stopAtOnce() does not
    // delete what this run did not create.
    if (operation == read_rom || operation == read_ram)
        leftoversBefore = atomicSaveTemporaries(request.file);
    // Connected before the thread starts, so no signal is missed. Signals emitted on the worker's
    // thread are queued to this object's thread, so the slots run one after another inside the
    // event loop below.
    connect(worker, &FamicomThread::log, this, &CliRunner::onLog);
    connect(worker, &FamicomThread::set_progress, this, &CliRunner::onProgress);
    // Despite its name this signal reports the end of the operation in either case; the value 1
    // means success.
    connect(worker, &FamicomThread::error, this, &CliRunner::onFinished);
    watcher = new InterruptWatcher(this);
    connect(
        watcher, &InterruptWatcher::interrupted, this,
        [this](InterruptWatcher::Kind kind, int stopStatus) { onInterrupted(kind, stopStatus); });

    QEventLoop running;
    loop = &running;
    clock.start();
    // A worker that finishes before running.exec() is reached does no harm: its queued signal
    // waits until the loop starts.
    worker->start(QThread::NormalPriority);
    if (!logText.isEmpty())
        say(logText + QStringLiteral("\n") + request.file);
    const int status = running.exec();
    loop = nullptr;
    // The loop ends on the worker's signal, when its thread may still be returning from its work.
    worker->wait();
    delete watcher;
    watcher = nullptr;
    return status;
}

void CliRunner::onLog(const QString& text) {
    // The phase is recognised by the translated log text, so these strings must stay identical to
    // the ones the worker logs, or an interrupt gets the wrong message.
    if (text == hostText(QT_TRANSLATE_NOOP("QObject", "Start erase PRG...")) ||
        text == hostText(QT_TRANSLATE_NOOP("QObject", "Start erase CHR..."))) {
        erasing = true;
        // Never set back, unlike `erasing`: once an erase has begun the cartridge's old contents
        // are gone, and stopAtOnce() has to warn about that until the end.
        cartridgeChanging = true;
    }
    else if (text == hostText(QT_TRANSLATE_NOOP("QObject", "Erase PRG finish.")) ||
             text == hostText(QT_TRANSLATE_NOOP("QObject", "Erase CHR finish.")))
        erasing = false;
    // Kept instead of dropped, so that onFinished() can show the log as errors if the operation
    // fails.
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
    const std::string picture =
        bankPictureLine(worker->prgBankReads, worker->chrBankReads, worker->verify);
    // Shown for a failed dump as well, where the reads of each bank can help to find the cause.
    if (request.command == CliCommand::Dump && !picture.empty())
        say(QString::fromStdString(picture));
    if (success && request.command == CliCommand::Dump) {
        // The check comes first because learn() and the report both use its verdict. A dump that
        // matches no entry still ends with success: the exit status depends on `result` alone.
        const KnownGoodVerdict verdict =
            knownGood.entries.isEmpty() ? KnownGoodVerdict() : checkDump();
        if (verdict.found)
            learn(verdict);
        if (!request.noReport)
            writeReport(verdict);
    }
    // The closing line goes to `out` directly and is printed even with --quiet.
    out.logLine(success ? mainTabText(QT_TRANSLATE_NOOP("MainTab", ">Success!"))
                        : mainTabText(QT_TRANSLATE_NOOP("MainTab", ">Operation failure.")));
    say(RULE_LINE);
    if (loop != nullptr)
        loop->exit(success ? EXIT_OK : EXIT_FAILURE_STATUS);
}

void CliRunner::onInterrupted(int kind, int stopStatus) {
    // A terminate request or the second interrupt ends the process inside stopAtOnce(), which does
    // not return. Everything below therefore runs for the first interrupt only.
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
        // Files that matched before the run are spared; only names that appeared since then are
        // removed.
        if (!leftoversBefore.contains(path))
            QFile::remove(path);
    }
    out.endProgress();
    fail(cliText(QT_TRANSLATE_NOOP("CommandLine", "Stopped.")));
    if (cartridgeChanging)
        fail(cliText(QT_TRANSLATE_NOOP("CommandLine",
                                       "The cartridge may be erased or partly written: flash "
                                       "the file again before using it.")));
    // Leaves without running destructors or exit handlers. A normal exit could reach the
    // destructor above, which waits for a worker that may still be busy for a long time.
    std::_Exit(status);
}
