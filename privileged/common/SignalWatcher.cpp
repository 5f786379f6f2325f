/*
 * Carries SIGTERM, SIGINT and SIGHUP from an asynchronous handler into the event loop. The handler
 * writes the signal number as one byte into a socket pair. A notifier on the other end wakes the
 * event loop, and onReadable reads the bytes and emits terminationRequested for each one. The
 * socket pair is file-global, shared by the handler and the watcher.
 */
#include "common/SignalWatcher.h"

#include "common/ObjectLog.h"

#include <QDebug>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int signalNumber)
{
    // The write can change errno, so the handler puts the old value back for the code it
    // interrupted.
    const int saved = errno;
    const char byte = char(signalNumber);
    // The socket is non-blocking, so when its buffer is full the byte is dropped rather than the
    // handler hanging.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

SignalWatcher::SignalWatcher(QObject *parent) : QObject(parent), m_notifier(nullptr)
{
    setObjectName(QStringLiteral("SignalWatcher"));
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0) {
        ObjectLog::critical(this) << "Cannot create the signal pipe";
        return;
    }
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalWatcher::onReadable);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signalNumber, &action, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
}

SignalWatcher::~SignalWatcher()
{
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        ::signal(signalNumber, SIG_DFL);
}

void SignalWatcher::onReadable()
{
    char byte = 0;
    // Reads until the non-blocking socket is empty, so several signals that arrive before one
    // wake-up are all reported.
    while (::read(signalPipe[0], &byte, 1) == 1) {
        ObjectLog::info(this) << "Signal " << int(byte) << " received";
        emit terminationRequested(int(byte));
    }
}
