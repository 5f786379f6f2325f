// Text from the server feed reaches the interface as plain text: the real server list rows
// of both looks, given a city and a server name full of markup and a picture pointing at a
// local web server of the test, show the text exactly as it came and fetch nothing.
#include "interface/models/ServerListModel.h"
#include "interface/theme/ClassicTheme.h"
#include "interface/theme/ModernTheme.h"
#include "servers/Server.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {
// A web server on loopback that records the path of every request it gets and answers
// with a picture.
class RequestRecorder : public QObject
{
public:
    // Each new connection gets a handler that reads complete request lines. On a GET line it
    // records the path, which is the second space-separated word, then answers with the one-pixel
    // PNG and closes. For example, "GET /x.png HTTP/1.1" records "/x.png". Sockets delete
    // themselves once disconnected.
    explicit RequestRecorder(QObject *parent = nullptr) : QObject(parent)
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting connections, so all of them
            // are taken.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    // Only complete lines are read, and header lines other than the GET line are
                    // ignored.
                    while (socket->canReadLine()) {
                        const QByteArray line = socket->readLine().trimmed();
                        if (line.startsWith("GET ")) {
                            m_requests.append(QString::fromLatin1(line.split(' ').value(1)));
                            socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n"
                                          "Connection: close\r\nContent-Length: " +
                                          QByteArray::number(picture().size()) + "\r\n\r\n" +
                                          picture());
                            socket->disconnectFromHost();
                        }
                    }
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    // No port is given, so the server picks a free one on loopback.
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    QString url(const QString &path) const
    {
        return QString("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    QStringList requests() const { return m_requests; }
    // A picture of one pixel.
    static QByteArray picture()
    {
        // The PNG is encoded again on each call, and the answer calls this twice: once for the
        // length and once for the body.
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return png;
    }
    void clear() { m_requests.clear(); }

private:
    QTcpServer m_server;
    QStringList m_requests;
};

// Every text item below the item, itself included.
void collectTexts(QQuickItem *item, QList<QQuickItem *> &texts)
{
    // This matches by C++ class name. QQuickText is the class behind the QML Text type.
    if (item->inherits("QQuickText"))
        texts.append(item);
    for (QQuickItem *child : item->childItems())
        collectTexts(child, texts);
}
} // namespace

class TestOutsideText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void serverRows_data();
    void serverRows();

private:
    RequestRecorder m_web;
    // The probe counter makes each row's probe path unique, so a probe from an earlier row cannot
    // satisfy this row's wait.
    int m_probes = 0;
};

void TestOutsideText::initTestCase()
{
    // One server serves all rows.
    QVERIFY(m_web.listen());
}

void TestOutsideText::serverRows_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<QString>("city");
    // The %1 markers are filled with the recorder's URL in serverRows. The styled-picture city
    // writes its own image tag with single quotes.
    const QString picture = QString("<img src=\"%1\" width=\"200\" height=\"40\">");
    const QList<QPair<const char *, QString>> cities = {
        {"bold and picture", "<b>Bold</b> " + picture},
        {"styled picture", "<font color=red>Red</font><img src='%1'>"},
        {"entity and break", "Caf&eacute;<br>" + picture},
        {"link", "<a href=\"%1\">Link</a>" + picture},
    };
    // Each of the four cities is run for both looks, giving eight rows named like "modern, link".
    for (const bool classic : {false, true}) {
        for (const auto &city : cities)
            QTest::addRow("%s, %s", classic ? "classic" : "modern", city.first)
                << classic << city.second;
    }
}

void TestOutsideText::serverRows()
{
    QFETCH(bool, classic);
    QFETCH(QString, city);
    // Requests left over from earlier rows are dropped, so only this row's requests are checked.
    m_web.clear();
    // arg fills every %1, so the "link" city gets the URL in both its link and its picture.
    city = city.arg(m_web.url(QStringLiteral("/x.png")));
    const QString name =
        QStringLiteral("<img src=\"%1\">srv1.example").arg(m_web.url(QStringLiteral("/name.png")));

    QQmlEngine engine;
    QObject qmlApp;
    QScopedPointer<Theme> theme(classic ? static_cast<Theme *>(new ClassicTheme)
                                        : static_cast<Theme *>(new ModernTheme));
    ServerListModel model(QStringLiteral("ServerListModel"), ServerListModel::AllServers);
    model.createServerList({Server(QStringLiteral("10.1.0.1"), QStringLiteral("DE"), city, name,
                                   QStringLiteral("10.1.0.1"), 100, 10.0f, 1)},
                           true);
    model.expandAll();
    // The model rows are searched for a label equal to the raw city. If several match, the last
    // one wins.
    int row = -1;
    for (int i = 0; i < model.rowCount(); ++i) {
        if (model.attrBasicLabelText(i) == city)
            row = i;
    }
    QVERIFY2(row >= 0, "the model shows the city as it came");

    // The context is kept minimal: a bare QObject as qmlApp, and the theme under "theme" plus the
    // look's style name.
    QQmlContext *context = engine.rootContext();
    context->setContextProperty(QStringLiteral("qmlApp"), &qmlApp);
    context->setContextProperty(QStringLiteral("theme"), theme.data());
    context->setContextProperty(classic ? QStringLiteral("uiStyle") : QStringLiteral("nStyle"),
                                theme.data());
    context->setContextProperty(QStringLiteral("rowModel"), &model);
    context->setContextProperty(QStringLiteral("testRow"), row);

    // The row of the look, from the program's own resources, in a window.
    const QByteArray host =
        classic ? "import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                  "Window { width: 400; height: 120; visible: true\n"
                  "  ServerListRow { objectName: 'row'; width: parent.width\n"
                  "    listModel: rowModel; rowIndex: testRow\n"
                  "    serverId: rowModel.data(rowModel.index(testRow, 0), 256) } }\n"
                : "import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                  "Window { width: 540; height: 120; visible: true\n"
                  "  ServerListRow { objectName: 'row'; width: parent.width\n"
                  "    listModel: rowModel; modelRow: testRow } }\n";
    QQmlComponent component(&engine);
    // With this base URL, ServerListRow is resolved from the program's own qml/classic or
    // qml/modern resource folder, the folder of the component's URL.
    component.setData(host, QUrl(classic ? QStringLiteral("qrc:/qml/classic/RowHost.qml")
                                         : QStringLiteral("qrc:/qml/modern/RowHost.qml")));
    QScopedPointer<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(object.data());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The spy is created before update so the frame cannot be missed. A swapped frame means the
    // row has been rendered.
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    window->update();
    QVERIFY(frames.wait());

    // A request made after the row was drawn arrives; nothing the row asked for came before.
    const QString after = QString("/after-the-row-%1.png").arg(++m_probes);
    QQmlComponent probe(&engine);
    // The probe has an empty base URL because its source is already absolute.
    probe.setData(
        QString("import QtQuick 2.15\nImage { source: '%1' }").arg(m_web.url(after)).toUtf8(),
        QUrl());
    QScopedPointer<QObject> image(probe.create());
    QVERIFY2(image, qPrintable(probe.errorString()));
    // QTRY_VERIFY polls while processing events until the probe's request is recorded or the
    // default timeout runs out.
    QTRY_VERIFY(m_web.requests().contains(after));
    const QStringList requests = m_web.requests();
    // A failure message lists every recorded path.
    QVERIFY2(!requests.contains(QStringLiteral("/x.png")), qPrintable(requests.join(", ")));
    QVERIFY2(!requests.contains(QStringLiteral("/name.png")), qPrintable(requests.join(", ")));

    // The texts show the raw string: as wide as the string itself in their font.
    auto *rowItem = window->findChild<QQuickItem *>(QStringLiteral("row"));
    QVERIFY(rowItem);
    QList<QQuickItem *> texts;
    collectTexts(rowItem, texts);
    int shown = 0;
    for (QQuickItem *text : qAsConst(texts)) {
        // Only visible texts showing the raw city are measured, and exactly one must exist.
        if (text->property("text").toString() != city || !text->isVisible())
            continue;
        ++shown;
        const QFontMetricsF metrics(text->property("font").value<QFont>());
        // Rendered as markup, tags such as "<b>" would disappear and the pictures would take up
        // room. The width would then differ from the raw string's advance by more than the 2 px
        // allowed.
        QVERIFY2(qAbs(text->implicitWidth() - metrics.horizontalAdvance(city)) < 2.0,
                 qPrintable(QString("drawn %1 px wide, the raw text is %2 px")
                                .arg(text->implicitWidth())
                                .arg(metrics.horizontalAdvance(city))));
        // A "<br>" taken as markup would break the text into two lines.
        QCOMPARE(text->property("lineCount").toInt(), 1);
    }
    QCOMPARE(shown, 1);
}

// QTEST_MAIN creates the application object and runs every private slot of the test class in turn.
QTEST_MAIN(TestOutsideText)
#include "tst_OutsideText.moc"
