#include "tab_dialog.h"

#include "build_date.h"
#include "firmware_update_tab.h"
#include "main_tab.h"
#include "tab_about.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TabDialog::TabDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Vexa Driver 3.0 build - ") + buildDate());
    // A main window, not a dialog: it can be minimised and maximised, and has no "?" button.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) |
                   Qt::WindowMinMaxButtonsHint);
    tabWidget = new QTabWidget;
    mainTab = new MainTab;
    tabWidget->addTab(mainTab, tr("FC"));
    tabWidget->addTab(new FirmwareUpdateTab, tr("Update"));
    tabWidget->addTab(new TabAbout, tr("About"));
    tabWidget->setCurrentIndex(0);
    auto* layout = new QVBoxLayout;
    layout->addWidget(tabWidget);
    setLayout(layout);
    connect(mainTab, &MainTab::runEnded, this, &TabDialog::closeAfterRun);
    fitToScreen();
}

void TabDialog::fitToScreen() {
    // Room for an Info report in the log where the screen allows it.
    constexpr int PREFERRED_EXTRA_HEIGHT = 220;
    QSize size = sizeHint() + QSize(0, PREFERRED_EXTRA_HEIGHT);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Less the window frame and title bar, which the size does not include.
        const QSize room = screen->availableSize() - QSize(16, 48);
        size = size.boundedTo(room).expandedTo(minimumSizeHint());
    }
    resize(size);
}

void TabDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TabDialog::closeEvent(QCloseEvent* event) {
    if (mainTab->running() && !abandoned && !askToClose()) {
        event->ignore();
        return;
    }
    // Accepted, so that Qt counts the window as closed and the program ends with it.
    event->accept();
    QDialog::closeEvent(event);
}

bool TabDialog::askToClose() {
    if (closeWhenIdle)
        return false; // already asked; the window closes when the run ends

    QString consequence;
    switch (mainTab->stopEffect()) {
    case MainTab::StopEffect::EraseCancelled:
        consequence = tr("Stopping cancels the FLASH erase at its next check. The cartridge is "
                         "then partly erased and will not work until it is flashed again.");
        break;
    case MainTab::StopEffect::CartridgeHalfWritten:
        consequence = tr("Stopping ends the program while the cartridge is being written. The "
                         "cartridge is then partly written and will not work until it is flashed "
                         "again.");
        break;
    case MainTab::StopEffect::SaveHalfWritten:
        consequence = tr("Stopping ends the program while the save is being written. The "
                         "cartridge's save RAM is then partly written.");
        break;
    case MainTab::StopEffect::NothingChanged:
        consequence = tr("Stopping ends the program; neither a file nor the cartridge changes.");
        break;
    default:
        consequence = tr("Stopping ends the program; the file is not written.");
        break;
    }
    QMessageBox question(QMessageBox::Warning, windowTitle(),
                         tr("An operation is still running. Wait for it to end and then close "
                            "the window?"),
                         QMessageBox::NoButton, this);
    question.setObjectName(QStringLiteral("closeQuestion"));
    question.setInformativeText(consequence);
    QPushButton* wait = question.addButton(tr("Wait"), QMessageBox::AcceptRole);
    wait->setObjectName(QStringLiteral("wait"));
    QPushButton* stop = question.addButton(tr("Stop"), QMessageBox::DestructiveRole);
    stop->setObjectName(QStringLiteral("stop"));
    QPushButton* keepOpen = question.addButton(tr("Keep the window open"), QMessageBox::RejectRole);
    keepOpen->setObjectName(QStringLiteral("keepOpen"));
    question.setDefaultButton(wait);
    question.setEscapeButton(keepOpen);
    // The question speaks of a running operation: it goes when the operation ends.
    bool endedWell = false;
    const QMetaObject::Connection ended =
        connect(mainTab, &MainTab::runEnded, &question, [&question, &endedWell](bool success) {
            endedWell = success;
            question.done(QMessageBox::Cancel);
        });
    question.exec();
    disconnect(ended);
    if (!mainTab->running())
        return endedWell; // a failure stays on screen to be read, as after Wait
    if (question.clickedButton() == keepOpen)
        return false;
    // No further cartridge is to be started.
    mainTab->endBackup();
    closeWhenIdle = true;
    if (question.clickedButton() != stop) {
        mainTab->info(tr("The window closes when the operation has ended."));
        return false;
    }
    stopChosen = true;
    if (mainTab->stopEffect() == MainTab::StopEffect::EraseCancelled) {
        mainTab->cancelErase();
        return false;
    }
    // Nothing else can interrupt the worker: the process ends without it.
    abandoned = true;
    return true;
}

void TabDialog::closeAfterRun(bool success) {
    if (!closeWhenIdle)
        return;
    closeWhenIdle = false;
    // A failure the user waited for stays on screen to be read.
    if (success || stopChosen)
        close();
}
