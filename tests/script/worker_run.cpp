/*
 * Runs a FamicomThread to its end and turns its signals into an ordered list of strings that a
 * test can compare. The worker's fields are filled by request first, runWorker then starts it and
 * pumps the event loop that delivers the queued signals, and endedProperly judges the recorded
 * order.
 */
#include "worker_run.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThread>

#include "famicom_thread.h"

WorkerOutcome runWorker(FamicomThread& worker, std::function<void(const QString&)> onLog,
                        int timeoutMs) {
    WorkerOutcome outcome;
    QObject receiver; // lives on the test thread: the signals arrive queued, as in the window
    QObject::connect(&worker, &FamicomThread::log, &receiver, [&](const QString& line) {
        outcome.log << line;
        outcome.events << "log";
        if (onLog)
            onLog(line);
    });
    QObject::connect(&worker, &FamicomThread::set_progress, &receiver, [&](int ile, int max) {
        outcome.events << QString("progress %1/%2").arg(ile).arg(max);
    });
    QObject::connect(&worker, &FamicomThread::error, &receiver, [&](int err) {
        outcome.events << QString("error %1").arg(err);
        outcome.result = err;
    });
    QSignalSpy errors(&worker, &FamicomThread::error);
    worker.start();
    QElapsedTimer clock;
    clock.start();
    // The result starts at -1, so the first error signal with a value of 0 or more ends the loop;
    // without one, the timeout does.
    while (outcome.result < 0 && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    outcome.finished = worker.wait(10000);
    // Signals queued just before the thread ended are delivered here, so a late line or a second
    // error still reaches events.
    QCoreApplication::processEvents();
    outcome.errorSignals = errors.size();
    return outcome;
}

bool endedProperly(const WorkerOutcome& outcome) {
    const QStringList& e = outcome.events;
    return outcome.finished && outcome.errorSignals == 1 && e.size() >= 2 &&
           e.last().startsWith("error ") && e.at(e.size() - 2) == "progress 1/1" &&
           e.filter(QRegularExpression("^error ")).size() == 1;
}

void request(FamicomThread& worker, int operation, const QString& file, int mapper, int prg,
             int chr, int ram, int mirroring) {
    worker.fileName = file;
    worker.scriptPath = QString(VEXA_MAPPER_DIR "/%1.nut").arg(mapper);
    worker.operation = operation;
    worker.mmcType = mapper;
    worker.prgSize = prg;
    worker.chrSize = chr;
    worker.ramSize = ram;
    worker.mirType = mirroring;
    worker.checkType = false;
}
