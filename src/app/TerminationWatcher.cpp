/*
 * Turns signals into events with a self-pipe. The signal handler only writes the signal number, as
 * one byte, into one end of a socket pair. A socket notifier on the other end wakes the event
 * loop, where readSignal() logs the signal, emits terminationRequested() and quits.
 */
#include "app/TerminationWatcher.h"

#include "base/Log.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QtDebug>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The signal handler writes to index 0, and readSignal() reads from index 1.
int signalSockets[2] = {-1, -1};

void onSignal(int signalNumber)
{
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // Only async-signal-safe calls here; a full socket just drops the repeat.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &number, 1);
}
} // namespace

TerminationWatcher::TerminationWatcher(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("TerminationWatcher"));
    // Both ends are non-blocking, so the handler never waits, and the read loop ends once the
    // socket is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) != 0) {
        Log::warning(this) << "Cannot watch termination signals";
        return;
    }
    m_notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationWatcher::readSignal);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls the signal interrupted resume instead of failing.
    action.sa_flags = SA_RESTART;
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signalNumber, &action, nullptr);
}

TerminationWatcher::~TerminationWatcher()
{
    // Default handling is restored before the sockets close, so a late signal cannot write to a
    // closed descriptor.
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        ::signal(signalNumber, SIG_DFL);
    delete m_notifier;
    for (int &socket : signalSockets) {
        if (socket >= 0)
            ::close(socket);
        socket = -1;
    }
}

void TerminationWatcher::readSignal()
{
    unsigned char number = 0;
    // Drains every queued byte; each one emits the signal and asks the event loop to quit.
    while (::read(signalSockets[1], &number, 1) == 1) {
        Log::info(this) << "Signal " << int(number) << " received, quitting";
        emit terminationRequested(number);
        QCoreApplication::quit();
    }
}
