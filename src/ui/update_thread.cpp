/*
 * run() emits the refusal text, progress 0 of 1 and then error(0), in that order.
 */
#include "update_thread.h"

UpdateThread::UpdateThread(QObject* parent) : QThread(parent) {}

void UpdateThread::run() {
    emit log(tr("This version of vexa3 cannot update the dumper's firmware: nothing was sent to "
                "the dumper."));
    emit set_progress(0, 1);
    emit error(0);
}
