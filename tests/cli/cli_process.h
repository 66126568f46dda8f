#pragma once
// Runs vexa3-cli (or the simulator around it) to its end in a folder of the test's own, and
// gives back its exit status and output.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <csignal>

struct Finished {
    int status = -1; // -1: did not finish in time or crashed
    QString out;
    QString err;
};

// Waits for a started process; past the timeout it is asked to stop (the simulator then
// unmounts), and killed only if it does not.
inline Finished waitFor(QProcess& process, int timeoutMs = 60000) {
    Finished result;
    if (!process.waitForFinished(timeoutMs)) {
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    } else if (process.exitStatus() == QProcess::NormalExit) {
        result.status = process.exitCode();
    }
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

inline Finished runProgram(const QString& program, const QStringList& arguments,
                           const QString& folder, int timeoutMs = 60000) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    return waitFor(process, timeoutMs);
}
