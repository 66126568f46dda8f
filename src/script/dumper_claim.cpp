/*
 * Takes the dumper's lock into the caller's object and logs the outcome. On failure the recorded
 * reason decides between the busy line, which names the holder, and the general line for a failed
 * opening.
 */
#include "dumper_claim.h"

#include <string>

#include "channel.h"
#include "dumper_lines.h"
#include "famicom_thread.h"

bool claimDumper(FamicomThread& w, DumperLock& lock) {
    std::string holder;
    if (!lock.acquire(&holder)) {
        const QStringList lines =
            lastFailureReason() == DUMPER_BUSY_REASON
                ? QStringList{dumperBusyLine(holder)}
                : withFailureReason(FamicomThread::tr("Can not open Vexa Dumper."));
        for (const QString& line : lines)
            emit w.log(line);
        return false;
    }
    emit w.log(dumperInUseLine());
    return true;
}
