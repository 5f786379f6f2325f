// Switches the system's name resolution to given servers and restores what was there.
//
// Before the first switch the previous state is saved in the data file (written
// atomically), and every restore reads it back, so a crash at any point leaves either the
// old configuration or a data file from which the next "reset" brings it back.
//
// Two ways of switching: when systemd-resolved runs and serves /etc/resolv.conf, the
// servers go onto the link that routes to them (resolvectl); otherwise /etc/resolv.conf
// itself is replaced (also when another manager links it), and the old file or link is put
// back afterwards.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

class ResolverSwitch
{
public:
    ResolverSwitch(const QString &dataFilePath, const QString &resolvConfPath);

    // Results: true on success; error() explains a failure.
    bool switchToServers(const QList<QHostAddress> &servers);
    // Puts back the saved state. Without a data file the user servers are not written; a
    // file we generated is replaced by the system's default when one is known.
    bool restore(const QList<QHostAddress> &userServers);

    QString error() const { return m_error; }
    QStringList messages() const { return m_messages; }

    static QByteArray marker();

private:
    bool fail(const QString &error);
    bool resolvedServesResolvConf() const;
    QJsonObject captureFileState(bool &ok);
    bool saveState(const QJsonObject &state);
    bool loadState(QJsonObject &state);
    bool removeState();
    bool writeServersFile(const QList<QHostAddress> &servers);
    bool restoreFileState(const QJsonObject &state);
    bool switchResolved(const QList<QHostAddress> &servers);
    bool restoreResolved(const QJsonObject &state);
    bool replaceFile(const QString &path, const QByteArray &content, int permissions);
    bool replaceWithLink(const QString &path, const QString &target);
    QString linkInterfaceFor(const QHostAddress &server);
    bool run(const QString &program, const QStringList &arguments, QString *output = nullptr);

    QString m_dataFilePath;
    QString m_resolvConfPath;
    QString m_error;
    QStringList m_messages;
};
