/*
 * Runs the contact test on the opened dumper and passes its results on by signals. Each way out of
 * run emits ended, so the receiver can put its buttons back; the lock is let go when run returns,
 * after that signal.
 */
#include "contact_test_thread.h"

#include "channel.h"
#include "contact_run.h"
#include "dumper_lines.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

constexpr int PICTURE_EVERY_MS = 200;

} // namespace

ContactTestThread::ContactTestThread(QObject* parent) : QThread(parent) {}

void ContactTestThread::run() {
    stop = 0;
    if (!openDumper()) {
        emit ended(withFailureReason(
            QCoreApplication::translate("FamicomThread", "Can not open Vexa Dumper.")));
        return;
    }
    // No other program's commands mix with the test's reads.
    DumperLock lock;
    std::string holder;
    if (!lock.acquire(&holder)) {
        emit ended({dumperBusyLine(holder)});
        return;
    }
    QElapsedTimer shown;
    const ContactOutcome outcome = runContactTest(
        seconds, oldAdapter,
        [&](const ContactTally& tally) {
            // An invalid timer lets the first tally through at once; after that at least 200 ms
            // lie between pictures.
            if (shown.isValid() && shown.elapsed() < PICTURE_EVERY_MS)
                return;
            shown.start();
            emit picture(QString::fromStdString(tally.line()) +
                         QStringLiteral("  %1").arg(tally.reads()));
        },
        &stop);
    emit ended(QStringList{dumperInUseLine()} + outcome.lines);
}
