#include "interrupt_watcher.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int wakeFds[2] = {-1, -1};

// A save being written when the process ends leaves its temporary behind: every request that
// would end the process by default comes here, so the runner can clean up first.
constexpr int CAUGHT[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void onSignal(int number) {
    const int savedErrno = errno;
    const char byte = char(number);
    // Non-blocking: a full pipe already holds enough wake-ups.
    (void)::write(wakeFds[1], &byte, 1);
    errno = savedErrno;
}

void setHandler(int number, void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(number, &action, nullptr);
}

} // namespace

InterruptWatcher::InterruptWatcher(QObject* parent) : QObject(parent) {
    if (::pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // no watcher: Ctrl-C keeps its default and ends the process
    notifier = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &InterruptWatcher::drain);
    for (int number : CAUGHT) {
        // One started with a signal ignored (a background job, nohup) keeps ignoring it.
        struct sigaction current = {};
        if (::sigaction(number, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
            setHandler(number, onSignal);
    }
}

InterruptWatcher::~InterruptWatcher() {
    if (notifier == nullptr)
        return;
    for (int number : CAUGHT) {
        struct sigaction current = {};
        if (::sigaction(number, nullptr, &current) == 0 && current.sa_handler == onSignal)
            setHandler(number, SIG_DFL);
    }
    delete notifier;
    ::close(wakeFds[0]);
    ::close(wakeFds[1]);
    wakeFds[0] = wakeFds[1] = -1;
}

void InterruptWatcher::drain() {
    char bytes[16];
    ssize_t count;
    while ((count = ::read(wakeFds[0], bytes, sizeof bytes)) > 0) {
        for (ssize_t at = 0; at < count; ++at) {
            const int number = bytes[at];
            emit interrupted(number == SIGINT ? Interrupt : Terminate, 128 + number);
        }
    }
}
