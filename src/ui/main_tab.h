#pragma once
// The operations tab: settings panel, operation buttons, log and progress with Cancel. It owns
// the one operation worker and reports each run's end.

#include <QWidget>

class Console;
class FamicomThread;
class QHBoxLayout;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class Settings;

class MainTab final : public QWidget {
    Q_OBJECT

public:
    explicit MainTab(QWidget* parent = nullptr);
    // Cancels a running operation and waits for its end, so no write is cut off at exit.
    ~MainTab() override;

    // The operation worker, for observers of its signals.
    FamicomThread* worker() const { return thread; }

public slots:
    void push_info();
    void push_read_rom();
    void push_read_ram();
    void push_write_flash();
    void push_write_ram();
    void info(QString text);
    void setProgress(int ile, int max);
    void setEnabledButtons(bool stan);
    void print_error(int err);

private:
    void createWidgets();
    void layOut();
    void connectButtons();
    void createWorker();
    // Checks the mapper script and the chosen file, fills the worker's request and reads the
    // cartridge's id window; true when the worker may start.
    // `mapper` -1: the settings panel's; an NES 2.0 file to flash may name one beyond its list.
    bool prepareThread(const QString& fileName, int mapper = -1);
    void launch(int operation, const QString& logText, const QString& fileName);
    // The save-RAM operations need a size; false (with a log line) when it is NONE.
    bool checkRamSize();
    void appendRule();
    // After a dump: the known-good list's verdict, when one is chosen.
    void checkKnownGood();

    Settings* settings;
    Console* console;
    QProgressBar* progress;
    QPushButton* cancelButton;
    QPushButton* infoButton;
    QPushButton* dumpButton;
    QPushButton* readRamButton;
    QPushButton* flashButton;
    QPushButton* writeRamButton;
    QVBoxLayout* buttonColumn;
    QHBoxLayout* topRow;
    QVBoxLayout* logLayout;
    QHBoxLayout* progressRow;
    QVBoxLayout* mainLayout;
    FamicomThread* thread;
};
