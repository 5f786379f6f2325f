/*
 * Keeps the two flags in members, which the getters read, and turns each change into a complete
 * new file content that StatusFileWriter writes on its thread. Every read of the file first waits
 * for the writes handed over so far, so read() and empty() see the latest flags. whenWritten
 * carries the writer's completion back to the thread that asked.
 */
#include "protection/StatusSettings.h"

#include "base/Env.h"
#include "base/Log.h"
#include "protection/StatusFileWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QThread>
#include <QtDebug>

namespace {
const QString kKillswitchKey = QStringLiteral("killswitchActivated");
const QString kDnsKey = QStringLiteral("dnsActivated");

// A boolean as QVariant reads a text: false for empty, "0" and "false" in any case.
bool toBool(const QByteArray &text)
{
    const QByteArray value = text.trimmed().toLower();
    // Example: " True " reads true, "0" and "FALSE" read false, and "no" reads true because it is
    // neither empty nor one of those two.
    return !value.isEmpty() && value != "0" && value != "false";
}
} // namespace

StatusSettings::StatusSettings(QObject *parent)
    : QuickSettings(QStringLiteral("%1-status").arg(Env::applicationName()), parent)
{
    setObjectName(QStringLiteral("StatusSettings"));
    read();
}

StatusSettings::~StatusSettings()
{
    waitForWritten();
}

QString StatusSettings::groupName()
{
    return QStringLiteral("Protection");
}

QByteArray StatusSettings::fileContent(bool killswitchActivated, bool dnsActivated)
{
    const auto text = [](bool value) { return value ? QByteArray("true") : QByteArray("false"); };
    // Example: fileContent(true, false) gives
    // "[Protection]\ndnsActivated=false\nkillswitchActivated=true\n".
    return "[" + groupName().toLatin1() + "]\n" + kDnsKey.toLatin1() + "=" + text(dnsActivated) +
           "\n" + kKillswitchKey.toLatin1() + "=" + text(killswitchActivated) + "\n";
}

void StatusSettings::setKillswitchActivated(bool activated)
{
    // An unchanged value writes nothing, so a whenWritten right after it may find nothing pending
    // and run at once.
    if (m_killswitchActivated == activated)
        return;
    m_killswitchActivated = activated;
    save();
}

void StatusSettings::setDnsActivated(bool activated)
{
    if (m_dnsActivated == activated)
        return;
    m_dnsActivated = activated;
    save();
}

void StatusSettings::save()
{
    StatusFileWriter::instance().write(fileName(),
                                       fileContent(m_killswitchActivated, m_dnsActivated));
}

void StatusSettings::reset()
{
    m_killswitchActivated = false;
    m_dnsActivated = false;
    // Empty content leaves the file with nothing in it, so empty() reads true afterwards.
    StatusFileWriter::instance().write(fileName(), QByteArray());
}

void StatusSettings::sync()
{
    waitForWritten();
    QuickSettings::sync();
}

void StatusSettings::waitForWritten() const
{
    if (!StatusFileWriter::instance().waitForWritten())
        Log::warning(this) << "The status file is not written yet";
}

void StatusSettings::whenWritten(QObject *context, std::function<void()> action) const
{
    const QPointer<QObject> guard(context);
    const Qt::HANDLE caller = QThread::currentThreadId();
    StatusFileWriter::instance().whenWritten([guard, caller, action] {
        // Nothing was pending, so the writer ran the action at once on the calling thread.
        if (QThread::currentThreadId() == caller) {
            if (guard)
                action();
            return;
        }
        // From the writer's thread: the GUI thread's application object takes it over.
        if (QCoreApplication *application = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                application,
                [guard, action] {
                    // Checked when the queued call runs, since context may be deleted meanwhile;
                    // with no application object nothing is queued and the action never runs.
                    if (guard)
                        action();
                },
                Qt::QueuedConnection);
    });
}

QByteArray StatusSettings::readFile() const
{
    waitForWritten();
    QFile file(fileName());
    // A missing or unreadable file reads as empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is read directly: the settings object's cache of it would not see the writer's
// changes at once.
void StatusSettings::read()
{
    const QByteArray section = "[" + groupName().toLatin1() + "]";
    bool inGroup = false;
    // Keys count only inside the Protection group, on lines with a key before '='; a key absent
    // from the file leaves its flag as it was.
    for (const QByteArray &raw : readFile().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            inGroup = line == section;
            continue;
        }
        const int equals = line.indexOf('=');
        if (!inGroup || equals <= 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        if (key == kKillswitchKey.toLatin1())
            m_killswitchActivated = toBool(line.mid(equals + 1));
        else if (key == kDnsKey.toLatin1())
            m_dnsActivated = toBool(line.mid(equals + 1));
    }
}

bool StatusSettings::empty() const
{
    for (const QByteArray &raw : readFile().split('\n')) {
        const QByteArray line = raw.trimmed();
        // Blank lines and lines starting with ';' or '#' don't count as content.
        if (!line.isEmpty() && !line.startsWith(';') && !line.startsWith('#'))
            return false;
    }
    return true;
}
