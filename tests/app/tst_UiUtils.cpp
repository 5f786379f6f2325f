// Flag picture sources and the flag resources themselves.
#include "app/base/UiUtils.h"

#include <QImage>
#include <QLocale>
#include <QtTest>

class TestUiUtils : public QObject
{
    Q_OBJECT

private slots:
    // Lower-case, upper-case and mixed-case codes all map to the same lower-case file name. An
    // empty code and codes starting with '*' map to the unknown flag.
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
        // The instance is shared, so every row checks the same object, and its object name is
        // fixed.
        UiUtils *utils = UiUtils::instance();
        QCOMPARE(utils->objectName(), QStringLiteral("UiUtils"));
        QCOMPARE(utils->countryFlagSource(code), source);
    }

    void unknownCodeWarnsEveryTime_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("no such code") << "zz";
        QTest::newRow("path") << "../flags/de";
        QTest::newRow("separator") << "de/../us";
        QTest::newRow("long text") << QString(300, QLatin1Char('a'));
    }

    // Each call with an unknown code has to log its warning again. The result is not cached
    // silently after the first miss.
    void unknownCodeWarnsEveryTime()
    {
        QFETCH(QString, code);
        const QString warning =
            QStringLiteral("UiUtils: Resource for country code '%1' does not exist").arg(code);
        // ignoreMessage takes effect for one message only, so it is set again before each of the
        // two calls. If the second call stayed silent, the test would fail because an expected
        // message never appeared.
        for (int i = 0; i < 2; ++i) {
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
            QCOMPARE(UiUtils::instance()->countryFlagSource(code), UiUtils::unknownFlagSource());
        }
    }

    // Each key that a locale can yield must have a flag resource, so no real country ever falls
    // back to the unknown picture.
    void everyCountryOfTheTableHasAFlag()
    {
        // The country table is keyed by the last part of every Qt locale name.
        QSet<QString> keys;
        const auto locales =
            QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry);
        for (const QLocale &locale : locales)
            keys.insert(locale.name().split(QLatin1Char('_')).last().toLower());
        // Guards against the locale list coming back nearly empty, which would make the loop below
        // check almost nothing.
        QVERIFY(keys.size() > 200);
        for (const QString &key : keys) {
            const QString resource = QStringLiteral(":/resources/icons/flags/%1.png").arg(key);
            QVERIFY2(QFile::exists(resource), qPrintable(key));
        }
    }

    // Each PNG in the flag folder must load as an image of exactly 36 by 24 pixels. The fallback
    // picture must be among them.
    void everyFlagIsAPicture()
    {
        QDir flags(QStringLiteral(":/resources/icons/flags"));
        const QStringList files = flags.entryList({QStringLiteral("*.png")});
        QVERIFY(files.contains(QStringLiteral("unknown.png")));
        for (const QString &file : files) {
            QImage image(flags.filePath(file));
            QVERIFY2(!image.isNull(), qPrintable(file));
            QCOMPARE(image.size(), QSize(36, 24));
        }
    }
};

QTEST_MAIN(TestUiUtils)
#include "tst_UiUtils.moc"
