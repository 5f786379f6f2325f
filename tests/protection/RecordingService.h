// The real vpn-service with recording stand-ins for the killswitch and dns tools. The
// stand-ins sit where the client looks for the tools (beside the test program) and write
// every argument list they receive into a folder of the test, one call per line, each
// argument in brackets. They fail for failingAddress(), and for every call while
// setFailing() is on for their tag.
#pragma once

#include "VpnServiceHarness.h"

#include <QCoreApplication>
#include <QTemporaryDir>

class RecordingService
{
public:
    bool start()
    {
        if (!m_records.isValid())
            return false;
        for (const QString &tag : {QStringLiteral("killswitch"), QStringLiteral("dns")}) {
            const QString script =
                QStringLiteral("#!/bin/sh\nline=''\nfor a in \"$@\"; do line=\"$line[$a]\"; done\n"
                               "printf '%s\\n' \"$line\" >> '%1/%2.calls'\n"
                               "[ -e '%1/%2.fail' ] && exit 1\n"
                               "case \"$line\" in *%3*) exit 1 ;; esac\n")
                    .arg(m_records.path(), tag, failingAddress());
            QFile file(standInPath(tag));
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return false;
            file.write(script.toUtf8());
            file.close();
            if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                     QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                     QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                     QFileDevice::ExeOther))
                return false;
        }
        // The last --app-dir wins: the service runs programs from beside the test program.
        if (!m_service.start(0,
                             {QStringLiteral("--app-dir"), QCoreApplication::applicationDirPath()}))
            return false;
        qputenv("VARNEL_SERVICE_PORT", QByteArray::number(m_service.port()));
        return true;
    }

    // While on, every call of the tool's stand-in fails (exit code 1).
    void setFailing(const QString &tag, bool failing)
    {
        QFile marker(m_records.filePath(tag + QStringLiteral(".fail")));
        if (failing) {
            marker.open(QIODevice::WriteOnly);
            marker.close();
        } else {
            marker.remove();
        }
    }

    // An address for which the stand-ins fail (exit code 1), as a tool that could not
    // apply its change does.
    static QString failingAddress() { return QStringLiteral("192.0.2.66"); }

    static QString standInPath(const QString &tag)
    {
        return QCoreApplication::applicationDirPath() + QLatin1Char('/') + tag;
    }

    // The argument lists the tool received, oldest first, e.g. "[enable][all][1.2.3.4][]".
    QStringList calls(const QString &tag) const
    {
        QFile file(m_records.filePath(tag + QStringLiteral(".calls")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString log() const { return m_service.log(); }

private:
    QTemporaryDir m_records;
    VpnServiceHarness m_service;
};
