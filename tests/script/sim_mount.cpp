/*
 * Runs the simulator as a child process serving a folder, and steers the code under test there
 * through an environment variable. The constructor saves and sets the variable, start() returns
 * true once the mount table lists the folder, and stop() unmounts and waits for the child. The
 * destructor stops first and then restores the variable.
 */
#include "sim_mount.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "channel.h"

SimMount::SimMount(QString folder)
    : folder_(QDir(folder).absolutePath()), chosenBefore_(qgetenv(DUMPER_ENVIRONMENT)),
      wasChosen_(qEnvironmentVariableIsSet(DUMPER_ENVIRONMENT)) {
    // Whatever else is mounted on the machine, the code under test talks to this folder only,
    // and finds no dumper while nothing is mounted on it.
    qputenv(DUMPER_ENVIRONMENT, QFile::encodeName(folder_));
}

SimMount::~SimMount() {
    stop();
    if (wasChosen_)
        qputenv(DUMPER_ENVIRONMENT, chosenBefore_);
    else
        qunsetenv(DUMPER_ENVIRONMENT);
}

bool SimMount::start(const QStringList& options) {
    QDir().mkpath(folder_);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(VEXA_SIM, QStringList{"mount", folder_} + options);
    if (!process_.waitForStarted(5000))
        return false;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (mounted())
            return true;
        // A child that has exited can no longer mount, so the ten seconds are not waited out.
        if (process_.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(10);
    }
    return false;
}

void SimMount::stop() {
    if (process_.state() == QProcess::NotRunning)
        return;
    for (int attempt = 0; attempt < 50 && mounted(); ++attempt) {
        if (QProcess::execute("fusermount3", {"-u", folder_}) == 0)
            break;
        QThread::msleep(100);
    }
    if (!process_.waitForFinished(10000)) {
        process_.kill();
        // After a kill the mount entry can remain; the lazy unmount detaches it even while in use.
        QProcess::execute("fusermount3", {"-uz", folder_});
        process_.waitForFinished(2000);
    }
}

bool SimMount::mounted() const {
    QFile info("/proc/self/mountinfo");
    if (!info.open(QIODevice::ReadOnly))
        return false;
    // The spaces make the path match a whole field, so /tmp/a is not found in /tmp/ab.
    const QByteArray needle = " " + QDir(folder_).absolutePath().toUtf8() + " ";
    return info.readAll().contains(needle);
}

bool makeCart(const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(VEXA_SIM, QStringList{"make-cart"} + arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}
