// The pictures the looks name are in the resources: the interface icons in every mode and
// both scales, the brand pictures, the tray and classic logos, and the licences of the
// picture sets beside them.
#include <QFile>
#include <QImage>
#include <QTextStream>
#include <QtTest>

namespace {

// The two mode folders of the modern look and the neutral folder without a mode.
const QStringList modeFolders = {QString(), QStringLiteral("lightmode/"),
                                 QStringLiteral("darkmode/")};

struct IconLine
{
    QString name;
    int size = 0;
};

QList<IconLine> iconList()
{
    QList<IconLine> icons;
    QFile file(QStringLiteral(VARNEL_SOURCE_DIR "/resources/icons/n/icons.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return icons;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().section(QLatin1Char('#'), 0, 0).simplified();
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() == 3)
            icons.append({fields.at(0), fields.at(2).toInt()});
    }
    return icons;
}

// The share of pixels that are not transparent, and their mean lightness.
void coverage(const QImage &image, double *covered, double *lightness)
{
    int count = 0;
    double light = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.alpha() > 128) {
                ++count;
                light += colour.lightness();
            }
        }
    *covered = double(count) / (image.width() * image.height());
    *lightness = count ? light / count : 0;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Nothing else of the library is used here: name the resources so that it is linked.
        Q_INIT_RESOURCE(pictures);
    }

    void namedPicturesExist_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        // Brand pictures the modern look resolves by name, in every mode folder.
        const QList<QPair<QString, QSize>> brand = {
            {QStringLiteral("horizontal-logo"), QSize(480, 120)},
            {QStringLiteral("menu-horizontal-logo"), QSize(200, 40)},
            {QStringLiteral("background"), QSize(540, 812)},
            {QStringLiteral("welcome"), QSize(320, 240)},
            {QStringLiteral("threat-logo"), QSize(96, 96)},
            {QStringLiteral("threat-background"), QSize(360, 160)},
            {QStringLiteral("login"), QSize(320, 240)},
            {QStringLiteral("about"), QSize(240, 240)}};
        for (const QString &folder : modeFolders)
            for (const auto &picture : brand) {
                const QString base =
                    QStringLiteral(":/resources/icons/n/%1%2").arg(folder, picture.first);
                QTest::newRow(qPrintable(base)) << base + QLatin1String(".png") << picture.second;
                QTest::newRow(qPrintable(base + QLatin1String("@2x")))
                    << base + QLatin1String("@2x.png") << picture.second * 2;
            }
        QTest::newRow("connect button icon")
            << ":/resources/icons/n/darkmode/power-vpn.png" << QSize(48, 48);
        QTest::newRow("empty image") << ":/resources/icons/n/empty.png" << QSize(1, 1);
        QTest::newRow("classic logo") << ":/resources/icons/vpn.png" << QSize(400, 50);
        QTest::newRow("tray icon") << ":/resources/icons/app/app.png" << QSize(256, 256);
    }

    void namedPicturesExist()
    {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        const QImage image(resource);
        QVERIFY2(!image.isNull(), qPrintable(resource));
        QCOMPARE(image.size(), size);
    }

    void iconsInEveryModeAndScale_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        const QList<IconLine> icons = iconList();
        QVERIFY(icons.size() >= 30);
        for (const IconLine &icon : icons)
            QTest::newRow(qPrintable(icon.name)) << icon.name << icon.size;
    }

    void iconsInEveryModeAndScale()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        for (const QString &folder : modeFolders)
            for (int scale = 1; scale <= 2; ++scale) {
                const QString resource =
                    QStringLiteral(":/resources/icons/n/%1%2%3.png")
                        .arg(folder, name, scale == 2 ? QStringLiteral("@2x") : QString());
                const QImage image(resource);
                QVERIFY2(!image.isNull(), qPrintable(resource));
                QCOMPARE(image.size(), QSize(size, size) * scale);
                // A drawn icon: some of it covered, most of it clear, in the mode's ink
                // (dark on the light mode's backgrounds, light on the dark mode's).
                double covered = 0;
                double lightness = 0;
                coverage(image, &covered, &lightness);
                QVERIFY2(covered > 0.03 && covered < 0.7,
                         qPrintable(QStringLiteral("%1 %2").arg(resource).arg(covered)));
                if (folder == QLatin1String("lightmode/"))
                    QVERIFY2(lightness < 80, qPrintable(resource));
                else
                    QVERIFY2(lightness > 200, qPrintable(resource));
            }
    }

    void licencesBesideThePictures_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("text");
        QTest::newRow("flags") << ":/resources/icons/flags/LICENSE.flag-icons"
                               << "The MIT License";
        QTest::newRow("icons") << ":/resources/icons/n/LICENSE.tabler-icons"
                               << "MIT License";
        QTest::newRow("font") << ":/resources/fonts/LICENSE.inter"
                              << "Open Font License";
    }

    void licencesBesideThePictures()
    {
        QFETCH(QString, resource);
        QFETCH(QString, text);
        QFile file(resource);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(resource));
        QVERIFY(QString::fromUtf8(file.readAll()).contains(text, Qt::CaseInsensitive));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_Pictures.moc"
