#pragma once
// The operations tab: settings panel, operation buttons, log and progress with Cancel. It owns
// the one operation worker and reports each run's end.

#include "dump_report.h"
#include "known_good.h"
#include "script_error_lines.h"

#include "database.h"

#include <QElapsedTimer>
#include <QVector>
#include <QWidget>

class BankRow;
class Console;
class ContactTestThread;
class FamicomThread;
class QHBoxLayout;
class QLabel;
class QMenu;
class QToolButton;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QProgressBar;
class QTimer;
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
        NothingChanged,       // the chip ID read: neither a file nor the cartridge changes
    };
    StopEffect stopEffect() const;
    bool running() const;
    // Asks the worker to cancel the FLASH erase, with the log line that says so.
    void cancelErase();

    // Where Write RAM keeps the cartridge's save before overwriting it: a time-stamped file in
    // the user's data folder, named after the identified title when there is one.
    QString saveBackupPath() const;

    // The file name Dump suggests for an identified title: characters that no file system
    // takes replaced, trimmed, ".nes" added; empty when nothing usable is left.
    static QString suggestedRomName(const QString& title);
    // `fileName` with `suffix` (no dot) added when the name has no suffix of its own.
    static QString withSuffix(const QString& fileName, const QString& suffix);

    // Where a dragged file goes: a .nes on FLASH, a .sav on Write RAM, a list on the settings.
    enum class DropTarget { None, Flash, WriteRam, KnownGoodList };
    DropTarget dropTarget(const QMimeData* data, const QPoint& at) const;
    // What a drop of `file` on `target` does: the operation with that file, without its dialog.
    void dropFile(DropTarget target, const QString& file);

    // "Back up cartridge": one row of the session's summary.
    struct BackupRow {
        QString cartridge; // title, or the window checksum of one not identified
        QString romFile;   // empty when none was written
        QString saveFile;
        QString result;
    };
    const QVector<BackupRow>& backupRows() const { return backupSession; }
    bool backingUp() const { return backupState != BackupState::Off; }
    // Ends a backup session (a run under way finishes) and shows its summary.
    void endBackup();

signals:
    // After print_error, once the worker's run has returned.
    void runEnded(bool success);

public slots:
    void push_info();
    void push_read_rom();
    void push_read_ram();
    void push_write_flash();
    void push_write_ram();
    // Reads the software ID of the cartridge's flash chip with the selected mapper's script.
    void push_flash_id();
    void info(QString text);
    void setProgress(int ile, int max);
    void setEnabledButtons(bool stan);
    void print_error(int err);
    // Looks for the dumper, unless an operation runs, and shows what it found in the status
    // line; a timer calls it every few seconds, so the line follows plugging and unplugging.
    void refreshStatus();
    // Starts a backup session into a folder, or ends the one under way.
    void push_backup();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createWidgets();
    // FLASH and Write RAM with a dropped file, or (empty) with the one their dialog gives.
    void flashFile(const QString& dropped);
    void writeSave(const QString& dropped);
    void layOut();
    void connectButtons();
    void createWorker();
    // Checks the mapper script and the chosen file, fills the worker's request and reads the
    // cartridge's id window; true when the worker may start.
    // `mapper` -1: the settings panel's; an NES 2.0 file to flash may name one beyond its list.
    bool prepareThread(const QString& fileName, int mapper = -1);
    // The worker's request from the settings panel, for `mapper`'s script and `fileName`.
    void fillRequest(const QString& fileName, int mapper);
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
    // `proposedName` may be a whole path, whose folder the dialog then opens in.
    QString askFile(bool save, const QString& caption, const QString& filter, const QString& kind,
                    const QString& proposedName = QString());
    void openWrittenFolder();
    // The recent files that still exist, each with what choosing it does.
    void fillRecentMenu();
    void followPhase(const QString& line);
    void showPhase(const QString& name);
    void cancelPressed();
    void push_contact_test();
    void contactTestEnded(const QStringList& lines);
    // The worker's lines, with the interpreter's error reports folded into one line each.
    void workerLine(const QString& line);
    // Where the interpreter's full reports of the run went, when there were any.
    void keepScriptReports();
    // Cancel is offered only while the run can still be stopped.
    void offerCancel(bool possible);
    // Every button press starts from a bar that shows nothing done.
    void startAction();
    // The questions before a write, defaulting to No.
    bool confirmFlash(const QString& fileName, int64_t prgSize, int64_t chrSize);
    bool confirmWriteRam(const QString& fileName, const QString& backup);
    // After Write RAM's backup read: goes on with the write, or says why not. True when the
    // write was launched.
    bool continueAfterBackup(bool backedUp);

    Settings* settings;
    Console* console;
    QProgressBar* progress;
    QPushButton* cancelButton;
    QPushButton* infoButton;
    QPushButton* dumpButton;
    QPushButton* readRamButton;
    QPushButton* flashButton;
    QPushButton* writeRamButton;
    QPushButton* flashIdButton;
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
    ScriptErrorLines scriptErrors;
    // Write RAM's file, while the backup read of the cartridge's save runs before it.
    QString pendingSaveWrite;
    QString pendingBackup;
    // The last file a successful Dump wrote: Read RAM proposes its name for the save.
    QString lastDump;
    // Opens the folder of the file the last successful run wrote.
    QPushButton* openFolderButton;
    QToolButton* recentButton;
    QMenu* recentMenu;
    QString lastWritten;
    // The backup session: identify, dump ROM and save, wait for the next cartridge.
    enum class BackupState { Off, Working, Waiting };
    enum class BackupStep { Rom, Save };
    void backupNextCartridge();
    void waitForNextCartridge();
    void lookForNextCartridge();
    void backupRunEnded(bool success);
    void applyCartridge(const CartridgeInfo& cart);
    QPushButton* backupButton;
    QTimer* backupTimer;
    BackupState backupState = BackupState::Off;
    BackupStep backupStep = BackupStep::Rom;
    QString backupFolder;
    uint32_t lastSlotChecksum = 0;
    BackupRow backupCurrent;
    QVector<BackupRow> backupSession;
    QLabel* statusLabel;
    QTimer* statusTimer;
    // What the last Info found in the slot, for the status line; empty once the dumper went.
    QString slotStatus;
    bool dumperSeen = false;
    // The button that started the run: it gets the focus back at the end.
    QPushButton* runButton = nullptr;
    // The run in progress, as its log lines tell it.
    bool erasing = false;
    bool eraseOver = false;
    bool cancelRequested = false;
    int phaseStartValue = -1;
    QElapsedTimer phaseClock;
    QElapsedTimer runClock;
};
