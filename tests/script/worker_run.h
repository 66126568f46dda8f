#pragma once
// Runs FamicomThread to its end from the test thread and records what it signalled, in order.

#include <QStringList>

#include <functional>

#include "database.h"

class FamicomThread;

struct WorkerOutcome {
    QStringList log;    // the log lines, in order
    QStringList events; // "log", "progress a/b" and "error n", in order
    int errorSignals = 0;
    int result = -1; // the argument of the last error signal
    bool finished = false;
};

// `onLog` sees every line as it arrives on the test thread (to press Cancel, say).
WorkerOutcome runWorker(FamicomThread& worker, std::function<void(const QString&)> onLog = {},
                        int timeoutMs = 120000);

// True when the run ended the one allowed way: set_progress(1, 1), then a single error.
bool endedProperly(const WorkerOutcome& outcome);

// Fills the worker's request as the operations tab does, with the shipped script of `mapper`.
void request(FamicomThread& worker, int operation, const QString& file, int mapper, int prg,
             int chr, int ram, int mirroring = MIR_HORIZONTAL);
