/*
 * Runs the lab script "up" and keeps its KEY=VALUE output, moves the calling thread between
 * network namespaces with setns, and starts or runs programs in either namespace through "ip netns
 * exec". Started processes stay owned here, and the ones that are our own programs get a Watched
 * entry. down() undoes all of this in a fixed order: it leaves the client namespace, ends and
 * judges every process, fails the current test on problems, then runs the script's "down". up()
 * must succeed before enterClientNamespace() or the namespace getters give anything useful.
 */
#include "VpnLab.h"

#include "BuildConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>
#include <QtTest>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace {
// Gives each lab in this process its own final letter; after 26 labs the letters repeat.
int g_labCounter = 0;

// Our programs, whose ends the lab checks; any other (servers, tools) is not ours to judge.
bool isOurProgram(const QString &path)
{
    // Matched by file name alone, so any path to one of these programs counts as ours.
    static const QStringList ours{
        QStringLiteral("vpn-service"), QStringLiteral("killswitch"),
        QStringLiteral("dns"),         QStringLiteral("wireguard-service"),
        QStringLiteral("varnelvpn"),   QStringLiteral("lab_client")};
    return ours.contains(QFileInfo(path).fileName());
}
} // namespace

VpnLab::VpnLab(const QString &prefix)
{
    // Example: prefix "Tunnel", pid 4242, first lab of the process: "tun" + "4242" + "a" =
    // "tun4242a"; the next one is "tun4242b".
    const QString shortPrefix = prefix.left(3).toLower();
    m_name = QStringLiteral("%1%2%3")
                 .arg(shortPrefix)
                 .arg(QCoreApplication::applicationPid())
                 .arg(QChar('a' + (g_labCounter++ % 26)));
}

VpnLab::~VpnLab()
{
    down();
}

QString VpnLab::scriptPath()
{
    return QStringLiteral(VARNEL_E2E_DIR "/vpnlab.sh");
}

QString VpnLab::devCredentialsDir()
{
    return QStringLiteral(VARNEL_E2E_BINARY_DIR "/dev-credentials");
}

bool VpnLab::usesDevCredentials()
{
    return QString::fromLatin1(BuildConfig::usesDevCredentials) == QLatin1String("1");
}

bool VpnLab::up(Option option)
{
    // A second up() while up does not rerun the script and keeps the values it has.
    if (m_up)
        return true;
    m_error.clear();
    m_values.clear();
    QStringList arguments{scriptPath(),
                          QStringLiteral("up"),
                          m_name,
                          QStringLiteral("--credentials"),
                          devCredentialsDir(),
                          QStringLiteral("--owner"),
                          QString::number(QCoreApplication::applicationPid())};
    if (option == DefaultRoute)
        arguments << QStringLiteral("--default-route");
    QProcess process;
    process.start(QStringLiteral("bash"), arguments);
    // On a timeout the half-built lab is taken down; with m_up still false, down() runs the script
    // only if /tmp/vpnlab-NAME exists.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished(5000);
        m_error = QStringLiteral("vpnlab.sh up did not finish");
        down();
        return false;
    }
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    // A non-zero exit leaves the lab as the script left it; the error text is the script's
    // standard error.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_error = QStringLiteral("vpnlab.sh up failed: ") +
                  QString::fromUtf8(process.readAllStandardError());
        return false;
    }
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            m_values.insert(line.left(equals), line.mid(equals + 1));
    }
    m_up = true;
    return true;
}

void VpnLab::down()
{
    // The thread goes back to its original namespace before the script deletes the namespaces.
    leaveClientNamespace();
    for (auto &process : m_processes) {
        // Taken before terminating: a process that had already ended is judged as an end of its
        // own, not one caused by SIGTERM.
        const bool running = process->state() != QProcess::NotRunning;
        if (running) {
            process->terminate();
            // A program that ignores SIGTERM for 5 s is reported once here and marked checked, so
            // checkEnd does not report it a second time.
            if (!process->waitForFinished(5000)) {
                if (m_ours.contains(process.get())) {
                    m_endProblems << QStringLiteral("%1 did not end within 5 s of SIGTERM")
                                         .arg(m_ours.value(process.get()).program);
                    m_ours[process.get()].checked = true;
                }
                process->kill();
                process->waitForFinished(5000);
            }
        }
        checkEnd(process.get(), running);
    }
    m_processes.clear();
    m_ours.clear();
    // Cleared before failing, so a later down() (e.g. from the destructor) does not report the
    // same problems again.
    if (!m_endProblems.isEmpty()) {
        const QString problems = m_endProblems.join(QStringLiteral("; "));
        m_endProblems.clear();
        QTest::qFail(qPrintable(problems), __FILE__, __LINE__);
    }
    // Nothing to remove when the lab never came up and left no directory behind.
    if (!m_up && !QDir(QStringLiteral("/tmp/vpnlab-") + m_name).exists())
        return;
    QProcess process;
    process.start(QStringLiteral("bash"), {scriptPath(), QStringLiteral("down"), m_name});
    process.waitForFinished(60000);
    m_up = false;
}

bool VpnLab::isUp() const
{
    return m_up;
}

QString VpnLab::errorString() const
{
    return m_error;
}

void VpnLab::setErrorString(const QString &error)
{
    m_error = error;
}

QString VpnLab::name() const
{
    return m_name;
}

QString VpnLab::value(const QString &key) const
{
    return m_values.value(key);
}

QString VpnLab::clientNamespace() const
{
    return value(QStringLiteral("CLIENT_NS"));
}

QString VpnLab::serverNamespace() const
{
    return value(QStringLiteral("SERVER_NS"));
}

QString VpnLab::serverIp() const
{
    return value(QStringLiteral("SERVER_IP"));
}

QString VpnLab::user() const
{
    return value(QStringLiteral("VPN_USER"));
}

QString VpnLab::password() const
{
    return value(QStringLiteral("VPN_PASSWORD"));
}

QString VpnLab::clientResolvConfPath() const
{
    return QStringLiteral("/etc/netns/%1/resolv.conf").arg(clientNamespace());
}

bool VpnLab::enterClientNamespace()
{
    if (!m_up)
        return false;
    if (m_originalNamespaceFd >= 0)
        return true;
    // The thread's own namespace stays open in m_originalNamespaceFd until leaveClientNamespace();
    // a second enter returns true without nesting.
    const int original = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    if (original < 0) {
        m_error = QStringLiteral("cannot open the current network namespace");
        return false;
    }
    const QByteArray path = QFile::encodeName(QStringLiteral("/run/netns/") + clientNamespace());
    const int target = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    // On failure both descriptors are closed and the thread stays in the namespace it was in.
    if (target < 0 || ::setns(target, CLONE_NEWNET) != 0) {
        m_error = QStringLiteral("cannot enter the client namespace");
        if (target >= 0)
            ::close(target);
        ::close(original);
        return false;
    }
    ::close(target);
    m_originalNamespaceFd = original;
    return true;
}

bool VpnLab::leaveClientNamespace()
{
    if (m_originalNamespaceFd < 0)
        return true;
    // The descriptor is dropped even when setns fails, so later calls return true at once.
    const bool ok = ::setns(m_originalNamespaceFd, CLONE_NEWNET) == 0;
    ::close(m_originalNamespaceFd);
    m_originalNamespaceFd = -1;
    return ok;
}

QProcess *VpnLab::startIn(const QString &ns, const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(QStringLiteral("ip"),
                   QStringList{QStringLiteral("netns"), QStringLiteral("exec"), ns} + arguments);
    // "ip netns exec" becomes the program itself: its end is the program's.
    if (isOurProgram(arguments.value(0)))
        m_ours.insert(process.get(), Watched{QFileInfo(arguments.value(0)).fileName()});
    // The returned pointer stays valid until down() clears m_processes.
    m_processes.push_back(std::move(process));
    return m_processes.back().get();
}

void VpnLab::expectSignal(QProcess *process, int signalNumber)
{
    // Has no effect on processes that are not our programs.
    if (m_ours.contains(process))
        m_ours[process].expectedSignal = signalNumber;
}

QStringList VpnLab::endProblems() const
{
    QStringList problems = m_endProblems;
    for (const auto &process : m_processes) {
        // Only ended processes of ours not yet judged by checkEnd; problems already noted come
        // from m_endProblems.
        if (process->state() != QProcess::NotRunning || !m_ours.contains(process.get()))
            continue;
        const Watched &watched = m_ours.value(process.get());
        if (watched.checked)
            continue;
        // The exit code is compared with the announced signal number. Nothing is marked checked
        // here, so repeated calls report the same crash again.
        if (process->exitStatus() == QProcess::CrashExit &&
            process->exitCode() != watched.expectedSignal)
            problems << QStringLiteral("%1 ended of signal %2")
                            .arg(watched.program)
                            .arg(process->exitCode());
    }
    return problems;
}

void VpnLab::checkEnd(QProcess *process, bool byDown)
{
    // Each process is judged once; later calls return at once.
    if (!m_ours.contains(process) || m_ours.value(process).checked)
        return;
    Watched &watched = m_ours[process];
    watched.checked = true;
    if (process->error() == QProcess::FailedToStart) {
        m_endProblems << QStringLiteral("%1 did not start").arg(watched.program);
        return;
    }
    // A crash by the announced signal passes silently; any other signal is noted, with " (after
    // SIGTERM)" when down() sent it.
    if (process->exitStatus() == QProcess::CrashExit) {
        if (process->exitCode() != watched.expectedSignal)
            m_endProblems << QStringLiteral("%1 ended of signal %2%3")
                                 .arg(watched.program)
                                 .arg(process->exitCode())
                                 .arg(byDown ? QStringLiteral(" (after SIGTERM)") : QString());
        return;
    }
    // An end of its own has the code the test expects of it, which the test checks.
    if (byDown && process->exitCode() != 0)
        m_endProblems << QStringLiteral("%1 ended with code %2 after SIGTERM")
                             .arg(watched.program)
                             .arg(process->exitCode());
}

QProcess *VpnLab::startInClient(const QStringList &arguments)
{
    return startIn(clientNamespace(), arguments);
}

QProcess *VpnLab::startInServer(const QStringList &arguments)
{
    return startIn(serverNamespace(), arguments);
}

int VpnLab::runIn(const QString &ns, const QStringList &arguments, QString *output, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("ip"),
                  QStringList{QStringLiteral("netns"), QStringLiteral("exec"), ns} + arguments);
    // Output is read even on a timeout, so the caller gets what the program wrote before it was
    // killed.
    const bool finished = process.waitForFinished(timeoutMs);
    if (output)
        *output = QString::fromUtf8(process.readAll());
    if (!finished) {
        process.kill();
        process.waitForFinished(5000);
        return -1;
    }
    // A crash gives -1, the same as a timeout or a failed start.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

int VpnLab::runInClient(const QStringList &arguments, QString *output, int timeoutMs)
{
    return runIn(clientNamespace(), arguments, output, timeoutMs);
}

int VpnLab::runInServer(const QStringList &arguments, QString *output, int timeoutMs)
{
    return runIn(serverNamespace(), arguments, output, timeoutMs);
}
