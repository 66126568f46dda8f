#pragma once
// The firmware update tab: one button, a log and a progress bar, with a worker of its own.

#include <QWidget>

class Console;
class QHBoxLayout;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class UpdateThread;

class FirmwareUpdateTab final : public QWidget {
    Q_OBJECT

public:
    explicit FirmwareUpdateTab(QWidget* parent = nullptr);
    ~FirmwareUpdateTab() override;

    // The update worker, for observers of its signals.
    UpdateThread* worker() const { return thread; }

public slots:
    void push_update();
    void info(QString text);
    void setEnabledButtons(bool stan);
    void setProgress(int ile, int max);
    void print_error(int err);

private:
    void createWidgets();
    void layOut();
    void connectSignals();

    Console* console;
    QProgressBar* progress;
    QPushButton* updateButton;
    QVBoxLayout* buttonLayout;
    QVBoxLayout* logLayout;
    QHBoxLayout* progressLayout;
    QVBoxLayout* mainLayout;
    UpdateThread* thread;
};
