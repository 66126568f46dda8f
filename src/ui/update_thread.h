#pragma once
// The firmware tab's worker. No firmware format or update command exists for the dumper, so
// the run sends nothing and says that it could not update.

#include <QThread>

class UpdateThread final : public QThread {
    Q_OBJECT

public:
    explicit UpdateThread(QObject* parent = nullptr);

signals:
    void log(QString text);
    void set_progress(int ile, int max);
    void error(int err);

protected:
    void run() override;
};
