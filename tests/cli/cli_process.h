#pragma once
// Runs vexa3-cli (or the simulator around it) to its end in a folder of the test's own, and
// gives back its exit status and output.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <csignal>
#include <cstdlib>

// The C locale for this process and every program it starts, whatever the test was started
// under: with no language chosen the programs print their source texts, which the tests compare
// word for word. LANGUAGE would name a language even then.
inline void useSourceTexts() {
    qputenv("LC_ALL", "C");
    qputenv("LANG", "C");
    qunsetenv("LC_MESSAGES");
    qunsetenv("LANGUAGE");
}

// The environment of a program run under `locale` (e.g. "en_US.UTF-8") instead.
inline QProcessEnvironment localeEnvironment(const QString& locale) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    environment.remove(QStringLiteral("LANGUAGE"));
    return environment;
}

struct Finished {
    int status = -1; // -1: did not finish in time or crashed
    QString out;
    QString err;
};

// Asks a process to stop, so that the simulator unmounts; kills it only if it does not.
inline void stopProcess(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// Stops the process when a test leaves early, instead of QProcess's kill at destruction.
struct StopOnExit {
    QProcess& process;
    ~StopOnExit() { stopProcess(process); }
};

// Waits for a started process; past the timeout it is stopped and the result is -1.
inline Finished waitFor(QProcess& process, int timeoutMs = 60000) {
    Finished result;
    if (!process.waitForFinished(timeoutMs)) {
        stopProcess(process);
    } else if (process.exitStatus() == QProcess::NormalExit) {
        result.status = process.exitCode();
    }
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

inline Finished runProgram(const QString& program, const QStringList& arguments,
                           const QString& folder, int timeoutMs = 60000,
                           const QString& locale = QString()) {
    QProcess process;
    process.setWorkingDirectory(folder);
    if (!locale.isEmpty())
        process.setProcessEnvironment(localeEnvironment(locale));
    process.start(program, arguments);
    return waitFor(process, timeoutMs);
}
