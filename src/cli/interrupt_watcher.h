#pragma once
// Ctrl-C and termination requests turned into a Qt signal on the thread that made the watcher:
// the signal handler only writes a byte into a pipe that a socket notifier reads.

#include <QObject>

class QSocketNotifier;

class InterruptWatcher final : public QObject {
    Q_OBJECT

public:
    // Catches SIGINT and SIGTERM until it is destroyed; one watcher at a time.
    explicit InterruptWatcher(QObject* parent = nullptr);
    ~InterruptWatcher() override;

    enum Kind { Interrupt, Terminate };

signals:
    void interrupted(InterruptWatcher::Kind kind);

private:
    void drain();

    QSocketNotifier* notifier = nullptr;
};
