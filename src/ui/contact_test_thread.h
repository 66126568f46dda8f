#pragma once
// The window's contact test, on a thread of its own so that the window stays live while the
// user cleans or re-seats the cartridge.

#include <QStringList>
#include <QThread>

#include <atomic>

class ContactTestThread final : public QThread {
    Q_OBJECT

public:
    explicit ContactTestThread(QObject* parent = nullptr);

    // Set before start().
    int seconds = 20;
    bool oldAdapter = false;
    // 1: end the test at the end of the current round.
    std::atomic<int> stop{0};

signals:
    // The picture of the blocks so far and the count of reads, a few times a second.
    void picture(QString line);
    // The test's lines: why it could not run, or what it found, the verdict last.
    void ended(QStringList lines);

protected:
    void run() override;
};
