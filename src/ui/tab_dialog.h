#pragma once
// The program's one window: a dialog holding the operations, update and About tabs.

#include <QDialog>

class MainTab;
class QTabWidget;

class TabDialog final : public QDialog {
    Q_OBJECT

public:
    explicit TabDialog(QWidget* parent = nullptr);

    // True once the user chose to stop an operation that cannot be interrupted: the process
    // must end without waiting for the worker.
    bool runAbandoned() const { return abandoned; }

protected:
    // While an operation runs, closing asks whether to wait for it, stop it or keep working.
    void closeEvent(QCloseEvent* event) override;
    // Escape would close the dialog; a window that may hold a running FLASH never does that.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Asks what to do with the running operation; true when the window is to close now.
    bool askToClose();
    // A first size that leaves the log room without passing the screen.
    void fitToScreen();
    void closeAfterRun(bool success);

    QTabWidget* tabWidget;
    MainTab* mainTab;
    bool closeWhenIdle = false;
    bool stopChosen = false;
    bool abandoned = false;
};
