/*
 * Finds system programs by bare name in four fixed folders and runs them synchronously through
 * QProcess. Standard output and standard error are merged into one text, which becomes the result
 * or part of the error message. Because run goes through path, a name that holds a slash or is
 * missing from those folders is never started.
 */
#include "common/SystemTool.h"

#include <QFileInfo>
#include <QProcess>

QString SystemTool::path(const QString &name)
{
    // A name with a slash, such as "../x", could point outside the fixed folders, so it finds
    // nothing.
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return QString();
    // The folders are tried in this order, and the first executable regular file wins.
    for (const char *folder : {"/usr/sbin", "/usr/bin", "/sbin", "/bin"}) {
        const QFileInfo info(QString::fromLatin1(folder) + QLatin1Char('/') + name);
        if (info.isFile() && info.isExecutable())
            return info.filePath();
    }
    return QString();
}

bool SystemTool::run(const QString &name, const QStringList &arguments, QString *output,
                     QString *error, const QByteArray &input, int timeoutMs)
{
    const QString program = path(name);
    if (program.isEmpty()) {
        *error = QStringLiteral("%1 not found").arg(name);
        return false;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        *error = QStringLiteral("cannot start %1").arg(name);
        return false;
    }
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    // On time-out the child is killed and waited for briefly before the failure is returned.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        *error = QStringLiteral("%1 did not finish").arg(name);
        return false;
    }
    const QString text = QString::fromUtf8(process.readAll()).trimmed();
    if (output)
        *output = text;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QStringLiteral("%1 %2 failed: %3").arg(name, arguments.value(0), text.left(300));
        return false;
    }
    return true;
}
