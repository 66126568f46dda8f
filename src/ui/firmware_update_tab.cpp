/*
 * Shows a button, a log and a progress bar, and passes the signals of an UpdateThread to them. The
 * constructor creates the widgets before it connects the worker, since the slots write straight to
 * the console and the bar. A press of the button starts the thread, and print_error closes the
 * run: it logs the result, resets the bar and joins the thread.
 */
#include "firmware_update_tab.h"

#include "console.h"
#include "update_thread.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

FirmwareUpdateTab::FirmwareUpdateTab(QWidget* parent) : QWidget(parent) {
    createWidgets();
    layOut();
    connectSignals();
    setProgress(0, 1);
    setEnabledButtons(false);
    info(tr("This version of vexa3 cannot update the dumper's firmware."));
}

FirmwareUpdateTab::~FirmwareUpdateTab() {
    // A QThread must not be destroyed while it runs, and this one has no parent to delete it, so
    // the tab waits for run() to end and then deletes it.
    thread->wait();
    delete thread;
}

void FirmwareUpdateTab::createWidgets() {
    console = new Console(this);
    console->setObjectName(QStringLiteral("log"));
    progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("progress"));
    updateButton = new QPushButton(tr("Update Firmware"), this);
    updateButton->setObjectName(QStringLiteral("update"));
    updateButton->setToolTip(tr("This version of vexa3 cannot update the dumper's firmware."));
}

void FirmwareUpdateTab::layOut() {
    buttonLayout = new QVBoxLayout;
    buttonLayout->addWidget(updateButton);
    logLayout = new QVBoxLayout;
    logLayout->addWidget(console);
    progressLayout = new QHBoxLayout;
    progressLayout->addWidget(progress);
    mainLayout = new QVBoxLayout;
    mainLayout->addLayout(buttonLayout);
    mainLayout->addLayout(logLayout);
    mainLayout->addLayout(progressLayout);
    setLayout(mainLayout);
}

void FirmwareUpdateTab::connectSignals() {
    connect(updateButton, &QPushButton::clicked, this, &FirmwareUpdateTab::push_update);
    thread = new UpdateThread;
    connect(thread, &UpdateThread::set_progress, this, &FirmwareUpdateTab::setProgress);
    connect(thread, &UpdateThread::error, this, &FirmwareUpdateTab::print_error);
    connect(thread, &UpdateThread::log, this, &FirmwareUpdateTab::info);
}

void FirmwareUpdateTab::push_update() {
    // Off before the start, so a second press cannot reach the thread while it runs.
    updateButton->setEnabled(false);
    thread->start(QThread::NormalPriority);
}

void FirmwareUpdateTab::info(QString text) {
    console->appendLine(text);
}

void FirmwareUpdateTab::setEnabledButtons(bool stan) {
    updateButton->setEnabled(stan);
}

void FirmwareUpdateTab::setProgress(int ile, int max) {
    progress->setMinimum(0);
    progress->setMaximum(max);
    progress->setValue(ile);
}

// Takes the worker's end code: 0 is failure and 1 success; another value logs the rule alone.
void FirmwareUpdateTab::print_error(int err) {
    if (err == 0)
        info(tr(">Operation failure."));
    else if (err == 1)
        info(tr(">Success!"));
    console->appendLine(QStringLiteral("<hr><br>"));
    setProgress(0, 1);
    // The worker reports its end from inside run(): let run() return before the next press.
    thread->wait();
    // Nothing can update the firmware yet: the button stays off.
    setEnabledButtons(false);
}
