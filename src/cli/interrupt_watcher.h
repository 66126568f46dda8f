#pragma once
// Ctrl-C and termination requests turned into a Qt signal on the thread that made the watcher.
// POSIX: the signal handler only writes a byte into a pipe that a socket notifier reads.
// Windows: the console control handler posts the request to the watcher's thread.

#include <QObject>

class QSocketNotifier;

class InterruptWatcher final : public QObject {
    Q_OBJECT

public:
    // Catches Ctrl-C and the termination requests until it is destroyed; one watcher at a time.
    explicit InterruptWatcher(QObject* parent = nullptr);
    ~InterruptWatcher() override;

    // Interrupt: Ctrl-C. Terminate: anything else that asks the process to end (SIGTERM,
    // SIGHUP, SIGQUIT; Ctrl-Break or closing the console window).
    enum Kind { Interrupt, Terminate };

signals:
    // `stopStatus`: the exit status with which to stop at once, as the request's default
    // action would have ended the process.
    void interrupted(InterruptWatcher::Kind kind, int stopStatus);

private:
    void drain();

    QSocketNotifier* notifier = nullptr;
};
