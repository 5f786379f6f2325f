// The page list of the screenshot renderer: good lines become pages, every malformed line
// is refused (and reported) without stopping the others.
#include "ScreenshotRenderer.h"

#include <QTemporaryDir>
#include <QtTest>

// Drives ScreenshotRenderer's static readPages and windowSize from Qt Test slots. Each pageLines
// row writes a temporary list in which the row's line sits after a comment, a blank line and a
// good first line, and before a good last line. A refused line must therefore still leave first
// and last as pages. readPages reports failure through its bool out-parameter and a warning, and
// the slots announce that warning with ignoreMessage before the call. Further slots check an
// unreadable list, the two window sizes and the list kept in the source tree.
class TestScreenshotRenderer : public QObject
{
    Q_OBJECT

private slots:
    // Columns hold the line under test, whether it becomes a page, the expected widths × modes
    // count and the expected contentHeight. The "login" row lists two widths and two modes, so it
    // gives 2 × 2 = 4 variants. An optional fifth field is content or window, and any other word
    // there is refused.
    void pageLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("variants");
        QTest::addColumn<bool>("contentHeight");
        QTest::newRow("all variants")
            << "login qrc:/qml/Login.qml slim,wide light,dark" << true << 4 << false;
        QTest::newRow("one variant") << "menu qrc:/qml/Menu.qml wide dark" << true << 1 << false;
        QTest::newRow("content height")
            << "sheet qrc:/x/Sheet.qml slim light content" << true << 1 << true;
        QTest::newRow("window height")
            << "p file:///tmp/P.qml slim light window" << true << 1 << false;
        QTest::newRow("extra spaces") << "  p   qrc:/P.qml   slim   dark  " << true << 1 << false;
        QTest::newRow("too few fields") << "p qrc:/P.qml slim" << false << 0 << false;
        QTest::newRow("too many fields")
            << "p qrc:/P.qml slim light content more" << false << 0 << false;
        QTest::newRow("unknown width") << "p qrc:/P.qml narrow light" << false << 0 << false;
        QTest::newRow("unknown mode") << "p qrc:/P.qml slim sepia" << false << 0 << false;
        QTest::newRow("empty width") << "p qrc:/P.qml slim, light" << false << 0 << false;
        QTest::newRow("unknown height") << "p qrc:/P.qml slim light tall" << false << 0 << false;
        QTest::newRow("name with a path") << "../p qrc:/P.qml slim light" << false << 0 << false;
        QTest::newRow("bad source") << "p http://[::1 slim light" << false << 0 << false;
    }

    void pageLines()
    {
        QFETCH(QString, line);
        QFETCH(bool, valid);
        QFETCH(int, variants);
        QFETCH(bool, contentHeight);
        // QTemporaryDir deletes the directory and the written list when the slot returns, so rows
        // never see each other's files.
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("pages.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The comment and the blank line must be skipped silently: they neither become pages nor
        // raise the warning.
        file.write("# a comment\n\nfirst qrc:/First.qml slim light\n");
        file.write(line.toUtf8() + "\nlast qrc:/Last.qml wide dark\n");
        file.close();

        // The expected warning must be registered before readPages runs; an unannounced warning,
        // or an announced one that never comes, fails the row.
        if (!valid)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("Can't read the page line")));
        bool ok = false;
        const auto pages = ScreenshotRenderer::readPages(file.fileName(), &ok);
        QCOMPARE(ok, valid);
        // A good row yields first, the row's page and last (3 pages); a refused row yields 2,
        // proving the bad line did not stop reading.
        QCOMPARE(pages.size(), valid ? 3 : 2);
        QCOMPARE(pages.first().name, QStringLiteral("first"));
        QCOMPARE(pages.last().name, QStringLiteral("last"));
        if (valid) {
            const auto &page = pages.at(1);
            // Only the middle page is the row's own; its variant count is the product of its width
            // and mode lists.
            QCOMPARE(page.widths.size() * page.modes.size(), variants);
            QCOMPARE(page.contentHeight, contentHeight);
        }
    }

    void missingList()
    {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("Can't read the page list")));
        // ok starts true so that the comparison below proves readPages actively set it to false.
        bool ok = true;
        QVERIFY(
            ScreenshotRenderer::readPages(QStringLiteral("/nonexistent/pages.txt"), &ok).isEmpty());
        QVERIFY(!ok);
    }

    void windowSizes()
    {
        // Both widths share the 812 height and differ only in width.
        QCOMPARE(ScreenshotRenderer::windowSize(QStringLiteral("slim")), QSize(540, 812));
        QCOMPARE(ScreenshotRenderer::windowSize(QStringLiteral("wide")), QSize(1440, 812));
    }

    void theShippedListReads()
    {
        bool ok = false;
        const auto pages = ScreenshotRenderer::readPages(
            QStringLiteral(VARNEL_SOURCE_DIR "/tools/screenshots/pages.txt"), &ok);
        QVERIFY(ok);
        QVERIFY(!pages.isEmpty());
    }
};

QTEST_MAIN(TestScreenshotRenderer)
#include "tst_ScreenshotRenderer.moc"
