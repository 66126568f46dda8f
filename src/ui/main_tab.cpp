#include "main_tab.h"

#include "cartridge_report.h"
#include "console.h"
#include "launch_checks.h"
#include "settings.h"

#include "famicom_thread.h"
#include "known_good.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString RULE_LINE = QStringLiteral("<hr><br>");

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
    appendRule();
}

MainTab::~MainTab() {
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
    progress = new QProgressBar;
    progress->setObjectName(QStringLiteral("progress"));

    cancelButton = makeButton(tr("Cancel"), "cancel", this);
    infoButton = makeButton(tr("Info"), "info", this);
    dumpButton = makeButton(tr("Dump"), "dump", this);
    readRamButton = makeButton(tr("Read RAM"), "readRam", this);
    flashButton = makeButton(tr("FLASH"), "flash", this);
    writeRamButton = makeButton(tr("Write RAM"), "writeRam", this);

    infoButton->setToolTip(tr("Show cartridge information!"));
    dumpButton->setToolTip(tr("Dump ROM from cartridge!"));
    readRamButton->setToolTip(tr("Read SRAM from cartridge!"));
    flashButton->setToolTip(tr("Flash ROM to a writeable cartridge!"));
    writeRamButton->setToolTip(tr("Write SRAM to cartridge!"));
}

void MainTab::layOut() {
    buttonColumn = new QVBoxLayout;
    for (QPushButton* button : {infoButton, dumpButton, readRamButton, flashButton, writeRamButton})
        buttonColumn->addWidget(button);
    topRow = new QHBoxLayout;
    topRow->addWidget(settings);
    topRow->addLayout(buttonColumn);
    logLayout = new QVBoxLayout;
    logLayout->addWidget(console);
    progressRow = new QHBoxLayout;
    progressRow->addWidget(progress);
    progressRow->addWidget(cancelButton);
    mainLayout = new QVBoxLayout;
    mainLayout->addLayout(topRow);
    mainLayout->addLayout(logLayout);
    mainLayout->addLayout(progressRow);
    setLayout(mainLayout);
}

void MainTab::connectButtons() {
    connect(infoButton, &QPushButton::clicked, this, &MainTab::push_info);
    connect(dumpButton, &QPushButton::clicked, this, &MainTab::push_read_rom);
    connect(readRamButton, &QPushButton::clicked, this, &MainTab::push_read_ram);
    connect(flashButton, &QPushButton::clicked, this, &MainTab::push_write_flash);
    connect(writeRamButton, &QPushButton::clicked, this, &MainTab::push_write_ram);
}

void MainTab::createWorker() {
    thread = new FamicomThread;
    connect(thread, &FamicomThread::set_progress, this, &MainTab::setProgress);
    connect(thread, &FamicomThread::error, this, &MainTab::print_error);
    connect(thread, &FamicomThread::log, this, &MainTab::info);
    connect(cancelButton, &QPushButton::clicked, thread, &FamicomThread::canceled);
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
}

void MainTab::setEnabledButtons(bool stan) {
    for (QPushButton* button : {infoButton, dumpButton, readRamButton, flashButton, writeRamButton})
        button->setEnabled(stan);
    cancelButton->setEnabled(!stan);
}

void MainTab::print_error(int err) {
    if (err == 0)
        info(tr(">Operation failure."));
    else if (err == 1 && thread->operation == read_rom)
        checkKnownGood();
    if (err == 1)
        info(tr(">Success!"));
    appendRule();
    setProgress(0, 1);
    // The worker reports its end from inside run(): let run() return, so that a launch made as
    // soon as the buttons are enabled does not find the thread still running.
    thread->wait();
    setEnabledButtons(true);
}

void MainTab::checkKnownGood() {
    const QString listPath = settings->knownGoodList();
    if (listPath.isEmpty())
        return;
    const KnownGoodList list = loadKnownGoodList(listPath);
    if (!list.error.isEmpty()) {
        info(list.error);
        return;
    }
    for (const QString& line : checkNesFile(list, thread->fileName).lines)
        info(line);
}

void MainTab::push_info() {
    const CartridgeReport report = identifyCartridge(settings->getCheckType());
    for (const QString& line : report.lines)
        info(line);
    if (report.kind == CartridgeReport::Failure)
        return;
    if (report.kind == CartridgeReport::Found) {
        const CartridgeInfo& cart = report.info;
        settings->selectMmcType(cart.mmcType);
        settings->selectPrgSize(static_cast<int>(cart.prgSize));
        settings->selectChrSize(static_cast<int>(cart.chrSize));
        settings->selectMirType(cart.mirType);
        settings->setPrgCRC(static_cast<int>(cart.prgCRC));
        settings->selectRamSize(ramSizeForNote(cart.ramNote));
    }
    appendRule();
}

bool MainTab::prepareThread(const QString& fileName, int mapper) {
    // The buttons are disabled during a run and print_error waits for its end; this only guards
    // calls made past them.
    if (thread->isRunning())
        return false;
    if (mapper < 0)
        mapper = settings->getMmcType();
    const QString scriptPath = QCoreApplication::applicationDirPath() + tr("/mapper/") +
                               QString::number(mapper) + tr(".nut");
    if (!QFileInfo(scriptPath).isFile()) {
        info(tr("Not exists script file :"));
        info(scriptPath);
        appendRule();
        return false;
    }
    if (fileName.isEmpty())
        return false;

    thread->scriptPath = scriptPath;
    thread->fileName = fileName;
    thread->mmcType = mapper;
    thread->prgSize = settings->getPrgSize();
    thread->chrSize = settings->getChrSize();
    thread->mirType = settings->getMirType();
    thread->checkType = settings->getCheckType();
    thread->ramSize = settings->getRamSize();
    thread->verify = settings->getVerify();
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
    setEnabledButtons(false);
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
    const QString fileName = QFileDialog::getSaveFileName(
        this, tr("Read ROM to..."), QStringLiteral("."), tr("FC/NES Rom (*.nes)"));
    if (!prepareThread(fileName))
        return;
    launch(read_rom, tr("Reading data from ROM to file:"), fileName);
}

void MainTab::push_read_ram() {
    if (!checkRamSize())
        return;
    const QString fileName = QFileDialog::getSaveFileName(
        this, tr("Read SRAM to..."), QStringLiteral("."), tr("FC/NES Save (*.sav)"));
    if (!prepareThread(fileName))
        return;
    launch(read_ram, tr("Reading save to file:"), fileName);
}

void MainTab::push_write_ram() {
    if (!checkRamSize())
        return;
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Get Save File."), QStringLiteral("."), tr("FC/NES Save Files (*.sav)"));
    if (!prepareThread(fileName))
        return;
    launch(write_ram, tr("Writing save to cartridge from file:"), fileName);
}

void MainTab::push_write_flash() {
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Get ROM File."), QStringLiteral("."), tr("FC/NES ROM Files (*.nes)"));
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
