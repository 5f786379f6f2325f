// The interface font loads from the resources in its four weights, as static fonts, and
// the system has fallback fonts for the scripts Inter lacks.
#include "base/InterfaceFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QtTest>

class TestInterfaceFonts : public QObject
{
    Q_OBJECT

private slots:
    void loadsAllFour()
    {
        QVERIFY(InterfaceFonts::load());
        QVERIFY(InterfaceFonts::load()); // a second call adds nothing and still succeeds
        QCOMPARE(InterfaceFonts::family(), QStringLiteral("Inter"));
    }

    void everyWeight_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("style");
        QTest::newRow("regular") << int(QFont::Normal) << "Regular";
        QTest::newRow("medium") << int(QFont::Medium) << "Medium";
        QTest::newRow("semibold") << int(QFont::DemiBold) << "Semi Bold";
        QTest::newRow("bold") << int(QFont::Bold) << "Bold";
    }

    void everyWeight()
    {
        QFETCH(int, weight);
        QFETCH(QString, style);
        QVERIFY(InterfaceFonts::load());
        QVERIFY2(QFontDatabase().styles(InterfaceFonts::family()).contains(style),
                 qPrintable(QFontDatabase().styles(InterfaceFonts::family()).join(',')));
        QFont font(InterfaceFonts::family(), 14);
        font.setWeight(weight);
        const QFontInfo info(font);
        QCOMPARE(info.family(), InterfaceFonts::family());
        QCOMPARE(info.weight(), weight);
    }

    void staticFontsOnly()
    {
        // The variable Inter draws only its regular weight in this Qt: the embedded files
        // must be static instances, without a font variations ('fvar') table.
        for (const QString &path : InterfaceFonts::files()) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QByteArray data = file.readAll();
            QVERIFY(data.size() > 100000);
            const int tables = (uchar(data.at(4)) << 8) | uchar(data.at(5));
            for (int i = 0; i < tables; ++i)
                QVERIFY2(data.mid(12 + 16 * i, 4) != "fvar", qPrintable(path));
        }
    }

    void fallbackFontsForOtherScripts_data()
    {
        QTest::addColumn<int>("system");
        QTest::newRow("thai") << int(QFontDatabase::Thai);
        QTest::newRow("japanese") << int(QFontDatabase::Japanese);
        QTest::newRow("simplified chinese") << int(QFontDatabase::SimplifiedChinese);
        QTest::newRow("cyrillic") << int(QFontDatabase::Cyrillic);
    }

    void fallbackFontsForOtherScripts()
    {
        QFETCH(int, system);
        const QStringList families = QFontDatabase().families(QFontDatabase::WritingSystem(system));
        QVERIFY2(!families.isEmpty(), "no font for this script: install scripts/packages.txt");
    }
};

int main(int argc, char *argv[])
{
    // The test platform "minimal" has no font database unless asked for one.
    qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
    QGuiApplication app(argc, argv);
    TestInterfaceFonts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_InterfaceFonts.moc"
