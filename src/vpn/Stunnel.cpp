/*
 * Runs stunnel as a child process over a configuration written from the built-in template, and
 * reports when stunnel accepts it. start() stops any current program, writes the file and launches
 * at once unless stopped programs are still ending; m_ending counts those, and onFinished() runs
 * the pending launch when the last of them has gone. Output counts only from the current program,
 * whose first "Configuration successful" sets m_ready, deletes the file and emits started(true).
 * An end nobody asked for, or a failure to run, emits failed().
 */
#include "vpn/Stunnel.h"

#include "base/AppPaths.h"
#include "base/Log.h"
#include "base/Utils.h"
#include "vpn/TiedProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

namespace {
// stunnel prints "Configuration successful" only while it stays in the foreground; a
// forked stunnel prints nothing, so the template's option place carries this.
const QString advancedOptions = QStringLiteral("foreground = yes");
} // namespace

Stunnel::Stunnel(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("Stunnel"));
}

// Clearing the pending launch and disconnecting keeps the children's finished() and
// errorOccurred() from reaching slots of a half-destroyed Stunnel while the children are deleted
// after this body.
Stunnel::~Stunnel()
{
    // The processes (children) are killed and collected by their own destructors.
    m_launchPending = false;
    for (QProcess *process : findChildren<QProcess *>(QString(), Qt::FindDirectChildrenOnly))
        process->disconnect(this);
}

// Each program is a TiedProcess owned by this object, with both output channels merged so the
// ready message is found on either one; the three slots tell the current program from stopped ones
// by comparing sender() with m_process.
QProcess *Stunnel::newProcess()
{
    auto *process = new TiedProcess(this);
    process->setProcessChannelMode(QProcess::MergedChannels);
    connect(process, &QProcess::readyRead, this, &Stunnel::onReadyRead);
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &Stunnel::onFinished);
    connect(process, &QProcess::errorOccurred, this, &Stunnel::onErrorOccurred);
    return process;
}

QString Stunnel::appFileName()
{
    return Utils::platformExecutable(QStringLiteral("stunnel"), false);
}

QString Stunnel::appFileNamePath()
{
    return QDir::toNativeSeparators(
        QStringLiteral("%1/stunnel/bin/%2")
            .arg(QCoreApplication::applicationDirPath(), appFileName()));
}

QString Stunnel::confFileName()
{
    return QStringLiteral("stunnel.conf");
}

QString Stunnel::confFileNamePath()
{
    return QDir::toNativeSeparators(AppPaths::configDirInProgramDataPath() + QLatin1Char('/') +
                                    confFileName());
}

bool Stunnel::writeConfigFile(const QString &host)
{
    // The template comes from the Qt resource; it is read as bytes, cut at the first NUL and taken
    // as Latin-1 before both placeholders are filled.
    QFile resource(QStringLiteral(":/resources/config/stunnel/%1").arg(confFileName()));
    if (!resource.open(QIODevice::ReadOnly)) {
        Log::warning(this) << "Can't open stunnel resource file!";
        return false;
    }
    QByteArray data = resource.readAll();
    const int zero = data.indexOf('\0');
    if (zero >= 0)
        data.truncate(zero);
    QString text = QString::fromLatin1(data);
    text.replace(QStringLiteral("<HOSTNAME>"), host);
    text.replace(QStringLiteral("<ADVANCED_OPTIONS>"), advancedOptions);

    const QString path = confFileNamePath();
    // The old file is removed and its directory created first; success means the written file is
    // not empty, not merely that it opened.
    QFile::remove(path);
    Utils::makeDirPath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        Log::warning(this) << QStringLiteral("Can't open file '%1' for writing!").arg(path);
        return false;
    }
    file.write(text.toLatin1());
    file.close();
    return QFileInfo(path).size() > 0;
}

bool Stunnel::start(const QString &host)
{
    // stop() hands any running program to m_ending, so after start, stop, start in quick
    // succession m_ending is 1 and the launch waits for that program's finished().
    stop();
    const bool written = writeConfigFile(host);
    if (written) {
        m_ready = false;
        m_launchPending = true;
        if (m_ending == 0)
            launch();
    }
    return written;
}

void Stunnel::launch()
{
    m_launchPending = false;
    m_process = newProcess();
    m_process->start(appFileNamePath(), {confFileNamePath()});
    Log::info(this) << QStringLiteral("Process started with args: '%1', '%2'")
                           .arg(QFileInfo(appFileNamePath()).fileName(), confFileName());
}

void Stunnel::stop()
{
    m_launchPending = false;
    QProcess *process = m_process;
    m_process = nullptr;
    if (!process)
        return;
    // A program that never ran or already ended gives no finished(), so it is deleted here without
    // being counted in m_ending.
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    Log::info(this) << "Stop process";
    // m_process was cleared above, so when this program's finished() arrives it is taken as a
    // requested end and emits no failed().
    ++m_ending;
    process->kill(); // its end arrives through finished(), without waiting here
}

void Stunnel::onReadyRead()
{
    auto *process = qobject_cast<QProcess *>(sender());
    if (!process)
        return;
    // Output is drained even from a stopped program so its buffer does not grow; only the current
    // program can make the tunnel ready, and only once.
    QByteArray data = process->readAll();
    if (process != m_process)
        return; // output of a stopped program
    const int zero = data.indexOf('\0');
    if (zero >= 0)
        data.truncate(zero);
    if (m_ready || !QString::fromLatin1(data).contains(QStringLiteral("Configuration successful")))
        return;
    m_ready = true;
    Log::info(this) << "Configuration successful";
    // The configuration file is deleted as soon as stunnel has accepted it.
    QFile::remove(confFileNamePath());
    emit started(true);
}

void Stunnel::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    auto *process = qobject_cast<QProcess *>(sender());
    bool unasked = false;
    if (process) {
        process->disconnect(this);
        process->deleteLater();
        // The current program ending means nobody asked, so failed() follows finished(). For
        // stopped programs only the last to end runs the pending launch: after two stops m_ending
        // is 2 and only the second finished() launches.
        if (process == m_process) {
            m_process = nullptr;
            unasked = true;
        } else if (m_ending > 0 && --m_ending == 0 && m_launchPending) {
            launch();
        }
    }
    Log::info(this) << QStringLiteral("Process finished with exit code '%1' and status '%2'")
                           .arg(exitCode)
                           .arg(int(exitStatus));
    // finished() is emitted for every program that ends, asked for or not.
    emit finished();
    if (!unasked)
        return;
    emit failed(
        exitStatus == QProcess::CrashExit
            ? QStringLiteral("Stealth mode failed: stunnel ended abnormally")
            : QStringLiteral("Stealth mode failed: stunnel ended with exit code %1").arg(exitCode));
}

void Stunnel::onErrorOccurred(QProcess::ProcessError error)
{
    auto *process = qobject_cast<QProcess *>(sender());
    // Only a program that never ran: every other end comes through finished().
    if (error != QProcess::FailedToStart || !process || process != m_process)
        return;
    // A program that failed to start gets no finished(), so it is cleaned up and its configuration
    // file removed here.
    Log::warning(this) << QStringLiteral("Can't run '%1'").arg(appFileName());
    process->disconnect(this);
    process->deleteLater();
    m_process = nullptr;
    QFile::remove(confFileNamePath());
    emit failed(QStringLiteral("Stealth mode failed: stunnel could not be run"));
}
