// The "Name: message" log lines written through Log are exactly the ones written by hand.
#include "LogCapture.h"
#include "base/Log.h"

#include <QtTest>

// Each Log call is followed by the hand-written Qt call it should equal. The capture holds both
// lines of every pair, so comparing neighbours checks the format.
class TestLog : public QObject
{
    Q_OBJECT

private slots:
    void sameLinesAsWrittenByHand()
    {
        QObject object;
        object.setObjectName(QStringLiteral("Sample"));
        const QString quoted = QStringLiteral("a \"quoted\" text");
        LogCapture capture(false);
        // noquote and nospace mean the quoted text keeps its own quotes and no separators are
        // added. The trailing blank survives, as the expected info line shows.
        Log::info(&object) << "Connected to port " << 61973 << ", " << quoted << " ";
        qInfo().noquote().nospace()
            << object.objectName() << ": Connected to port " << 61973 << ", " << quoted << " ";
        Log::warning(&object) << quoted;
        qWarning().noquote().nospace() << object.objectName() << ": " << quoted;
        Log::critical(QStringLiteral("Utils")) << "Data is empty";
        qCritical().noquote().nospace() << "Utils: Data is empty";
        // A Log call with a name and no streamed text still writes a line: "Server: ".
        Log::info(QStringLiteral("Server"));
        qInfo().noquote().nospace() << "Server: ";

        const QStringList infos = capture.infos();
        // Four info lines: the two port lines and the two "Server" lines.
        QCOMPARE(infos.size(), 4);
        QCOMPARE(infos.at(0), infos.at(1));
        QCOMPARE(infos.at(0),
                 QStringLiteral("Sample: Connected to port 61973, a \"quoted\" text "));
        QCOMPARE(infos.at(2), infos.at(3));
        const QStringList warnings = capture.warnings();
        QCOMPARE(warnings.size(), 2);
        QCOMPARE(warnings.at(0), warnings.at(1));
        const QStringList criticals = capture.criticals();
        QCOMPARE(criticals.size(), 2);
        QCOMPARE(criticals.at(0), criticals.at(1));
    }
};

QTEST_GUILESS_MAIN(TestLog)
#include "tst_Log.moc"
