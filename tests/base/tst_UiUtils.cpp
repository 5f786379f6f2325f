// Flag picture sources and the flag resources themselves.
#include "base/UiUtils.h"

#include <QColor>
#include <QImage>
#include <QLocale>
#include <QtTest>

// Each private slot runs as one test. The flag tests read the pictures through the Qt resource
// system with ':/' paths, while countryFlagSource answers with 'qrc:/' URLs that point at the same
// files.
class TestUiUtils : public QObject
{
    Q_OBJECT

private slots:
    // The rows show that the lookup ignores case: "DE" and "Us" both lead to lower-case file
    // names. An empty code and codes that begin with '*' all fall back to unknown.png.
    void flagSource_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("source");
        const QString unknown = QStringLiteral("qrc:/resources/icons/flags/unknown.png");
        QTest::newRow("lower") << "de"
                               << "qrc:/resources/icons/flags/de.png";
        QTest::newRow("upper") << "DE"
                               << "qrc:/resources/icons/flags/de.png";
        QTest::newRow("mixed") << "Us"
                               << "qrc:/resources/icons/flags/us.png";
        QTest::newRow("empty") << "" << unknown;
        QTest::newRow("special 1") << "*1" << unknown;
        QTest::newRow("special 2") << "*2" << unknown;
    }

    void flagSource()
    {
        QFETCH(QString, code);
        QFETCH(QString, source);
        UiUtils *utils = UiUtils::instance();
        // Every row first checks that the singleton carries the object name "UiUtils", so each row
        // tests the same shared instance.
        QCOMPARE(utils->objectName(), QStringLiteral("UiUtils"));
        QCOMPARE(utils->countryFlagSource(code), source);
    }

    // These codes must all be refused. They include a code with no flag, codes with path parts
    // that must not resolve to an existing flag such as de or us, and a 300-character text.
    void unknownCodeWarnsEveryTime_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("no such code") << "zz";
        QTest::newRow("path") << "../flags/de";
        QTest::newRow("separator") << "de/../us";
        QTest::newRow("long text") << QString(300, QLatin1Char('a'));
    }

    void unknownCodeWarnsEveryTime()
    {
        QFETCH(QString, code);
        const QString warning =
            QStringLiteral("UiUtils: Resource for country code '%1' does not exist").arg(code);
        // The lookup runs twice, so a failed code must warn again on the second call rather than
        // being remembered silently. ignoreMessage is registered inside the loop because each
        // registration matches one message, and a registered message that never comes fails the
        // test.
        for (int i = 0; i < 2; ++i) {
            // The warning must match exactly, with the code inside the quotes, because qPrintable
            // passes the whole text as the expected message.
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
            QCOMPARE(UiUtils::instance()->countryFlagSource(code), UiUtils::unknownFlagSource());
        }
    }

    void everyCountryOfTheTableHasAFlag()
    {
        // The country table is keyed by the last part of every Qt locale name.
        QSet<QString> keys;
        const auto locales =
            QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry);
        // The key is the part after the last '_', in lower case. For example, "de_DE" gives "de",
        // and a region given by number gives a numeric key such as "150".
        for (const QLocale &locale : locales)
            keys.insert(locale.name().split(QLatin1Char('_')).last().toLower());
        // The lower bound stops an empty or cut-short locale list from letting the loop below pass
        // without checking anything.
        QVERIFY(keys.size() > 200);
        for (const QString &key : keys) {
            const QString resource = QStringLiteral(":/resources/icons/flags/%1.png").arg(key);
            // The key is the failure message, so a failed run names the missing flag.
            QVERIFY2(QFile::exists(resource), qPrintable(key));
        }
    }

    void everyFlagIsAPicture()
    {
        // Every flag comes at 1x (32x24, the 4:3 shape of the flag set) and as an @2x twin.
        QDir flags(QStringLiteral(":/resources/icons/flags"));
        // Only PNG names are listed, so the @2x twins appear in the same list as the 1x files.
        const QStringList files = flags.entryList({QStringLiteral("*.png")});
        QVERIFY(files.contains(QStringLiteral("unknown.png")));
        QVERIFY(files.contains(QStringLiteral("unknown@2x.png")));
        for (const QString &file : files) {
            QImage image(flags.filePath(file));
            QVERIFY2(!image.isNull(), qPrintable(file));
            // A file counts as a twin by its name alone; every other PNG must be the 32x24 size.
            const bool twin = file.endsWith(QLatin1String("@2x.png"));
            QCOMPARE(image.size(), twin ? QSize(64, 48) : QSize(32, 24));
            if (!twin)
                QVERIFY2(files.contains(QString(file).replace(QLatin1String(".png"),
                                                              QLatin1String("@2x.png"))),
                         qPrintable(file));
        }
    }

    void flagsAreTheRealFlags_data()
    {
        // Points of the @2x pictures (64x48) whose colour the real flag fixes, with a
        // tolerance for the anti-aliasing of the renderer.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("de black top") << "de" << QPoint(32, 6) << QColor(0, 0, 0);
        QTest::newRow("de red middle") << "de" << QPoint(32, 24) << QColor(221, 0, 0);
        QTest::newRow("de gold bottom") << "de" << QPoint(32, 42) << QColor(255, 206, 0);
        QTest::newRow("jp red disc") << "jp" << QPoint(32, 24) << QColor(188, 0, 45);
        QTest::newRow("jp white field") << "jp" << QPoint(4, 4) << QColor(255, 255, 255);
        QTest::newRow("us red stripe") << "us" << QPoint(60, 1) << QColor(189, 61, 68);
        QTest::newRow("us blue canton") << "us" << QPoint(1, 1) << QColor(25, 47, 93);
        QTest::newRow("gb white border") << "gb" << QPoint(25, 8) << QColor(255, 255, 255);
        QTest::newRow("gb red cross") << "gb" << QPoint(32, 2) << QColor(200, 16, 46);
        QTest::newRow("gb blue field") << "gb" << QPoint(2, 37) << QColor(1, 33, 105);
        // Nepal is not a rectangle: the field beside its pennants stays transparent.
        QTest::newRow("np outside") << "np" << QPoint(62, 2) << QColor(0, 0, 0, 0);
        // Anguilla's shield is clipped: the sea below the shield's lower edge stays blue.
        QTest::newRow("ai blue field") << "ai" << QPoint(40, 46) << QColor(1, 33, 105);
        QTest::newRow("ea is Spain") << "ea" << QPoint(8, 24) << QColor(255, 196, 0);
        QTest::newRow("150 is the European flag") << "150" << QPoint(4, 4) << QColor(0, 51, 153);
    }

    // Each row loads the @2x picture of its code and compares one pixel against the expected
    // colour.
    void flagsAreTheRealFlags()
    {
        QFETCH(QString, code);
        QFETCH(QPoint, point);
        QFETCH(QColor, colour);
        const QImage image(QStringLiteral(":/resources/icons/flags/%1@2x.png").arg(code));
        QVERIFY(!image.isNull());
        const QColor actual = image.pixelColor(point);
        // The distance is the sum of the absolute differences over all four channels, alpha
        // included. For example, expected (221,0,0,255) against an actual (210,8,3,255) gives
        // 11+8+3+0 = 22, which is within the limit of 40.
        const int distance =
            qAbs(actual.red() - colour.red()) + qAbs(actual.green() - colour.green()) +
            qAbs(actual.blue() - colour.blue()) + qAbs(actual.alpha() - colour.alpha());
        // The failure message names the code, the point and the colour actually found, in
        // #AARRGGBB form.
        QVERIFY2(distance <= 40, qPrintable(QStringLiteral("%1 at %2,%3 is %4")
                                                .arg(code)
                                                .arg(point.x())
                                                .arg(point.y())
                                                .arg(actual.name(QColor::HexArgb))));
    }

    void usStarsAreDrawn()
    {
        // The stars of the canton are drawn through markers: the canton holds white too.
        const QImage image(QStringLiteral(":/resources/icons/flags/us@2x.png"));
        int white = 0;
        // The scan covers the 25x24 top-left corner of the 64x48 picture and counts pixels whose
        // HSL lightness is above 200 on the 0-255 scale. More than 15 such pixels must be found.
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 25; ++x)
                white += image.pixelColor(x, y).lightness() > 200 ? 1 : 0;
        QVERIFY2(white > 15, qPrintable(QString::number(white)));
    }
};

// QTEST_MAIN builds the application object and runs every private slot in order.
QTEST_MAIN(TestUiUtils)
#include "tst_UiUtils.moc"
