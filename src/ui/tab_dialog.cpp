#include "tab_dialog.h"

#include "build_date.h"
#include "firmware_update_tab.h"
#include "main_tab.h"
#include "tab_about.h"

#include <QCloseEvent>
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
}

void TabDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TabDialog::closeEvent(QCloseEvent* event) {
    const MainTab::StopEffect effect = mainTab->stopEffect();
    if (effect == MainTab::StopEffect::None) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    if (closeWhenIdle)
        return; // already asked; the window closes when the run ends

    QString consequence;
    switch (effect) {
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
    question.setDefaultButton(wait);
    question.setEscapeButton(wait);
    question.exec();
    if (!mainTab->running()) {
        // It ended while the question was open.
        QDialog::closeEvent(event);
        return;
    }
    closeWhenIdle = true;
    if (question.clickedButton() != stop) {
        mainTab->info(tr("The window closes when the operation has ended."));
        return;
    }
    stopChosen = true;
    if (mainTab->stopEffect() == MainTab::StopEffect::EraseCancelled) {
        mainTab->cancelErase();
        return;
    }
    // Nothing else can interrupt the worker: the process ends without it.
    abandoned = true;
    QDialog::closeEvent(event);
}

void TabDialog::closeAfterRun(bool success) {
    if (!closeWhenIdle)
        return;
    closeWhenIdle = false;
    // A failure the user waited for stays on screen to be read.
    if (success || stopChosen)
        close();
}
