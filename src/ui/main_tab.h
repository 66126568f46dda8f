#pragma once
// The operations tab: settings panel, operation buttons, log and progress with Cancel. It owns
// the one operation worker and reports each run's end.

#include "dump_report.h"
#include "known_good.h"

#include <QElapsedTimer>
#include <QWidget>

class BankRow;
class Console;
class ContactTestThread;
class FamicomThread;
class QHBoxLayout;
class QLabel;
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

    // What stopping the running operation now would cost, for the window's question on close.
    enum class StopEffect {
        None,                 // nothing runs
        EraseCancelled,       // a FLASH whose erase has not ended: the erase is cancelled
        CartridgeHalfWritten, // FLASH programming: the cartridge is left partly written
        SaveHalfWritten,      // Write RAM: the save RAM is left partly written
        NoFileWritten,        // Dump or Read RAM: the file is not written
    };
    StopEffect stopEffect() const;
    bool running() const;
    // Asks the worker to cancel the FLASH erase, with the log line that says so.
    void cancelErase();

    // The file name Dump suggests for an identified title: characters that no file system
    // takes replaced, trimmed, ".nes" added; empty when nothing usable is left.
    static QString suggestedRomName(const QString& title);
    // `fileName` with `suffix` (no dot) added when the name has no suffix of its own.
    static QString withSuffix(const QString& fileName, const QString& suffix);

signals:
    // After print_error, once the worker's run has returned.
    void runEnded(bool success);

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
    KnownGoodVerdict checkKnownGood();
    // After a dump: the user's own table learns a listed cartridge, and the report goes beside.
    void afterDump(const KnownGoodVerdict& verdict);
    void loadTables(const QString& folder);
    QString scriptPathFor(int mapper) const;
    // What can be checked without a file: the script of the mapper (-1: the selected one), the
    // dumper. Each says what is missing.
    bool checkScript(int mapper = -1);
    bool checkDumper();
    // A save or open dialog in the folder last used for `kind` ("nes" or "sav"); for a save,
    // the name gets the kind's suffix when the user typed none. Empty when cancelled.
    QString askFile(bool save, const QString& caption, const QString& filter, const QString& kind,
                    const QString& proposedName = QString());
    void followPhase(const QString& line);
    void showPhase(const QString& name);
    void cancelPressed();
    void push_contact_test();
    void contactTestEnded(const QStringList& lines);

    Settings* settings;
    Console* console;
    QProgressBar* progress;
    QPushButton* cancelButton;
    QPushButton* infoButton;
    QPushButton* dumpButton;
    QPushButton* readRamButton;
    QPushButton* flashButton;
    QPushButton* writeRamButton;
    QPushButton* contactButton;
    QLabel* contactPicture;
    ContactTestThread* contactTest;
    QVBoxLayout* buttonColumn;
    QHBoxLayout* topRow;
    QVBoxLayout* logLayout;
    QHBoxLayout* progressRow;
    QVBoxLayout* mainLayout;
    FamicomThread* thread;

    QLabel* phaseLabel;
    BankRow* bankRow;
    QString identifiedTitle;
    // The run in progress, as its log lines tell it.
    bool eraseStarted = false;
    bool erasing = false;
    bool eraseOver = false;
    bool cancelRequested = false;
    int phaseStartValue = -1;
    QElapsedTimer phaseClock;
    QElapsedTimer runClock;
    DumpReadFacts readFacts;
};
