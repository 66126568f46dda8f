/*
 * Carries out the cartridge operations of the window: a button or a dropped file leads to checks,
 * a file choice and often a question, then fillRequest copies the settings into the worker thread
 * and launch starts it. The worker's signals come back as log lines, phases and progress, and
 * print_error ends the run, joins the thread and enables the buttons again. Write RAM and the
 * backup session chain a second run from there, through continueAfterBackup and backupRunEnded.
 * The worker's fields are filled only while it is stopped, since nothing here locks them.
 */
#include "main_tab.h"

#include "bank_picture.h"
#include "bank_row.h"

#include "cartridge_report.h"
#include "console.h"
#include "contact_test_thread.h"
#include "data_folder.h"
#include "launch_checks.h"
#include "own_tables.h"
#include "rate_text.h"
#include "recent_files.h"
#include "settings.h"

#include "bus.h"
#include "channel.h"
#include "famicom_thread.h"
#include "known_good.h"

#include <QApplication>
#include <QDialog>
#include <QDateTime>
#include <QHeaderView>
#include <QTableWidget>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

const QString RULE_LINE = QStringLiteral("<hr><br>");
const QString ROM_KIND = QStringLiteral("nes");
const QString SAVE_KIND = QStringLiteral("sav");
// The log's least height, in lines: the window must fit small screens, and the log takes the
// height a taller window gives.
constexpr int LOG_LINES_SHOWN = 6;
// Below this the rate is noise.
constexpr qint64 RATE_AFTER_MS = 500;

// The host's lines that open a phase of a run, and the phase's name (context MainTab).
struct PhaseMark {
    const char* line; // context QObject
    const char* phase;
    bool erase;
};
// followPhase compares the worker's log lines with these texts after translation, so a text must
// match the worker's line to the letter or its phase goes unnoticed. The erase flag marks phases
// without progress figures, for which the bar only shows that it is busy.
const PhaseMark PHASE_MARKS[] = {
    {QT_TRANSLATE_NOOP("QObject", "Start dump PRG..."), QT_TRANSLATE_NOOP("MainTab", "PRG"), false},
    {QT_TRANSLATE_NOOP("QObject", "Start dump CHR..."), QT_TRANSLATE_NOOP("MainTab", "CHR"), false},
    {QT_TRANSLATE_NOOP("QObject", "Start read SRAM..."), QT_TRANSLATE_NOOP("MainTab", "Save RAM"),
     false},
    {QT_TRANSLATE_NOOP("QObject", "Start write SRAM..."), QT_TRANSLATE_NOOP("MainTab", "Save RAM"),
     false},
    {QT_TRANSLATE_NOOP("QObject", "Start erase PRG..."), QT_TRANSLATE_NOOP("MainTab", "Erase"),
     true},
    {QT_TRANSLATE_NOOP("QObject", "Start erase CHR..."), QT_TRANSLATE_NOOP("MainTab", "Erase"),
     true},
    {QT_TRANSLATE_NOOP("QObject", "Start flash PRG..."), QT_TRANSLATE_NOOP("MainTab", "PRG"),
     false},
    {QT_TRANSLATE_NOOP("QObject", "Start flash CHR..."), QT_TRANSLATE_NOOP("MainTab", "CHR"),
     false},
    {QT_TRANSLATE_NOOP("QObject", "Verify PRG..."), QT_TRANSLATE_NOOP("MainTab", "Verify"), false},
    {QT_TRANSLATE_NOOP("QObject", "Verify CHR..."), QT_TRANSLATE_NOOP("MainTab", "Verify"), false},
    {QT_TRANSLATE_NOOP("QObject", "Verify SRAM..."), QT_TRANSLATE_NOOP("MainTab", "Verify"), false},
};
const char* const ERASE_ENDS[] = {
    QT_TRANSLATE_NOOP("QObject", "Erase PRG finish."),
    QT_TRANSLATE_NOOP("QObject", "Erase CHR finish."),
};

QString hostLine(const char* text) {
    return QCoreApplication::translate("QObject", text);
}

// `text` with an Alt mnemonic for `key`: on its first letter `key` where it has one, else as
// "(&K)" after it, as Japanese and Chinese programs do.
QString withMnemonic(const QString& text, QChar key) {
    if (text.contains(QLatin1Char('&')))
        return text;
    // With key T, "Contact test" becomes "Con&tact test", since its first t is at index 3; a text
    // without the letter D gets "(&D)" at its end.
    const int at = text.indexOf(key, 0, Qt::CaseInsensitive);
    if (at >= 0)
        return QString(text).insert(at, QLatin1Char('&'));
    return text + QStringLiteral("(&") + key.toUpper() + QLatin1Char(')');
}

QPushButton* makeButton(const QString& text, const char* name, QWidget* parent,
                        QChar mnemonic = QChar()) {
    auto* button = new QPushButton(mnemonic.isNull() ? text : withMnemonic(text, mnemonic), parent);
    button->setObjectName(QString::fromLatin1(name));
    // In a dialog every button would be a default one, and Enter in the log or a list would
    // open a file dialog.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

// The order of the steps matters: the later ones use the widgets, so createWidgets comes first,
// and createWorker must come before the first setProgress and refreshStatus, because both ask the
// thread whether it runs.
MainTab::MainTab(QWidget* parent) : QWidget(parent) {
    createWidgets();
    layOut();
    connectButtons();
    createWorker();
    setProgress(0, 1);
    setEnabledButtons(true);
    setAcceptDrops(true);
    constexpr int BACKUP_POLL_MS = 2000;
    // Only the interval is set here; waitForNextCartridge starts this timer when a backup session
    // begins to wait.
    backupTimer->setInterval(BACKUP_POLL_MS);
    info(tr("Korvel Driver Series for FC/NES 3.0 started."));
    loadTables(settings->databaseFolder());
    connect(settings, &Settings::databaseFolderChanged, this, &MainTab::loadTables);
    appendRule();
    refreshStatus();
    constexpr int STATUS_POLL_MS = 2000;
    statusTimer->start(STATUS_POLL_MS);
}

// Called by the status timer and after Info. Without a dumper the slot's status is dropped too,
// since what the slot holds is then no longer known; with one, slotStatus is added after the
// dumper's name.
void MainTab::refreshStatus() {
    // The dumper is the run's; nothing else may talk to it meanwhile.
    if (thread->isRunning())
        return;
    dumperSeen = openDumper();
    if (!dumperSeen) {
        slotStatus.clear();
        statusLabel->setText(tr("No dumper found"));
        return;
    }
    const QString dumper = tr("Dumper ready: %1").arg(QString::fromStdString(dumperVolumeName()));
    statusLabel->setText(slotStatus.isEmpty() ? dumper
                                              : dumper + QStringLiteral(" \u2014 ") + slotStatus);
}

void MainTab::loadTables(const QString& folder) {
    for (const QString& line : loadCartridgeTables(databaseFolder(QString(), folder)))
        info(line);
}

// Both threads must have ended before the tab goes, as destroying a running QThread ends the
// program. The contact test is a child of the tab and is deleted with it, while the worker is
// deleted here. canceled only asks, so the wait may last until the operation is over.
MainTab::~MainTab() {
    contactTest->stop = 1;
    contactTest->wait();
    if (thread->isRunning()) {
        thread->canceled();
        thread->wait();
    }
    delete thread;
}

void MainTab::createWidgets() {
    settings = new Settings(this);
    console = new Console(this);
    console->setObjectName(QStringLiteral("log"));
    console->setMinimumHeight(console->fontMetrics().lineSpacing() * LOG_LINES_SHOWN +
                              2 * console->frameWidth());
    progress = new QProgressBar;
    progress->setObjectName(QStringLiteral("progress"));
    bankRow = new BankRow(this);
    phaseLabel = new QLabel(this);
    phaseLabel->setObjectName(QStringLiteral("phase"));
    // The letters given to makeButton in this method are all different: a shared Alt key would
    // only move the focus between two buttons instead of pressing one.
    openFolderButton = makeButton(tr("Open folder"), "openFolder", this, QLatin1Char('O'));
    openFolderButton->setEnabled(false);
    recentButton = new QToolButton(this);
    recentButton->setObjectName(QStringLiteral("recentFiles"));
    recentButton->setText(tr("Recent files"));
    recentButton->setToolTip(tr("Use a recently used file again: flash an image, write a save or "
                                "choose a known-good list"));
    recentButton->setPopupMode(QToolButton::InstantPopup);
    recentMenu = new QMenu(recentButton);
    recentButton->setMenu(recentMenu);
    backupButton = makeButton(tr("Back up cartridge"), "backup", this, QLatin1Char('B'));
    backupButton->setToolTip(tr("Identify the cartridge, dump its ROM and save into a folder, then "
                                "wait for the next one"));
    backupTimer = new QTimer(this);
    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("status"));
    statusTimer = new QTimer(this);

    cancelButton = makeButton(tr("Cancel"), "cancel", this);
    infoButton = makeButton(tr("Info"), "info", this, QLatin1Char('I'));
    dumpButton = makeButton(tr("Dump"), "dump", this, QLatin1Char('D'));
    readRamButton = makeButton(tr("Read RAM"), "readRam", this, QLatin1Char('R'));
    flashButton = makeButton(tr("FLASH"), "flash", this, QLatin1Char('F'));
    writeRamButton = makeButton(tr("Write RAM"), "writeRam", this, QLatin1Char('W'));
    flashIdButton = makeButton(tr("Chip ID"), "flashId", this, QLatin1Char('C'));
    flashIdButton->setToolTip(tr("Read the software ID of a rewritable cartridge's flash chip with "
                                 "the selected mapper's script. Nothing is written."));
    contactButton = makeButton(tr("Contact test"), "contactTest", this, QLatin1Char('T'));
    contactButton->setToolTip(tr("Read the cartridge again and again for 20 seconds and show how "
                                 "stable each 256-byte block is, while you clean or re-seat it. "
                                 "Nothing is written."));
    contactPicture = new QLabel(this);
    contactPicture->setObjectName(QStringLiteral("contactPicture"));
    // Each character stands for one block, so all must have the same width for the picture to keep
    // its shape while it changes.
    contactPicture->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    contactPicture->setToolTip(tr("One character per 256-byte block: '.' every read alike, 1-9 "
                                  "up to 10 %-90 % of reads differ, '#' more."));
    contactPicture->hide();

    infoButton->setToolTip(tr("Show cartridge information!"));
    dumpButton->setToolTip(tr("Dump ROM from cartridge!"));
    readRamButton->setToolTip(tr("Read SRAM from cartridge!"));
    flashButton->setToolTip(tr("Flash ROM to a writeable cartridge!"));
    writeRamButton->setToolTip(tr("Write SRAM to cartridge!"));
}

void MainTab::layOut() {
    buttonColumn = new QVBoxLayout;
    for (QPushButton* button : {infoButton, dumpButton, readRamButton})
        buttonColumn->addWidget(button);
    // The chip ID belongs with FLASH, which reads it first.
    auto* flashRow = new QHBoxLayout;
    flashRow->addWidget(flashButton, 1);
    flashRow->addWidget(flashIdButton);
    buttonColumn->addLayout(flashRow);
    buttonColumn->addWidget(writeRamButton);
    // Side by side, so that the column is no taller than a small screen allows.
    auto* extraRow = new QHBoxLayout;
    extraRow->addWidget(contactButton);
    extraRow->addWidget(backupButton);
    buttonColumn->addLayout(extraRow);
    topRow = new QHBoxLayout;
    topRow->addWidget(settings);
    topRow->addLayout(buttonColumn);
    logLayout = new QVBoxLayout;
    logLayout->addWidget(console);
    progressRow = new QHBoxLayout;
    progressRow->addWidget(phaseLabel);
    progressRow->addWidget(progress);
    progressRow->addWidget(openFolderButton);
    progressRow->addWidget(recentButton);
    progressRow->addWidget(cancelButton);
    mainLayout = new QVBoxLayout;
    mainLayout->addLayout(topRow);
    mainLayout->addWidget(statusLabel);
    // The log takes the height a taller window gives.
    mainLayout->addLayout(logLayout, 1);
    mainLayout->addLayout(progressRow);
    mainLayout->addWidget(bankRow);
    mainLayout->addWidget(contactPicture);
    setLayout(mainLayout);
}

void MainTab::connectButtons() {
    connect(infoButton, &QPushButton::clicked, this, &MainTab::push_info);
    connect(dumpButton, &QPushButton::clicked, this, &MainTab::push_read_rom);
    connect(readRamButton, &QPushButton::clicked, this, &MainTab::push_read_ram);
    connect(flashButton, &QPushButton::clicked, this, &MainTab::push_write_flash);
    connect(writeRamButton, &QPushButton::clicked, this, &MainTab::push_write_ram);
    connect(flashIdButton, &QPushButton::clicked, this, &MainTab::push_flash_id);
    connect(contactButton, &QPushButton::clicked, this, &MainTab::push_contact_test);
    connect(openFolderButton, &QPushButton::clicked, this, &MainTab::openWrittenFolder);
    connect(recentMenu, &QMenu::aboutToShow, this, &MainTab::fillRecentMenu);
    connect(statusTimer, &QTimer::timeout, this, &MainTab::refreshStatus);
    connect(backupButton, &QPushButton::clicked, this, &MainTab::push_backup);
    connect(backupTimer, &QTimer::timeout, this, &MainTab::lookForNextCartridge);
    connect(this, &MainTab::runEnded, this, &MainTab::backupRunEnded);
}

void MainTab::createWorker() {
    thread = new FamicomThread;
    connect(thread, &FamicomThread::set_progress, this, &MainTab::setProgress);
    connect(thread, &FamicomThread::error, this, &MainTab::print_error);
    connect(thread, &FamicomThread::log, this, &MainTab::workerLine);
    connect(cancelButton, &QPushButton::clicked, thread, &FamicomThread::canceled);
    // Connected after workerLine, so a phase's line is in the log before the label and the bar
    // change.
    connect(thread, &FamicomThread::log, this, &MainTab::followPhase);
    connect(cancelButton, &QPushButton::clicked, this, &MainTab::cancelPressed);
    contactTest = new ContactTestThread(this);
    connect(contactTest, &ContactTestThread::picture, contactPicture, &QLabel::setText);
    connect(contactTest, &ContactTestThread::ended, this, &MainTab::contactTestEnded);
}

// A second press ends the test early.
void MainTab::push_contact_test() {
    if (contactTest->isRunning()) {
        contactTest->stop = 1;
        return;
    }
    setEnabledButtons(false);
    cancelButton->setEnabled(false);
    // setEnabledButtons has just turned this button off with the others; it must be on again,
    // since its second press is what ends the test.
    contactButton->setEnabled(true);
    contactButton->setText(tr("Stop contact test"));
    contactPicture->clear();
    contactPicture->show();
    contactTest->oldAdapter = settings->getCheckType();
    contactTest->start();
}

void MainTab::contactTestEnded(const QStringList& lines) {
    // The ended signal is sent from inside run(). Without this wait a quick next press could still
    // find the thread running and be taken for a request to stop.
    contactTest->wait();
    for (const QString& line : lines)
        info(line);
    appendRule();
    contactButton->setText(tr("Contact test"));
    setEnabledButtons(true);
}

void MainTab::info(QString text) {
    console->appendLine(text);
}

// Passes a worker line through scriptErrors and logs what comes back, so the lines in the log need
// not match the worker's one for one; keepScriptReports fetches the rest when the run ends.
void MainTab::workerLine(const QString& line) {
    for (const QString& shown : scriptErrors.take(line))
        info(shown);
}

// Logs what scriptErrors still has to show, then writes its reports to script-error.txt in the
// application's data folder. The file is truncated, so it holds the last run that had a report; a
// run without one leaves it as it was. A failure to make the folder or to write every byte is
// logged and does not change the run's result.
void MainTab::keepScriptReports() {
    for (const QString& shown : scriptErrors.finish())
        info(shown);
    const QString reports = scriptErrors.takeReports();
    if (reports.isEmpty())
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString path = folder + QStringLiteral("/script-error.txt");
    QFile file(path);
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reports.toUtf8()) != reports.toUtf8().size()) {
        info(tr("The interpreter's full report could not be kept in %1.")
                 .arg(QDir::toNativeSeparators(path)));
        return;
    }
    info(tr("The interpreter's full report is in %1.").arg(QDir::toNativeSeparators(path)));
}

void MainTab::openWrittenFolder() {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(lastWritten).absolutePath()));
}

void MainTab::fillRecentMenu() {
    recentMenu->clear();
    const QVector<RecentFiles::Entry> entries = RecentFiles::list();
    if (entries.isEmpty()) {
        recentMenu->addAction(tr("No recent files"))->setEnabled(false);
        return;
    }
    for (const RecentFiles::Entry& entry : entries) {
        const DropTarget target = entry.kind == RecentFiles::Kind::Rom ? DropTarget::Flash
                                  : entry.kind == RecentFiles::Kind::Save
                                      ? DropTarget::WriteRam
                                      : DropTarget::KnownGoodList;
        const QString use = target == DropTarget::Flash      ? tr("FLASH")
                            : target == DropTarget::WriteRam ? tr("Write RAM")
                                                             : tr("Known-good list");
        const QString file = entry.path;
        // The entry is used as if the file had been dropped on the matching place, so the same
        // checks and questions apply. The lambda copies target and file, as both are gone by the
        // time the action is triggered.
        QAction* action = recentMenu->addAction(tr("%1: %2").arg(use, QFileInfo(file).fileName()),
                                                [this, target, file] { dropFile(target, file); });
        action->setData(file);
        action->setToolTip(QDir::toNativeSeparators(file));
    }
}

// Puts the progress row back to its idle state before an action's checks, so a check that fails
// does not leave the last run's full bar and folder button beside its message.
void MainTab::startAction() {
    openFolderButton->setEnabled(false);
    erasing = false;
    showPhase(QString());
    progress->setFormat(QStringLiteral("%p%"));
    setProgress(0, 1);
}

void MainTab::offerCancel(bool possible) {
    // launch calls this after start(): before it isRunning() would be false and the button would
    // stay off.
    cancelButton->setEnabled(possible && thread->isRunning());
    cancelButton->setToolTip(possible ? QString()
                                      : tr("This operation cannot be cancelled once started; it "
                                           "runs to its end."));
}

void MainTab::appendRule() {
    console->appendLine(RULE_LINE);
}

// Shows the value and, while a run is under way and not erasing, adds rate and time left. The rate
// counts from the first value seen in a phase: if that is 8192 and the value 1000 ms later is
// 40960, then 32768 units went by in a second.
void MainTab::setProgress(int ile, int max) {
    progress->setMinimum(0);
    progress->setMaximum(max);
    progress->setValue(ile);
    if (!thread->isRunning() || erasing)
        return;
    // showPhase sets -1 to ask for a new start; a value below the start means that the count began
    // again, and measuring on would give a negative amount.
    if (phaseStartValue < 0 || ile < phaseStartValue) {
        phaseStartValue = ile;
        phaseClock.start();
    }
    QString format = QStringLiteral("%p%");
    const qint64 elapsed = phaseClock.elapsed();
    if (elapsed >= RATE_AFTER_MS && ile > phaseStartValue && max > ile) {
        format += QStringLiteral("  ") +
                  rateAndTimeLeft(ile, max, phaseStartValue, elapsed, tr("%1 left"));
    }
    progress->setFormat(format);
}

void MainTab::setEnabledButtons(bool stan) {
    for (QPushButton* button : {infoButton, dumpButton, readRamButton, flashButton, flashIdButton,
                                writeRamButton, contactButton})
        button->setEnabled(stan);
    // Cancel is the reverse of the others here, but launch corrects it through offerCancel for
    // runs that cannot be stopped, and the contact test turns it off.
    cancelButton->setEnabled(!stan);
    recentButton->setEnabled(stan);
    // A session can always be ended; none can start over a run.
    backupButton->setEnabled(stan || backingUp());
    // What a run was started with cannot change under it.
    settings->setEnabled(stan);
}

// Ends a run: err is 1 for success and 0 for failure, and other values log no result line. The
// dump is checked and reported while the thread's fields still describe it, the thread is joined
// before the buttons come on, and a follow-up run starts only after that.
void MainTab::print_error(int err) {
    keepScriptReports();
    if (err == 1 && thread->operation == read_rom) {
        // Comes before afterDump, which needs the verdict and reads the file again after
        // writeListHeader has worked on it.
        const KnownGoodVerdict verdict = checkKnownGood();
        afterDump(verdict);
        // The file is written, but a list that does not confirm it makes it no good backup.
        if (!settings->knownGoodList().isEmpty() && !verdict.found) {
            info(tr("The file was written, but the known-good list does not confirm it."));
            // From here on the run counts as failed: no full bar, no entry among the recent files,
            // no Open folder button, and runEnded reports false.
            err = 0;
        }
    }
    if (err == 0)
        info(tr(">Operation failure."));
    if (err == 1)
        info(tr(">Success!"));
    appendRule();
    bankRow->showBanks(thread->prgBankReads, thread->chrBankReads, thread->verify);
    // The worker reports its end from inside run(): let run() return, so that a launch made as
    // soon as the buttons are enabled does not find the thread still running.
    thread->wait();
    erasing = false;
    progress->setFormat(QStringLiteral("%p%"));
    showPhase(QString());
    // A success stays shown as a full bar; anything else leaves nothing done.
    if (err == 1)
        setProgress(1, 1);
    else
        setProgress(0, 1);
    setEnabledButtons(true);
    cancelButton->setToolTip(QString());
    const int operation = thread->operation;
    // Write RAM's backup of the cartridge's save is the program's own file, not the user's.
    if (err == 1 && pendingSaveWrite.isEmpty())
        RecentFiles::remember(thread->fileName, operation == read_rom || operation == write_flash
                                                    ? RecentFiles::Kind::Rom
                                                    : RecentFiles::Kind::Save);
    if (err == 1 && (operation == read_rom || operation == read_ram)) {
        lastWritten = thread->fileName;
        // Kept apart from lastWritten, which a save also sets: push_read_ram takes the proposed
        // name of the save from the last ROM.
        if (operation == read_rom)
            lastDump = lastWritten;
        openFolderButton->setEnabled(true);
        openFolderButton->setToolTip(QDir::toNativeSeparators(lastWritten));
    }
    // After Write RAM's backup the real write is started here. Once it runs, the operation is not
    // over, so focus and runEnded are left to the end of that second run.
    if (!pendingSaveWrite.isEmpty() && continueAfterBackup(err == 1))
        return;
    // The pressed button lost the focus when launch disabled it. It gets the focus back only in an
    // active window.
    if (runButton != nullptr && window()->isActiveWindow())
        runButton->setFocus(Qt::OtherFocusReason);
    emit runEnded(err == 1);
}

void MainTab::showPhase(const QString& name) {
    phaseLabel->setText(name);
    phaseStartValue = -1;
}

// Matches a log line to a phase and updates label and bar. An erase turns the bar to busy; in a
// FLASH run the first phase that is not an erase sets eraseOver, and from then on the run can no
// longer be cancelled, because writing has begun.
void MainTab::followPhase(const QString& line) {
    for (const PhaseMark& mark : PHASE_MARKS) {
        if (line != hostLine(mark.line))
            continue;
        showPhase(tr(mark.phase));
        erasing = mark.erase;
        if (mark.erase) {
            progress->setRange(0, 0); // busy: an erase reports no progress
        } else if (thread->operation == write_flash) {
            eraseOver = true;
            offerCancel(false);
        }
        return;
    }
    for (const char* end : ERASE_ENDS) {
        if (line == hostLine(end) && erasing) {
            erasing = false;
            setProgress(0, 1);
        }
    }
}

// In a FLASH run before eraseOver, a press asks the worker to cancel the erase; at other times
// this slot only explains, once per run, that the operation goes on.
void MainTab::cancelPressed() {
    if (!thread->isRunning())
        return;
    if (thread->operation == write_flash && !eraseOver) {
        cancelErase();
    } else if (!cancelRequested) {
        cancelRequested = true;
        info(tr("This operation cannot be cancelled once started; it runs to its end."));
    }
}

void MainTab::cancelErase() {
    thread->canceled();
    if (cancelRequested)
        return;
    cancelRequested = true;
    info(tr("Cancelling: the erase stops at its next check."));
}

bool MainTab::running() const {
    return thread->isRunning();
}

// Tells what stopping the run now would leave behind. Dumps and save reads fall to the default, as
// only their file would be missing. During Write RAM's backup the operation is still read_ram, so
// the answer is NoFileWritten and not SaveHalfWritten.
MainTab::StopEffect MainTab::stopEffect() const {
    if (!thread->isRunning())
        return StopEffect::None;
    switch (thread->operation) {
    case write_flash:
        return eraseOver ? StopEffect::CartridgeHalfWritten : StopEffect::EraseCancelled;
    case write_ram:
        return StopEffect::SaveHalfWritten;
    case read_flash_id:
        return StopEffect::NothingChanged;
    default:
        return StopEffect::NoFileWritten;
    }
}

// A default verdict comes back both when no list is set and when the list cannot be loaded.
// print_error tells the two apart by the list's path, so a list that fails to load makes the dump
// count as not confirmed. On a match the file also goes to writeListHeader with the entry found.
KnownGoodVerdict MainTab::checkKnownGood() {
    const QString listPath = settings->knownGoodList();
    if (listPath.isEmpty())
        return KnownGoodVerdict();
    const KnownGoodList list = loadKnownGoodList(listPath);
    if (!list.error.isEmpty()) {
        info(list.error);
        return KnownGoodVerdict();
    }
    const QByteArray path = thread->fileName.toUtf8();
    QByteArray image;
    const KnownGoodVerdict verdict = checkNesFile(list, path, &image);
    for (const QString& line : verdict.lines)
        info(line);
    if (verdict.found) {
        const ListHeaderUpdate update = writeListHeader(path, image, verdict.entry);
        for (const QString& line : update.lines)
            info(line);
    }
    return verdict;
}

// Does two separate things after a dump: it hands a confirmed cartridge to learnCartridge, and it
// writes the report when the setting asks for one. Failing to get the lock skips only the first.
void MainTab::afterDump(const KnownGoodVerdict& verdict) {
    if (thread->fileName.isEmpty())
        return; // no dump was made
    const QByteArray path = thread->fileName.toUtf8();
    // The run has let go of the dumper; another program may have taken it since.
    DumperLock lock;
    const bool locked = lock.acquire();
    uint32_t window = 0;
    QStringList unused;
    // All of this must hold before anything is learned: the lock, a match in the list, at least 2
    // reads when verify was on, and a stable window whose checksum still equals idCRC. The last
    // condition keeps a cartridge swapped in since then, with another window, from being stored
    // under the dumped game's entry.
    if (locked && verdict.found &&
        (!thread->verify || readsTaken(thread->prgBankReads, thread->chrBankReads) >= 2) &&
        readStableWindow(thread->checkType, &window, &unused) && window == thread->idCRC) {
        QByteArray image;
        QString error;
        if (readLocalFile(path, &image, &error))
            info(learnCartridge(learnedFromDump(image, verdict.entry, window, thread->mirType,
                                                thread->ramSize)));
    }
    if (!settings->getReport())
        return;
    DumpReport report =
        dumpReportOf(*thread, QStringLiteral("vexa3 " VEXA_VERSION), settings->knownGoodList(),
                     verdict, runClock.elapsed());
    report.bankPicture = QString::fromStdString(
        bankPictureLine(thread->prgBankReads, thread->chrBankReads, thread->verify));
    bool ok = false;
    info(saveDumpReport(report, path, &ok));
}

void MainTab::push_info() {
    startAction();
    // Forgotten first, so that an identification that fails or stays open cannot lend the last
    // cartridge's title to the next file name.
    identifiedTitle.clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CartridgeReport report = identifyCartridge(settings->getCheckType());
    // Restored right after the read, since the question about several cartridges needs a normal
    // cursor.
    QApplication::restoreOverrideCursor();
    for (const QString& line : report.lines)
        info(line);
    // A failed Info ends with its rule too, so the next action's lines stand apart.
    if (report.kind == CartridgeReport::Failure) {
        slotStatus.clear();
        refreshStatus();
        appendRule();
        return;
    }
    // The last cartridge's settings do not belong to an empty slot.
    if (report.kind == CartridgeReport::Black)
        settings->resetCartridge();
    slotStatus = report.kind == CartridgeReport::Black      ? tr("slot empty")
                 : report.kind == CartridgeReport::NotFound ? tr("cartridge not in the database")
                                                            : QString();
    CartridgeInfo chosen = report.info;
    bool identified = report.kind == CartridgeReport::Found;
    if (report.kind == CartridgeReport::Ambiguous) {
        QStringList names;
        for (const CartridgeInfo& candidate : report.candidates)
            names << candidateText(candidate);
        bool ok = false;
        const QString name = QInputDialog::getItem(
            this, tr("Which cartridge?"),
            tr("The window checksum belongs to several cartridges. Which one is inserted?"), names,
            0, false, &ok);
        // Cancelling gives -1 and leaves the settings to the user; otherwise the position in names
        // is also the position in candidates, as the one was filled from the other in order.
        const int index = ok ? int(names.indexOf(name)) : -1;
        identified = index >= 0;
        if (identified) {
            chosen = report.candidates[size_t(index)];
            info(tr("Chosen: %1").arg(name));
        } else {
            info(tr("None chosen: set the cartridge's settings by hand."));
        }
    }
    if (identified)
        applyCartridge(chosen);
    refreshStatus();
    appendRule();
}

// Copies a table row into the settings panel, from which fillRequest later reads. identifiedTitle
// changes only if the row has a title, so the callers clear it first.
void MainTab::applyCartridge(const CartridgeInfo& cart) {
    settings->selectMmcType(cart.mmcType);
    settings->selectPrgSize(static_cast<int>(cart.prgSize));
    settings->selectChrSize(static_cast<int>(cart.chrSize));
    settings->selectMirType(cart.mirType);
    // The checksum travels through int and back to uint32_t in fillRequest: 0xFFFFFFFF becomes -1
    // and comes back unchanged, while 0 stands for no expected checksum.
    settings->setPrgCRC(static_cast<int>(cart.prgCRC));
    settings->selectRamSize(ramSizeForNote(cart.ramNote));
    if (cart.title != nullptr)
        identifiedTitle = QString::fromUtf16(reinterpret_cast<const ushort*>(cart.title));
    slotStatus = tr("cartridge identified as %1").arg(identifiedTitle);
}

QString MainTab::scriptPathFor(int mapper) const {
    return dataFolder(QCoreApplication::applicationDirPath()) + tr("/mapper/") +
           QString::number(mapper) + tr(".nut");
}

// A negative mapper means the one chosen on the panel; flashing passes the mapper of the file's
// header instead. A missing script is logged here with its path, so callers just return.
bool MainTab::checkScript(int mapper) {
    const QString scriptPath = scriptPathFor(mapper < 0 ? settings->getMmcType() : mapper);
    if (QFileInfo(scriptPath).isFile())
        return true;
    info(tr("Not exists script file :"));
    info(scriptPath);
    appendRule();
    return false;
}

bool MainTab::checkDumper() {
    if (openDumper())
        return true;
    info(tr("Can not open Vexa Dumper."));
    appendRule();
    return false;
}

// Leaves "game.nes" and "game.bin" alone and turns "game" into "game.nes"; "game." gets the suffix
// without a second dot. QFileInfo would take " 3" as the suffix of "Bros. 3", and the blank in it
// is what gives it away.
QString MainTab::withSuffix(const QString& fileName, const QString& suffix) {
    const QString present = QFileInfo(fileName).suffix();
    // "Bros. 3" ends in a title, not in a suffix.
    if (!present.isEmpty() && !present.contains(QRegularExpression(QStringLiteral("\\s"))))
        return fileName;
    if (fileName.endsWith(QLatin1Char('.')))
        return fileName + suffix;
    return fileName + QLatin1Char('.') + suffix;
}

// Makes a file name from a title: "A/B: C?" becomes "A B C.nes". A title with nothing usable left
// gives an empty string, and the file dialog then proposes no name.
QString MainTab::suggestedRomName(const QString& title) {
    QString name;
    for (const QChar c : title) {
        // Windows refuses these, and a slash would make a folder anywhere.
        if (c.unicode() < 0x20 || QStringLiteral("<>:\"/\\|?*").contains(c))
            name += QLatin1Char(' ');
        else
            name += c;
    }
    name = name.simplified();
    // Windows drops trailing dots and blanks; a leading dot hides the file elsewhere.
    while (!name.isEmpty() && (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))))
        name.chop(1);
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char(' ')))
        name.remove(0, 1);
    constexpr int LONGEST = 150;
    // Cut before the suffix is added, so ".nes" is not lost; saveBackupPath relies on that when it
    // takes 4 characters off.
    name = name.left(LONGEST).trimmed();
    if (name.isEmpty())
        return QString();
    // Windows reserves these names in upper and lower case, whatever suffix follows, so "con"
    // becomes "con_.nes".
    static const QRegularExpression reserved(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"),
        QRegularExpression::CaseInsensitiveOption);
    if (reserved.match(name).hasMatch())
        name += QLatin1Char('_');
    return name + QStringLiteral(".nes");
}

// Asks for a file and returns its path, or an empty string when the user gives up in the dialog or
// declines to replace a file. The dialog opens in the last folder used for this kind, but an
// absolute proposedName whose folder exists comes before it.
QString MainTab::askFile(bool save, const QString& caption, const QString& filter,
                         const QString& kind, const QString& proposedName) {
    QSettings stored;
    const QString key = QStringLiteral("folders/") + kind;
    QString folder = stored.value(key).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStringLiteral(".");
    QString name = proposedName;
    if (QFileInfo(proposedName).isAbsolute() && QFileInfo(proposedName).absoluteDir().exists()) {
        folder = QFileInfo(proposedName).absolutePath();
        name = QFileInfo(proposedName).fileName();
    }
    QFileDialog dialog(this, caption, folder, filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog.setDefaultSuffix(kind);
    if (!name.isEmpty())
        dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString fileName = dialog.selectedFiles().constFirst();
    if (save) {
        const QString completed = withSuffix(fileName, kind);
        // The dialog asked about the name as typed; the completed one may exist too.
        if (completed != fileName && QFileInfo::exists(completed) &&
            QMessageBox::question(
                this, caption, tr("%1 already exists.\nDo you want to replace it?").arg(completed),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return QString();
        fileName = completed;
    }
    stored.setValue(key, QFileInfo(fileName).absolutePath());
    return fileName;
}

// The last gate before launch: it gives false for a running thread, a missing script or an empty
// file name, and the last of these is how a cancelled askFile ends an action.
bool MainTab::prepareThread(const QString& fileName, int mapper) {
    // The buttons are disabled during a run and print_error waits for its end; this only guards
    // calls made past them.
    if (thread->isRunning())
        return false;
    if (mapper < 0)
        mapper = settings->getMmcType();
    if (!checkScript(mapper) || fileName.isEmpty())
        return false;
    fillRequest(fileName, mapper);
    return true;
}

// Copies the panel's values into the worker, so that run() need not read widgets from its own
// thread. It must be called while the thread is stopped; launch sets the operation afterwards.
void MainTab::fillRequest(const QString& fileName, int mapper) {
    thread->scriptPath = scriptPathFor(mapper);
    thread->fileName = fileName;
    thread->mmcType = mapper;
    thread->prgSize = settings->getPrgSize();
    thread->chrSize = settings->getChrSize();
    thread->mirType = settings->getMirType();
    thread->checkType = settings->getCheckType();
    thread->ramSize = settings->getRamSize();
    thread->verify = settings->getVerify();
    thread->maxReads = settings->getMaxReads();
    thread->nes2Header = settings->getNes2Header();
    thread->submapper = 0;
    // Kept from the last Info that found the cartridge.
    thread->hasExpectedPrgCrc = settings->getPrgCRC() != 0;
    thread->expectedPrgCrc = uint32_t(settings->getPrgCRC());

    // Read before the run starts; afterDump compares it with a new reading to tell whether the
    // cartridge in the slot has changed.
    thread->idCRC = readIdCrc();
}

// The request must already be filled. The flags of the last run are cleared here, or an old
// eraseOver would make this run's erase look finished. setEnabledButtons(false) turns Cancel on,
// and offerCancel turns it off again unless the run is a FLASH.
void MainTab::launch(int operation, const QString& logText, const QString& fileName) {
    thread->operation = operation;
    erasing = false;
    eraseOver = false;
    cancelRequested = false;
    showPhase(QString());
    progress->setFormat(QStringLiteral("%p%"));
    setProgress(0, 1);
    setEnabledButtons(false);
    runClock.start();
    thread->start(QThread::NormalPriority);
    // Only a FLASH erase can be stopped.
    offerCancel(operation == write_flash);
    info(fileName.isEmpty() ? logText : logText + QStringLiteral("\n") + fileName);
}

bool MainTab::checkRamSize() {
    if (settings->getRamSize() != 0)
        return true;
    info(tr("Please set ram size."));
    appendRule();
    return false;
}

void MainTab::push_read_rom() {
    startAction();
    runButton = dumpButton;
    // Both checks come before the file dialog, so the user does not choose a file for a run that
    // cannot start.
    if (!checkScript() || !checkDumper())
        return;
    const QString fileName = askFile(true, tr("Read ROM to..."), tr("FC/NES Rom (*.nes)"), ROM_KIND,
                                     suggestedRomName(identifiedTitle));
    if (!prepareThread(fileName))
        return;
    launch(read_rom, tr("Reading data from ROM to file:"), fileName);
}

// Proposes a name taken from lastDump: after a dump to roms/Dr. X.nes it is roms/Dr. X.sav, as
// completeBaseName takes off only the last suffix. A RAM size of 0 stops the action before the
// dialog.
void MainTab::push_read_ram() {
    startAction();
    runButton = readRamButton;
    if (!checkRamSize() || !checkScript() || !checkDumper())
        return;
    // The save of the cartridge just dumped goes beside its ROM, under its name.
    const QString proposed =
        lastDump.isEmpty() ? QString()
                           : QFileInfo(lastDump).absolutePath() + QLatin1Char('/') +
                                 QFileInfo(lastDump).completeBaseName() + QStringLiteral(".sav");
    const QString fileName =
        askFile(true, tr("Read SRAM to..."), tr("FC/NES Save (*.sav)"), SAVE_KIND, proposed);
    if (!prepareThread(fileName))
        return;
    launch(read_ram, tr("Reading save to file:"), fileName);
}

QString MainTab::saveBackupPath() const {
    QString name = suggestedRomName(identifiedTitle);
    // Takes the 4 characters of ".nes" off again; a cartridge without a title is filed under
    // "save".
    name = name.isEmpty() ? QStringLiteral("save") : name.chopped(4);
    // The time is written with hyphens because Windows allows no colon in a file name; it also
    // keeps backups of one title made at different times apart.
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/save backups/") + name + QLatin1Char(' ') + stamp +
           QStringLiteral(".sav");
}

namespace {

// A question whose default and Escape answer is the safe one: No. Its buttons are named
// "proceed" and "cancel".
bool askBeforeWriting(QWidget* parent, const QString& title, const QString& text,
                      const QString& details, const QString& proceedText) {
    QMessageBox question(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    question.setObjectName(QStringLiteral("writeQuestion"));
    question.setInformativeText(details);
    QPushButton* proceed = question.addButton(proceedText, QMessageBox::AcceptRole);
    proceed->setObjectName(QStringLiteral("proceed"));
    QPushButton* cancel = question.addButton(QMessageBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancel"));
    question.setDefaultButton(cancel);
    question.setEscapeButton(cancel);
    question.exec();
    // Escape counts as the cancel button, so only a press of proceed gives true.
    return question.clickedButton() == proceed;
}

} // namespace

bool MainTab::confirmWriteRam(const QString& fileName, const QString& backup) {
    return askBeforeWriting(
        this, tr("Write RAM"),
        tr("Overwrite the save on the cartridge with %1?").arg(QFileInfo(fileName).fileName()),
        tr("The save now on the cartridge is first read into %1.")
            .arg(QDir::toNativeSeparators(backup)),
        tr("Back up and write"));
}

// The sizes come in bytes and are shown in KiB, 524288 as 512. With a chrSize of 0 the text names
// the PRG flash alone.
bool MainTab::confirmFlash(const QString& fileName, int64_t prgSize, int64_t chrSize) {
    const QString erased =
        chrSize > 0
            ? tr("Everything on the cartridge's PRG flash (%1 KiB) and CHR flash (%2 KiB) is "
                 "erased.")
                  .arg(prgSize / 1024)
                  .arg(chrSize / 1024)
            : tr("Everything on the cartridge's PRG flash (%1 KiB) is erased.").arg(prgSize / 1024);
    return askBeforeWriting(
        this, tr("FLASH"),
        tr("Erase the cartridge and write %1 into it?").arg(QFileInfo(fileName).fileName()), erased,
        tr("Erase and write"));
}

void MainTab::push_flash_id() {
    startAction();
    runButton = flashIdButton;
    if (thread->isRunning() || !checkScript() || !checkDumper())
        return;
    const int mapper = settings->getMmcType();
    // The file name is empty because this operation has no file. prepareThread refuses an empty
    // name, so its checks are made above and fillRequest is called directly.
    fillRequest(QString(), mapper);
    launch(read_flash_id,
           tr("Reading the flash chip's ID with the script of mapper %1:").arg(mapper), QString());
}

void MainTab::push_write_ram() {
    writeSave(QString());
}

// Writes a save in two runs. This one only reads the cartridge's present save into a backup; when
// print_error sees its end with pendingSaveWrite set, continueAfterBackup starts the write. An
// empty argument means that the file is still to be asked for.
void MainTab::writeSave(const QString& dropped) {
    startAction();
    runButton = writeRamButton;
    if (!checkRamSize() || !checkScript() || !checkDumper())
        return;
    const QString fileName =
        !dropped.isEmpty()
            ? dropped
            : askFile(false, tr("Get Save File."), tr("FC/NES Save Files (*.sav)"), SAVE_KIND);
    if (fileName.isEmpty())
        return;
    const QString backup = saveBackupPath();
    if (!confirmWriteRam(fileName, backup))
        return;
    if (!QDir().mkpath(QFileInfo(backup).absolutePath()) || !prepareThread(backup))
        return;
    // Set only once the request is prepared: left over from an attempt that never started, it
    // would turn the end of some later run into a write to the cartridge.
    pendingSaveWrite = fileName;
    pendingBackup = backup;
    launch(read_ram, tr("Backing up the cartridge's save to file:"), backup);
}

// Gives true when the write run was started, and false when the user declines or the request
// cannot be prepared; print_error then finishes the operation itself. After a failed backup the
// user has to agree once more before the save is overwritten.
bool MainTab::continueAfterBackup(bool backedUp) {
    const QString fileName = pendingSaveWrite;
    // Cleared before anything else, because the end of the write run must not come back here and
    // start another.
    pendingSaveWrite.clear();
    if (backedUp) {
        info(tr("The cartridge's save was backed up to %1.")
                 .arg(QDir::toNativeSeparators(pendingBackup)));
    } else if (!askBeforeWriting(this, tr("Write RAM"),
                                 tr("The save on the cartridge could not be backed up."),
                                 tr("Write %1 into it anyway? What the cartridge holds now is "
                                    "then lost.")
                                     .arg(QFileInfo(fileName).fileName()),
                                 tr("Write without a backup"))) {
        info(tr("Nothing was written to the cartridge."));
        appendRule();
        return false;
    }
    if (!prepareThread(fileName))
        return false;
    startAction();
    launch(write_ram, tr("Writing save to cartridge from file:"), fileName);
    return true;
}

void MainTab::push_write_flash() {
    flashFile(QString());
}

// Takes mapper, sizes and mirroring from the file's header and sets the panel to them, because
// fillRequest reads the sizes from the panel. The erase belongs to the launched run, so it cannot
// begin before the user has agreed in confirmFlash.
void MainTab::flashFile(const QString& dropped) {
    startAction();
    runButton = flashButton;
    // The mapper, and so the script, comes from the file's header: only the dumper is checked
    // before the dialog.
    if (!checkDumper())
        return;
    const QString fileName = !dropped.isEmpty() ? dropped
                                                : askFile(false, tr("Get ROM File."),
                                                          tr("FC/NES ROM Files (*.nes)"), ROM_KIND);
    if (fileName.isEmpty())
        return;
    const FlashHeaderCheck header = checkFlashHeader(fileName);
    if (!header.valid) {
        info(header.message);
        appendRule();
        return;
    }
    // The panel shows what the cartridge holds once flashed, not the last cartridge's sizes.
    settings->selectMmcType(header.mapper);
    settings->selectPrgSize(int(header.prgSize));
    settings->selectChrSize(int(header.chrSize));
    settings->selectMirType(header.mirType);
    // The stored checksum belongs to the cartridge identified earlier; with 0, hasExpectedPrgCrc
    // becomes false and it is not expected of the new contents.
    settings->setPrgCRC(0);
    identifiedTitle.clear();
    slotStatus.clear();
    if (!checkScript(header.mapper))
        return;
    if (!confirmFlash(fileName, header.prgSize, header.chrSize))
        return;
    if (!prepareThread(fileName, header.mapper))
        return;
    launch(write_flash, tr("Writing rom to cartridge from file:"), fileName);
}

namespace {

// The one local file a drag carries; empty for anything else.
QString droppedFile(const QMimeData* data) {
    // Two files at once are refused rather than one of them picked, and so is a web link dragged
    // from a browser.
    if (data == nullptr || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return QString();
    return data->urls().constFirst().toLocalFile();
}

bool hasSuffix(const QString& file, std::initializer_list<const char*> suffixes) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    for (const char* wanted : suffixes) {
        if (suffix == QLatin1String(wanted))
            return true;
    }
    return false;
}

} // namespace

// Walks from the innermost widget under the pointer up to the tab, because over the panel the
// pointer may be on a control inside settings and not on settings itself. Place and suffix must
// fit together: a .sav file over the FLASH button gives None.
MainTab::DropTarget MainTab::dropTarget(const QMimeData* data, const QPoint& at) const {
    const QString file = droppedFile(data);
    if (file.isEmpty() || thread->isRunning())
        return DropTarget::None;
    // Known-good lists anywhere on the settings; files to write only on their own button, so
    // that no drop writes into a cartridge by accident (and each still asks first).
    const QWidget* under = childAt(at);
    for (; under != nullptr && under != this; under = under->parentWidget()) {
        if (under == flashButton && hasSuffix(file, {"nes"}))
            return DropTarget::Flash;
        if (under == writeRamButton && hasSuffix(file, {"sav"}))
            return DropTarget::WriteRam;
        if (under == settings && hasSuffix(file, {"dat", "xml"}))
            return DropTarget::KnownGoodList;
    }
    return DropTarget::None;
}

void MainTab::dragEnterEvent(QDragEnterEvent* event) {
    // Where it may go is judged as it moves.
    if (!droppedFile(event->mimeData()).isEmpty() && !thread->isRunning())
        event->acceptProposedAction();
}

void MainTab::dragMoveEvent(QDragMoveEvent* event) {
    if (dropTarget(event->mimeData(), event->pos()) != DropTarget::None)
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainTab::dropEvent(QDropEvent* event) {
    // Worked out again from the drop's own position, whatever the last move of the drag said.
    const DropTarget target = dropTarget(event->mimeData(), event->pos());
    if (target == DropTarget::None) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    dropFile(target, droppedFile(event->mimeData()));
}

// The common way in for drops and the recent files menu. Files to flash or write still pass the
// checks and questions of their buttons; only the file dialog is left out.
void MainTab::dropFile(DropTarget target, const QString& file) {
    switch (target) {
    case DropTarget::Flash:
        flashFile(file);
        break;
    case DropTarget::WriteRam:
        writeSave(file);
        break;
    case DropTarget::KnownGoodList:
        settings->setKnownGoodList(file);
        break;
    case DropTarget::None:
        break;
    }
}

namespace {

// `path`, or the first of "NAME (2).EXT", "NAME (3).EXT"... that does not exist yet: a backup
// never replaces an earlier one.
QString unusedPath(const QString& path) {
    const QFileInfo file(path);
    QString candidate = path;
    // If "Game.nes" and "Game (2).nes" exist, n = 2 and then n = 3 are tried and "Game (3).nes" is
    // returned. The plain name counts as the first, so the numbers start at 2.
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = file.absolutePath() + QLatin1Char('/') + file.completeBaseName() +
                    QStringLiteral(" (%1).").arg(n) + file.suffix();
    return candidate;
}

} // namespace

// Starts a backup session, or ends the one under way. A session goes from Working, while a
// cartridge is identified and read, to Waiting, while the timer looks at the slot, and back again;
// endBackup sets Off.
void MainTab::push_backup() {
    if (backingUp()) {
        endBackup();
        return;
    }
    QSettings stored;
    const QString key = QStringLiteral("folders/backup");
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Back up cartridges into"), stored.value(key, QStringLiteral(".")).toString());
    if (folder.isEmpty())
        return;
    stored.setValue(key, folder);
    backupFolder = folder;
    backupSession.clear();
    backupState = BackupState::Working;
    backupButton->setText(withMnemonic(tr("End backup"), QLatin1Char('B')));
    info(tr("Backing up cartridges into %1.").arg(QDir::toNativeSeparators(folder)));
    backupNextCartridge();
}

// Handles the cartridge in the slot: identifies it, applies its settings and starts the ROM run.
// An empty slot, an unidentified cartridge or a request that cannot be prepared leads to waiting
// for the next one, while a failed identification ends the whole session.
void MainTab::backupNextCartridge() {
    startAction();
    identifiedTitle.clear();
    const CartridgeReport report = identifyCartridge(settings->getCheckType());
    for (const QString& line : report.lines)
        info(line);
    if (report.kind == CartridgeReport::Failure) {
        appendRule();
        endBackup();
        return;
    }
    // lookForNextCartridge compares the slot with this value, so the cartridge just handled is not
    // taken for a new one.
    lastSlotChecksum = report.checksum;
    if (report.kind == CartridgeReport::Black) {
        appendRule();
        waitForNextCartridge();
        return;
    }
    if (report.kind != CartridgeReport::Found) {
        // Which of several rows, or what a cartridge unknown to the database is, only the user
        // can say: a batch does not guess.
        backupSession.append({QString::number(report.checksum, 16), QString(), QString(),
                              tr("not identified: skipped")});
        appendRule();
        waitForNextCartridge();
        return;
    }
    applyCartridge(report.info);
    appendRule();
    QString name = suggestedRomName(identifiedTitle);
    // Without a usable title the report's checksum in hexadecimal names the file: 48879 gives
    // beef.nes.
    if (name.isEmpty())
        name = QString::number(report.checksum, 16) + QStringLiteral(".nes");
    const QString rom = unusedPath(backupFolder + QLatin1Char('/') + name);
    backupCurrent = {identifiedTitle, rom, QString(), QString()};
    backupStep = BackupStep::Rom;
    if (!prepareThread(rom)) {
        // An empty romFile marks a row without a ROM; the count in waitForNextCartridge goes by
        // it.
        backupCurrent.romFile.clear();
        backupCurrent.result = tr("failed");
        backupSession.append(backupCurrent);
        waitForNextCartridge();
        return;
    }
    runButton = backupButton;
    launch(read_rom, tr("Reading data from ROM to file:"), rom);
}

// Hears the end of runs and acts only in a working session. After a good ROM run with a RAM size
// set it starts the save run and returns; that run's end comes here again with backupStep at Save
// and completes the row. With a RAM size of 0 the ROM run alone completes it.
void MainTab::backupRunEnded(bool success) {
    if (backupState != BackupState::Working)
        return;
    if (backupStep == BackupStep::Rom && success && settings->getRamSize() != 0) {
        const QFileInfo rom(backupCurrent.romFile);
        const QString save = unusedPath(rom.absolutePath() + QLatin1Char('/') +
                                        rom.completeBaseName() + QStringLiteral(".sav"));
        backupStep = BackupStep::Save;
        if (prepareThread(save)) {
            backupCurrent.saveFile = save;
            launch(read_ram, tr("Reading save to file:"), save);
            return;
        }
        // A save run that cannot be prepared counts as failed, and with backupStep already at Save
        // the result reads "ROM written, save failed".
        success = false;
    }
    if (backupStep == BackupStep::Rom && !success)
        backupCurrent.romFile.clear();
    if (backupStep == BackupStep::Save && !success)
        backupCurrent.saveFile.clear();
    backupCurrent.result = !success && backupStep == BackupStep::Save
                               ? tr("ROM written, save failed")
                           : success ? tr("done")
                                     : tr("failed");
    backupSession.append(backupCurrent);
    waitForNextCartridge();
}

// Only rows with a ROM file count as backed up: after one full backup, one with a failed save and
// one skipped cartridge the line says 2.
void MainTab::waitForNextCartridge() {
    backupState = BackupState::Waiting;
    info(tr("Waiting for the next cartridge (%1 backed up so far)...")
             .arg(std::count_if(backupSession.begin(), backupSession.end(),
                                [](const BackupRow& row) { return !row.romFile.isEmpty(); })));
    backupTimer->start();
}

void MainTab::lookForNextCartridge() {
    if (backupState != BackupState::Waiting || thread->isRunning())
        return;
    // Looked at quietly, on the chosen dumper alone: only a change of the slot is worth a line
    // (and a full identification).
    constexpr uint32_t WINDOW_ADDRESS = 0xE000;
    // 0xE000 + 0x2000 is 0x10000, so the window is the last 8 KiB of the CPU's address space.
    constexpr uint32_t WINDOW_SIZE = 0x2000;
    std::vector<uint8_t> window(WINDOW_SIZE);
    // A failure here returns without a log line and the next tick tries again; at a tick every 2
    // seconds the log would soon be full of them.
    if (!openDumper() || initDevice(settings->getCheckType() ? 1 : 0) == 0 ||
        DeviceHooks.cpuRead(WINDOW_ADDRESS, window.data(), WINDOW_SIZE) != WINDOW_SIZE)
        return;
    const uint32_t checksum = crc32(window.data(), WINDOW_SIZE);
    if (checksum == lastSlotChecksum)
        return;
    if (checksum == BLACK_CARTRIDGE_CRC) {
        // Remembering the empty slot lets the same cartridge count as new when it is put back, as
        // its checksum then differs from the remembered one.
        lastSlotChecksum = checksum;
        return;
    }
    backupTimer->stop();
    backupState = BackupState::Working;
    backupNextCartridge();
}

// Ends the session and shows its rows in the log and in a table. A run still under way goes on,
// but backupRunEnded ignores its end because the state is then Off.
void MainTab::endBackup() {
    if (!backingUp())
        return;
    backupState = BackupState::Off;
    backupTimer->stop();
    backupButton->setText(withMnemonic(tr("Back up cartridge"), QLatin1Char('B')));
    info(tr("Backup ended: %1 cartridges.").arg(backupSession.size()));
    // The two-argument arg fills both places in one pass, so a "%2" inside a title is left as it
    // is.
    for (const BackupRow& row : backupSession)
        info(QStringLiteral("%1: %2").arg(row.cartridge, row.result));
    appendRule();
    auto* summary = new QDialog(this);
    summary->setObjectName(QStringLiteral("backupSummary"));
    // The dialog is shown without blocking and no member points to it, so it deletes itself when
    // closed.
    summary->setAttribute(Qt::WA_DeleteOnClose);
    summary->setWindowTitle(tr("Backup summary"));
    auto* table = new QTableWidget(int(backupSession.size()), 4, summary);
    table->setHorizontalHeaderLabels(
        {tr("Cartridge"), tr("ROM file"), tr("Save file"), tr("Result")});
    for (int row = 0; row < backupSession.size(); ++row) {
        const BackupRow& entry = backupSession[row];
        const QString cells[] = {entry.cartridge, QFileInfo(entry.romFile).fileName(),
                                 QFileInfo(entry.saveFile).fileName(), entry.result};
        for (int column = 0; column < 4; ++column)
            table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->resizeColumnsToContents();
    auto* layout = new QVBoxLayout(summary);
    layout->addWidget(table);
    summary->resize(640, 320);
    summary->show();
}
