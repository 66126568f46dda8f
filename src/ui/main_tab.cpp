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
#include "settings.h"

#include "channel.h"
#include "famicom_thread.h"
#include "known_good.h"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QVBoxLayout>

namespace {

const QString RULE_LINE = QStringLiteral("<hr><br>");
const QString ROM_KIND = QStringLiteral("nes");
const QString SAVE_KIND = QStringLiteral("sav");
// Lines in the log view that the Info report and a run's lines need without scrolling.
constexpr int LOG_LINES_SHOWN = 18;
// Below this the rate is noise.
constexpr qint64 RATE_AFTER_MS = 500;

// The host's lines that open a phase of a run, and the phase's name (context MainTab).
struct PhaseMark {
    const char* line; // context QObject
    const char* phase;
    bool erase;
};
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
    {QT_TRANSLATE_NOOP("QObject", "Read PRG a third time..."),
     QT_TRANSLATE_NOOP("MainTab", "Verify"), false},
    {QT_TRANSLATE_NOOP("QObject", "Read CHR a third time..."),
     QT_TRANSLATE_NOOP("MainTab", "Verify"), false},
    {QT_TRANSLATE_NOOP("QObject", "Read SRAM a third time..."),
     QT_TRANSLATE_NOOP("MainTab", "Verify"), false},
};
const char* const ERASE_ENDS[] = {
    QT_TRANSLATE_NOOP("QObject", "Erase PRG finish."),
    QT_TRANSLATE_NOOP("QObject", "Erase CHR finish."),
};

QString hostLine(const char* text) {
    return QCoreApplication::translate("QObject", text);
}

QPushButton* makeButton(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

MainTab::MainTab(QWidget* parent) : QWidget(parent) {
    createWidgets();
    layOut();
    connectButtons();
    createWorker();
    setProgress(0, 1);
    setEnabledButtons(true);
    info(tr("Korvel Driver Series for FC/NES 3.0 started."));
    loadTables(settings->databaseFolder());
    connect(settings, &Settings::databaseFolderChanged, this, &MainTab::loadTables);
    appendRule();
}

void MainTab::loadTables(const QString& folder) {
    for (const QString& line : loadCartridgeTables(databaseFolder(QString(), folder)))
        info(line);
}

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

    cancelButton = makeButton(tr("Cancel"), "cancel", this);
    infoButton = makeButton(tr("Info"), "info", this);
    dumpButton = makeButton(tr("Dump"), "dump", this);
    readRamButton = makeButton(tr("Read RAM"), "readRam", this);
    flashButton = makeButton(tr("FLASH"), "flash", this);
    writeRamButton = makeButton(tr("Write RAM"), "writeRam", this);
    contactButton = makeButton(tr("Contact test"), "contactTest", this);
    contactButton->setToolTip(tr("Read the cartridge again and again for 20 seconds and show how "
                                 "stable each 256-byte block is, while you clean or re-seat it. "
                                 "Nothing is written."));
    contactPicture = new QLabel(this);
    contactPicture->setObjectName(QStringLiteral("contactPicture"));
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
    for (QPushButton* button :
         {infoButton, dumpButton, readRamButton, flashButton, writeRamButton, contactButton})
        buttonColumn->addWidget(button);
    topRow = new QHBoxLayout;
    topRow->addWidget(settings);
    topRow->addLayout(buttonColumn);
    logLayout = new QVBoxLayout;
    logLayout->addWidget(console);
    progressRow = new QHBoxLayout;
    progressRow->addWidget(phaseLabel);
    progressRow->addWidget(progress);
    progressRow->addWidget(cancelButton);
    mainLayout = new QVBoxLayout;
    mainLayout->addLayout(topRow);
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
    connect(contactButton, &QPushButton::clicked, this, &MainTab::push_contact_test);
}

void MainTab::createWorker() {
    thread = new FamicomThread;
    connect(thread, &FamicomThread::set_progress, this, &MainTab::setProgress);
    connect(thread, &FamicomThread::error, this, &MainTab::print_error);
    connect(thread, &FamicomThread::log, this, &MainTab::info);
    connect(cancelButton, &QPushButton::clicked, thread, &FamicomThread::canceled);
    connect(thread, &FamicomThread::log, this, &MainTab::followPhase);
    connect(thread, &FamicomThread::log, this,
            [this](const QString& line) { readFacts.takeLogLine(line); });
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
    contactButton->setEnabled(true);
    contactButton->setText(tr("Stop contact test"));
    contactPicture->clear();
    contactPicture->show();
    contactTest->oldAdapter = settings->getCheckType();
    contactTest->start();
}

void MainTab::contactTestEnded(const QStringList& lines) {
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

void MainTab::appendRule() {
    console->appendLine(RULE_LINE);
}

void MainTab::setProgress(int ile, int max) {
    progress->setMinimum(0);
    progress->setMaximum(max);
    progress->setValue(ile);
    if (!thread->isRunning() || erasing)
        return;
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
    for (QPushButton* button :
         {infoButton, dumpButton, readRamButton, flashButton, writeRamButton, contactButton})
        button->setEnabled(stan);
    cancelButton->setEnabled(!stan);
}

void MainTab::print_error(int err) {
    if (err == 0)
        info(tr(">Operation failure."));
    else if (err == 1 && thread->operation == read_rom)
        afterDump(checkKnownGood());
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
    emit runEnded(err == 1);
}

void MainTab::showPhase(const QString& name) {
    phaseLabel->setText(name);
    phaseStartValue = -1;
}

void MainTab::followPhase(const QString& line) {
    for (const PhaseMark& mark : PHASE_MARKS) {
        if (line != hostLine(mark.line))
            continue;
        showPhase(tr(mark.phase));
        erasing = mark.erase;
        if (mark.erase) {
            eraseStarted = true;
            progress->setRange(0, 0); // busy: an erase reports no progress
        } else if (thread->operation == write_flash) {
            eraseOver = true;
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

MainTab::StopEffect MainTab::stopEffect() const {
    if (!thread->isRunning())
        return StopEffect::None;
    switch (thread->operation) {
    case write_flash:
        return eraseOver ? StopEffect::CartridgeHalfWritten : StopEffect::EraseCancelled;
    case write_ram:
        return StopEffect::SaveHalfWritten;
    default:
        return StopEffect::NoFileWritten;
    }
}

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

void MainTab::afterDump(const KnownGoodVerdict& verdict) {
    if (thread->fileName.isEmpty())
        return; // no dump was made
    const QByteArray path = thread->fileName.toUtf8();
    // The run has let go of the dumper; another program may have taken it since.
    DumperLock lock;
    const bool locked = lock.acquire();
    uint32_t window = 0;
    QStringList unused;
    if (locked && verdict.found && (!thread->verify || readFacts.passes() >= 2) &&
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
        dumpReportOf(*thread, QStringLiteral("vexa3 %1").arg(QCoreApplication::applicationVersion()),
                     settings->knownGoodList(), verdict, readFacts, runClock.elapsed());
    report.bankPicture = QString::fromStdString(
        bankPictureLine(thread->prgBankReads, thread->chrBankReads, thread->verify));
    bool ok = false;
    info(saveDumpReport(report, path, &ok));
}

void MainTab::push_info() {
    identifiedTitle.clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CartridgeReport report = identifyCartridge(settings->getCheckType());
    QApplication::restoreOverrideCursor();
    for (const QString& line : report.lines)
        info(line);
    if (report.kind == CartridgeReport::Failure)
        return;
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
        const int index = ok ? int(names.indexOf(name)) : -1;
        identified = index >= 0;
        if (identified) {
            chosen = report.candidates[size_t(index)];
            info(tr("Chosen: %1").arg(name));
        } else {
            info(tr("None chosen: set the cartridge's settings by hand."));
        }
    }
    if (identified) {
        const CartridgeInfo& cart = chosen;
        settings->selectMmcType(cart.mmcType);
        settings->selectPrgSize(static_cast<int>(cart.prgSize));
        settings->selectChrSize(static_cast<int>(cart.chrSize));
        settings->selectMirType(cart.mirType);
        settings->setPrgCRC(static_cast<int>(cart.prgCRC));
        settings->selectRamSize(ramSizeForNote(cart.ramNote));
        if (cart.title != nullptr)
            identifiedTitle = QString::fromUtf16(reinterpret_cast<const ushort*>(cart.title));
    }
    appendRule();
}

QString MainTab::scriptPathFor(int mapper) const {
    return dataFolder(QCoreApplication::applicationDirPath()) + tr("/mapper/") +
           QString::number(mapper) + tr(".nut");
}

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

QString MainTab::withSuffix(const QString& fileName, const QString& suffix) {
    const QString present = QFileInfo(fileName).suffix();
    // "Bros. 3" ends in a title, not in a suffix.
    if (!present.isEmpty() && !present.contains(QRegularExpression(QStringLiteral("\\s"))))
        return fileName;
    if (fileName.endsWith(QLatin1Char('.')))
        return fileName + suffix;
    return fileName + QLatin1Char('.') + suffix;
}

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
    name = name.left(LONGEST).trimmed();
    if (name.isEmpty())
        return QString();
    static const QRegularExpression reserved(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"),
        QRegularExpression::CaseInsensitiveOption);
    if (reserved.match(name).hasMatch())
        name += QLatin1Char('_');
    return name + QStringLiteral(".nes");
}

QString MainTab::askFile(bool save, const QString& caption, const QString& filter,
                         const QString& kind, const QString& proposedName) {
    QSettings stored;
    const QString key = QStringLiteral("folders/") + kind;
    QString folder = stored.value(key).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStringLiteral(".");
    QFileDialog dialog(this, caption, folder, filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog.setDefaultSuffix(kind);
    if (!proposedName.isEmpty())
        dialog.selectFile(proposedName);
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

bool MainTab::prepareThread(const QString& fileName, int mapper) {
    // The buttons are disabled during a run and print_error waits for its end; this only guards
    // calls made past them.
    if (thread->isRunning())
        return false;
    if (mapper < 0)
        mapper = settings->getMmcType();
    if (!checkScript(mapper) || fileName.isEmpty())
        return false;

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

    thread->idCRC = readIdCrc();
    return true;
}

void MainTab::launch(int operation, const QString& logText, const QString& fileName) {
    thread->operation = operation;
    eraseStarted = false;
    erasing = false;
    eraseOver = false;
    cancelRequested = false;
    showPhase(QString());
    progress->setFormat(QStringLiteral("%p%"));
    setProgress(0, 1);
    setEnabledButtons(false);
    readFacts = DumpReadFacts();
    runClock.start();
    thread->start(QThread::NormalPriority);
    info(logText + QStringLiteral("\n") + fileName);
}

bool MainTab::checkRamSize() {
    if (settings->getRamSize() != 0)
        return true;
    info(tr("Please set ram size."));
    appendRule();
    return false;
}

void MainTab::push_read_rom() {
    if (!checkScript() || !checkDumper())
        return;
    const QString fileName = askFile(true, tr("Read ROM to..."), tr("FC/NES Rom (*.nes)"), ROM_KIND,
                                     suggestedRomName(identifiedTitle));
    if (!prepareThread(fileName))
        return;
    launch(read_rom, tr("Reading data from ROM to file:"), fileName);
}

void MainTab::push_read_ram() {
    if (!checkRamSize() || !checkScript() || !checkDumper())
        return;
    const QString fileName =
        askFile(true, tr("Read SRAM to..."), tr("FC/NES Save (*.sav)"), SAVE_KIND);
    if (!prepareThread(fileName))
        return;
    launch(read_ram, tr("Reading save to file:"), fileName);
}

void MainTab::push_write_ram() {
    if (!checkRamSize() || !checkScript() || !checkDumper())
        return;
    const QString fileName =
        askFile(false, tr("Get Save File."), tr("FC/NES Save Files (*.sav)"), SAVE_KIND);
    if (!prepareThread(fileName))
        return;
    launch(write_ram, tr("Writing save to cartridge from file:"), fileName);
}

void MainTab::push_write_flash() {
    // The mapper, and so the script, comes from the file's header: only the dumper is checked
    // before the dialog.
    if (!checkDumper())
        return;
    const QString fileName =
        askFile(false, tr("Get ROM File."), tr("FC/NES ROM Files (*.nes)"), ROM_KIND);
    if (fileName.isEmpty())
        return;
    const FlashHeaderCheck header = checkFlashHeader(fileName);
    if (!header.valid) {
        info(header.message);
        return;
    }
    settings->selectMmcType(header.mapper);
    if (!prepareThread(fileName, header.mapper))
        return;
    launch(write_flash, tr("Writing rom to cartridge from file:"), fileName);
}
