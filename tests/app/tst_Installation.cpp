// The installation check's texts and the missing-package detection.
#include "app/base/Installation.h"

#include <QtTest>

// Checks the installation texts and the missing-package check, whose checker is passed in as a
// callback, so no real system lookup is made.
class TestInstallation : public QObject
{
    Q_OBJECT

private slots:
    // An empty list gives an empty text. One package takes "this package" and two take "these
    // packages", with the names joined by spaces in the order given. Every non-empty text starts
    // with a space.
    void howToInstall_data()
    {
        QTest::addColumn<QStringList>("packages");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QStringList() << QString();
        QTest::newRow("one") << QStringList{"wireguard"}
                             << " Please install this package. For example, via 'sudo apt-get "
                                "install wireguard'";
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

    // Rows map the commands that are asked about to package names: a missing "ifconfig" is
    // reported as "net-tools", while "resolvconf" keeps its name.
    void missingPackages_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QString>("error");
        QTest::newRow("all present")
            << QStringList{"ifconfig", "resolvconf"} << QStringList() << QString();
        QTest::newRow("both missing")
            << QStringList() << QStringList{"net-tools", "resolvconf"}
            << "Some packages are missing, please install. Please install these packages. For "
               "example, via 'sudo apt-get install net-tools resolvconf'";
        QTest::newRow("resolvconf missing")
            << QStringList{"ifconfig"} << QStringList{"resolvconf"}
            << "Some packages are missing, please install. Please install this package. For "
               "example, via 'sudo apt-get install resolvconf'";
        QTest::newRow("ifconfig missing")
            << QStringList{"resolvconf"} << QStringList{"net-tools"}
            << "Some packages are missing, please install. Please install this package. For "
               "example, via 'sudo apt-get install net-tools'";
    }

    void missingPackages()
    {
        QFETCH(QStringList, present);
        QFETCH(QStringList, missing);
        QFETCH(QString, error);
        QStringList asked;
        // The callback records each name it is asked about and answers from the row's present
        // list.
        const QStringList result = Installation::missingPackages([&](const QString &name) {
            asked.append(name);
            return present.contains(name);
        });
        // Every row expects exactly "ifconfig" then "resolvconf" to be asked, in that order, even
        // when the first is missing, so both checks always run.
        QCOMPARE(asked, (QStringList{"ifconfig", "resolvconf"}));
        QCOMPARE(result, missing);
        // The error is empty for an empty list. Otherwise it is "Some packages are missing, please
        // install." followed by the install text, whose leading space separates the two sentences.
        QCOMPARE(Installation::missingPackagesError(result), error);
    }

    // Constructing Installation runs its checks at once. The tray check fails first, and lastError
    // holds that check's message.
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

// The full test main gives a GUI application object, which the tray check needs.
QTEST_MAIN(TestInstallation)
#include "tst_Installation.moc"
