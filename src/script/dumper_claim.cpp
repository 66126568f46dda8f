#include "dumper_claim.h"

#include <string>
#include <vector>

#include "channel.h"
#include "famicom_thread.h"

bool claimDumper(FamicomThread& w, DumperLock& lock) {
    std::string holder;
    if (!lock.acquire(&holder)) {
        if (lastFailureReason() != DUMPER_BUSY_REASON)
            emit w.log(FamicomThread::tr("Can not open Vexa Dumper."));
        else if (holder.empty())
            emit w.log(FamicomThread::tr("The dumper is busy: another program is using it."));
        else
            emit w.log(FamicomThread::tr("The dumper is busy: %1 is using it.")
                           .arg(QString::fromStdString(holder)));
        if (lastFailureReason() != DUMPER_BUSY_REASON)
            emit w.log(QString::fromStdString(lastFailureReason()));
        return false;
    }
    const QString used = QString::fromStdString(dumperVolumeName());
    const std::vector<char> attached = attachedDumpers();
    if (attached.size() > 1)
        emit w.log(
            FamicomThread::tr("%1 dumpers are attached; using %2.").arg(attached.size()).arg(used));
    else
        emit w.log(FamicomThread::tr("Using dumper %1").arg(used));
    return true;
}
