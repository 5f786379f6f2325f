// What a crash or a network change may leave wrong on the client's side of the test
// network, read in one go: routes, interfaces, addresses, the firewall and resolv.conf,
// plus the tunnel programs still running there.
#pragma once

#include "VpnLab.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <algorithm>

struct LabMachineState
{
    QString routes;
    QString interfaces;
    QString ruleset;
    QByteArray resolvConf;

    static LabMachineState read(VpnLab &lab)
    {
        LabMachineState state;
        // IPv6 link-local and multicast entries come and go on their own (address
        // detection on a new link): left out.
        QString routes;
        lab.runInClient({QStringLiteral("ip"), QStringLiteral("route"), QStringLiteral("show"),
                         QStringLiteral("table"), QStringLiteral("all")},
                        &routes);
        lab.runInClient({QStringLiteral("ip"), QStringLiteral("-6"), QStringLiteral("route"),
                         QStringLiteral("show"), QStringLiteral("table"), QStringLiteral("all")},
                        &state.routes);
        state.routes = withoutLinkLocal(routes + state.routes, true);
        QString links;
        lab.runInClient({QStringLiteral("ip"), QStringLiteral("-br"), QStringLiteral("addr")},
                        &links);
        links = withoutLinkLocal(links, false);
        // Name and addresses; the link state words vary with traffic and time.
        QStringList lines;
        for (const QString &line : links.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            QStringList words = line.simplified().split(QLatin1Char(' '));
            if (words.size() >= 2)
                words.removeAt(1);
            lines << words.join(QLatin1Char(' '));
        }
        state.interfaces = lines.join(QLatin1Char('\n'));
        lab.runInClient({QStringLiteral("nft"), QStringLiteral("list"), QStringLiteral("ruleset")},
                        &state.ruleset);
        QFile file(lab.clientResolvConfPath());
        if (file.open(QIODevice::ReadOnly))
            state.resolvConf = file.readAll();
        return state;
    }

    static bool linkLocal(const QString &word)
    {
        return word.startsWith(QLatin1String("fe80:")) || word.startsWith(QLatin1String("ff00:"));
    }

    // Lines of routes, words of addresses.
    static QString withoutLinkLocal(const QString &text, bool wholeLines)
    {
        QStringList kept;
        for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (wholeLines && std::any_of(words.begin(), words.end(), linkLocal))
                continue;
            words.erase(std::remove_if(words.begin(), words.end(), linkLocal), words.end());
            kept << words.join(QLatin1Char(' '));
        }
        return kept.join(QLatin1Char('\n'));
    }

    bool operator==(const LabMachineState &other) const
    {
        return routes == other.routes && interfaces == other.interfaces &&
               ruleset == other.ruleset && resolvConf == other.resolvConf;
    }
    bool operator!=(const LabMachineState &other) const { return !(*this == other); }

    // What differs from the other state, for a failure message.
    QString differences(const LabMachineState &other) const
    {
        QStringList text;
        if (routes != other.routes)
            text << QStringLiteral("routes:\n%1\n-- was --\n%2").arg(routes, other.routes);
        if (interfaces != other.interfaces)
            text << QStringLiteral("interfaces:\n%1\n-- was --\n%2")
                        .arg(interfaces, other.interfaces);
        if (ruleset != other.ruleset)
            text << QStringLiteral("ruleset:\n%1\n-- was --\n%2").arg(ruleset, other.ruleset);
        if (resolvConf != other.resolvConf)
            text << QStringLiteral("resolv.conf:\n%1\n-- was --\n%2")
                        .arg(QString::fromUtf8(resolvConf), QString::fromUtf8(other.resolvConf));
        return text.join(QLatin1Char('\n'));
    }

    // Waits (by the clock: each reading takes a while) until the machine is in the
    // expected state; otherwise differences says what still differs.
    static bool waitFor(VpnLab &lab, const LabMachineState &expected, int timeoutMs,
                        QString *differences)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            const LabMachineState now = read(lab);
            if (now == expected)
                return true;
            if (timer.elapsed() > timeoutMs) {
                *differences = now.differences(expected);
                return false;
            }
            QTest::qWait(200);
        }
    }

    // The process numbers of the programs in the client namespace whose command line
    // matches the pattern (pgrep -f).
    static QList<qint64> clientPids(VpnLab &lab, const QString &pattern)
    {
        QString output;
        lab.runInClient({QStringLiteral("sh"), QStringLiteral("-c"),
                         QStringLiteral("exec pgrep --ns $$ --nslist net -f \"$1\""),
                         QStringLiteral("sh"), pattern},
                        &output);
        QList<qint64> pids;
        for (const QString &word :
             output.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            bool ok = false;
            const qint64 pid = word.toLongLong(&ok);
            if (ok)
                pids << pid;
        }
        return pids;
    }
};
