// The installation check's texts and the missing-package detection.
#include "base/Installation.h"

#include <QtTest>

// Each test slot takes its inputs from the matching _data table. The missing-package check gets a
// probe function instead of the real system, so its rows run the same on any machine.
class TestInstallation : public QObject
{
    Q_OBJECT

private slots:
    void howToInstall_data()
    {
        QTest::addColumn<QStringList>("packages");
        QTest::addColumn<QString>("text");
        // An empty package list must give a null string, with no sentence at all.
        QTest::newRow("none") << QStringList() << QString();
        // One package gets the singular wording. The text begins with a space, so it can be
        // appended directly after another sentence.
        QTest::newRow("one") << QStringList{"wireguard"}
                             << " Please install this package. For example, via 'sudo apt-get "
                                "install wireguard'";
        // Several packages get the plural wording, with their names joined by single spaces in the
        // order given.
        QTest::newRow("two") << QStringList{"net-tools", "resolvconf"}
                             << " Please install these packages. For example, via 'sudo apt-get "
                                "install net-tools resolvconf'";
    }

    void howToInstall()
    {
        QFETCH(QStringList, packages);
        QFETCH(QString, text);
        QCOMPARE(Installation::howToInstallLinuxWireGuardPackages(packages), text);
    }

    void missingPackages_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QString>("error");
        QTest::newRow("all present") << QStringList{"pgrep"} << QStringList() << QString();
        // The tool probed is "pgrep", but the package reported is "procps". The error is the fixed
        // prefix sentence followed by the howToInstall text for the missing list.
        QTest::newRow("pgrep missing")
            << QStringList() << QStringList{"procps"}
            << "Some packages are missing, please install. Please install this package. For "
               "example, via 'sudo apt-get install procps'";
        // Nothing runs ifconfig, and the DNS tool does not use resolvconf: neither is asked.
        QTest::newRow("ifconfig and resolvconf absent")
            << QStringList{"pgrep"} << QStringList() << QString();
    }

    void missingPackages()
    {
        QFETCH(QStringList, present);
        QFETCH(QStringList, missing);
        QFETCH(QString, error);
        QStringList asked;
        // The probe records every name it is asked about and answers from the row's present list.
        // This lets the test check both the result and which tools were probed.
        const QStringList result = Installation::missingPackages([&](const QString &name) {
            asked.append(name);
            return present.contains(name);
        });
        // Every row expects exactly one probe, for "pgrep". Probing any further tool would fail
        // all three rows.
        QCOMPARE(asked, (QStringList{"pgrep"}));
        QCOMPARE(result, missing);
        // An empty missing list must give an empty error string.
        QCOMPARE(Installation::missingPackagesError(result), error);
    }

    void missingFiles_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QStringList>("missing");
        // The damage column holds "action relative-path". An empty value leaves the fake
        // installation untouched.
        QTest::newRow("complete, without a maintenance tool") << QString() << QStringList();
        QTest::newRow("service removed") << "remove vpn-service" << QStringList{"vpn-service"};
        QTest::newRow("launcher not executable")
            << "chmod stunnel/bin/stunnel" << QStringList{"stunnel/bin/stunnel"};
        QTest::newRow("folder in place of a program")
            << "folder openvpn/bin/openvpn" << QStringList{"openvpn/bin/openvpn"};
    }

    void missingFiles()
    {
        QFETCH(QString, damage);
        QFETCH(QStringList, missing);
        QTemporaryDir app;
        QVERIFY(app.isValid());
        // Builds a complete fake installation: each required file is a small shell script with
        // owner read, write and execute permission. That way the row's damage is the only defect.
        for (const QString &file : Installation::requiredFiles()) {
            const QString path = app.filePath(file);
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile program(path);
            QVERIFY(program.open(QIODevice::WriteOnly));
            program.write("#!/bin/sh\n");
            program.close();
            QVERIFY(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        // Section 0 is the action word, and section 1 onward is the path. For example, "chmod
        // stunnel/bin/stunnel" gives action "chmod" and target <app>/stunnel/bin/stunnel. An empty
        // damage string matches no branch.
        const QString action = damage.section(QLatin1Char(' '), 0, 0);
        const QString target = app.filePath(damage.section(QLatin1Char(' '), 1));
        if (action == QLatin1String("remove")) {
            QVERIFY(QFile::remove(target));
        } else if (action == QLatin1String("chmod")) {
            // Only the execute bit is removed. The file still exists, yet it must be reported as
            // missing.
            QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
        } else if (action == QLatin1String("folder")) {
            // The file is deleted first, so that mkpath can create a directory at the program's
            // path.
            QVERIFY(QFile::remove(target));
            QVERIFY(QDir().mkpath(target));
        }
        // Missing entries come back as paths relative to the application folder, in the same form
        // requiredFiles uses.
        QCOMPARE(Installation::missingFiles(app.path()), missing);
    }

    void noTrayMakesInstallationInvalid()
    {
        // The offscreen platform has no system tray: the first check fails.
        Installation installation;
        QCOMPARE(installation.objectName(), QStringLiteral("Installation"));
        QVERIFY(!installation.isValid());
        QCOMPARE(installation.lastError(),
                 QStringLiteral("Couldn't detect any system tray on this system."));
    }
};

// Creates the application object and runs every slot in this class.
QTEST_MAIN(TestInstallation)
#include "tst_Installation.moc"
