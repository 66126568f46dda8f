#include "interrupt_watcher.h"

#include <QMetaObject>

#include <mutex>
#define NOMINMAX
#include <windows.h>

namespace {

std::mutex watcherLock;
InterruptWatcher* current = nullptr; // guarded by watcherLock

BOOL WINAPI onConsoleControl(DWORD type) {
    const InterruptWatcher::Kind kind =
        type == CTRL_C_EVENT ? InterruptWatcher::Interrupt : InterruptWatcher::Terminate;
    // The status cmd.exe shows for a program ended by Ctrl-C.
    const int stopStatus = int(STATUS_CONTROL_C_EXIT);
    {
        std::lock_guard<std::mutex> hold(watcherLock);
        if (current == nullptr)
            return FALSE;
        InterruptWatcher* watcher = current;
        // This handler runs on a thread of its own: hand the request to the watcher's thread.
        QMetaObject::invokeMethod(
            watcher, [watcher, kind, stopStatus] { emit watcher->interrupted(kind, stopStatus); },
            Qt::QueuedConnection);
    }
    // Closing the window, logoff and shutdown end the process when this handler returns: wait
    // here while the runner cleans up and exits.
    if (type == CTRL_CLOSE_EVENT || type == CTRL_LOGOFF_EVENT || type == CTRL_SHUTDOWN_EVENT)
        Sleep(INFINITE);
    return TRUE;
}

} // namespace

InterruptWatcher::InterruptWatcher(QObject* parent) : QObject(parent) {
    {
        std::lock_guard<std::mutex> hold(watcherLock);
        current = this;
    }
    SetConsoleCtrlHandler(onConsoleControl, TRUE);
}

InterruptWatcher::~InterruptWatcher() {
    SetConsoleCtrlHandler(onConsoleControl, FALSE);
    std::lock_guard<std::mutex> hold(watcherLock);
    current = nullptr;
}
