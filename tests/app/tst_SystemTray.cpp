// The tray icon on a real X display (Xvfb, see tst_SystemTray.cmake): first without any
// tray host, then with trayer as the tray host, where the icon must really be embedded and
// its menu, icon, tool tip and notifications follow the connection state.
#include "app/SystemTray.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QtTest>

namespace {
// The text of the notification balloon on screen, or empty when none is shown. The
// balloon is closed, so that the next notification is a new one.
QString takeBalloonText()
{
    // Processing events first lets a balloon requested by showMessage appear before the search.
    QApplication::processEvents();
    const QList<QWidget *> widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        // The balloon is found by its class name, and only a visible one counts.
        if (qstrcmp(widget->metaObject()->className(), "QBalloonTip") != 0 || !widget->isVisible())
            continue;
        // Non-empty labels are joined with '|', so callers match the expected text with contains.
        QStringList texts;
        const QList<QLabel *> labels = widget->findChildren<QLabel *>();
        for (const QLabel *label : labels) {
            if (!label->text().isEmpty())
                texts.append(label->text());
        }
        // Delivering deferred deletes at once lets a widget closed for deletion go away before the
        // next search, so a later call cannot find the same balloon.
        widget->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return texts.join(QLatin1Char('|'));
    }
    return QString();
}

// The icon a state should leave: for Flashing, the shown colour changes with time, so it is not
// compared.
enum class Icon
{
    Grey,
    Colored,
    Flashing
};
} // namespace

// Registered so that Icon can be a QTest data column.
Q_DECLARE_METATYPE(Icon)

class TestSystemTray : public QObject
{
    Q_OBJECT

private slots:
    // Everything below needs a real X display, not the offscreen platform.
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    // A desktop without a tray: nothing is created and every operation does nothing.
    void withoutTray()
    {
        // This slot must run before trayHostStarts. Test slots run in declaration order, and the
        // tray host keeps running for every later slot.
        QVERIFY2(!QSystemTrayIcon::isSystemTrayAvailable(), "the bare display has no tray");
        SystemTray tray;
        QVERIFY(!tray.exists());
        QVERIFY(!tray.menu());
        QVERIFY(!tray.connectDisconnectAction());
        tray.retranslateUi();
        tray.updateSystemTrayMenuItem(ConnectionState::Connecting);
        QVERIFY(!tray.isFlashing());
        // Without a tray, reportConnectionState still returns true for both state changes.
        QVERIFY(tray.reportConnectionState(ConnectionState::Disconnected, QString(), true));
        QVERIFY(tray.reportConnectionState(ConnectionState::Connected, QString(), true));
        tray.setAllActionVisible(true);
        tray.setToolTip(QStringLiteral("x"));
        tray.showMessage(QString(), QStringLiteral("x"));
        tray.setEnabled(true);
        // Enabling has no effect without a tray: isEnabled stays false.
        QVERIFY(!tray.isEnabled());
        tray.setQuitMode();
        // No menu or other top-level widget is created.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        QVERIFY(takeBalloonText().isEmpty());
    }

    void trayHostStarts()
    {
        // trayer is a member so it keeps running after this slot. cleanupTestCase stops it.
        m_trayer.setProgram(QStringLiteral("trayer"));
        m_trayer.setArguments({QStringLiteral("--edge"), QStringLiteral("top"),
                               QStringLiteral("--align"), QStringLiteral("right"),
                               QStringLiteral("--widthtype"), QStringLiteral("request"),
                               QStringLiteral("--height"), QStringLiteral("32"),
                               QStringLiteral("--SetDockType"), QStringLiteral("true")});
        m_trayer.start();
        QVERIFY2(m_trayer.waitForStarted(), "trayer (package trayer) runs");
        // The tray only becomes available once trayer has claimed it, so availability is polled
        // for up to 10 s.
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
    }

    void iconIsEmbedded()
    {
        SystemTray tray;
        QVERIFY(tray.exists());
        QVERIFY(tray.trayIcon()->isVisible());
        // A geometry with width above zero shows the icon was really embedded by the host, not
        // just created.
        QTRY_VERIFY_WITH_TIMEOUT(tray.trayIcon()->geometry().width() > 0, 5000);
        QVERIFY(!tray.coloredIconShown());
        QVERIFY(!tray.isFlashing());

        // The menu order is fixed: connect/disconnect, settings, a separator, quit.
        const QList<QAction *> actions = tray.menu()->actions();
        QCOMPARE(actions.size(), 4);
        QCOMPARE(actions.at(0), tray.connectDisconnectAction());
        QCOMPARE(actions.at(1), tray.settingsAction());
        QVERIFY(actions.at(2)->isSeparator());
        QCOMPARE(actions.at(3), tray.exitAction());
        QCOMPARE(tray.settingsAction()->text(), QStringLiteral("Settings"));
        QCOMPARE(tray.exitAction()->text(), QStringLiteral("Quit"));
        QCOMPARE(tray.trayIcon()->contextMenu(), tray.menu());
    }

    // Only Disconnected offers "Connect", and only Disconnecting disables the entry. Connecting,
    // Disconnecting and Reconnecting flash.
    void menuFollowsState_data()
    {
        QTest::addColumn<ConnectionState::Id>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<Icon>("icon");
        QTest::newRow("disconnected")
            << ConnectionState::Disconnected << "Connect" << true << Icon::Grey;
        // Every state but Disconnected can be left; a running disconnection shows itself.
        QTest::newRow("preparing")
            << ConnectionState::Preparing << "Disconnect" << true << Icon::Grey;
        QTest::newRow("connecting")
            << ConnectionState::Connecting << "Disconnect" << true << Icon::Flashing;
        QTest::newRow("connected")
            << ConnectionState::Connected << "Disconnect" << true << Icon::Colored;
        QTest::newRow("disconnecting")
            << ConnectionState::Disconnecting << "Disconnecting..." << false << Icon::Flashing;
        QTest::newRow("reconnecting")
            << ConnectionState::Reconnecting << "Disconnect" << true << Icon::Flashing;
        QTest::newRow("error") << ConnectionState::Error << "Disconnect" << true << Icon::Grey;
        QTest::newRow("unknown") << ConnectionState::Unknown << "Disconnect" << true << Icon::Grey;
    }

    void menuFollowsState()
    {
        QFETCH(ConnectionState::Id, state);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(Icon, icon);
        SystemTray tray;
        QVERIFY(tray.exists());
        // Start from the opposite icon, so that a state that leaves it alone shows up.
        tray.updateSystemTrayMenuItem(icon == Icon::Grey ? ConnectionState::Connected
                                                         : ConnectionState::Disconnected);
        tray.updateSystemTrayMenuItem(state);
        QCOMPARE(tray.connectDisconnectAction()->text(), text);
        QCOMPARE(tray.connectDisconnectAction()->isEnabled(), enabled);
        QCOMPARE(tray.isFlashing(), icon == Icon::Flashing);
        // While flashing, the colored flag depends on timing, so it is not compared.
        if (icon != Icon::Flashing)
            QCOMPARE(tray.coloredIconShown(), icon == Icon::Colored);
        // Whatever the state, some icon is always set.
        QCOMPARE(tray.trayIcon()->icon().isNull(), false);
    }

    // The flash switches about once a second. The first switch must take at least 900 ms, then the
    // icon must switch back.
    void flashingAlternatesEverySecond()
    {
        SystemTray tray;
        tray.updateSystemTrayMenuItem(ConnectionState::Connecting);
        QVERIFY(tray.isFlashing());
        QVERIFY(!tray.coloredIconShown());
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(tray.coloredIconShown(), 3000);
        QVERIFY2(clock.elapsed() >= 900, "the first change comes after about a second");
        QTRY_VERIFY_WITH_TIMEOUT(!tray.coloredIconShown(), 3000);
        // A new flashing state keeps the timer running; a settled state stops it.
        tray.updateSystemTrayMenuItem(ConnectionState::Reconnecting);
        // Moving from one flashing state to another keeps flashing. Connected stops it and leaves
        // the colored icon.
        QVERIFY(tray.isFlashing());
        tray.updateSystemTrayMenuItem(ConnectionState::Connected);
        QVERIFY(!tray.isFlashing());
        QVERIFY(tray.coloredIconShown());
    }

    // The first report after start sets the tool tip without a notification; later changes
    // notify for Disconnected and Connected only, and only when notifications are allowed.
    void stateReports()
    {
        // place is the location passed with the state. changed is the expected return value.
        // toolTip must match exactly. balloon is a substring to find, or empty when no
        // notification may appear.
        struct Step
        {
            ConnectionState::Id state;
            QString place;
            bool notify;
            bool changed;
            QString toolTip;
            QString balloon;
        };
        // Trace: step 0 sets "Disconnected" silently and returns true. Step 1 repeats the state
        // and returns false. The transitional states and Error clear the tool tip. Connected with
        // a place shows "Connected: Germany, Berlin", and with an empty place just "Connected".
        // The last step, with notify false, sets the tool tip without a balloon.
        const QList<Step> steps{
            {ConnectionState::Disconnected, QString(), true, true, "Disconnected", ""},
            {ConnectionState::Disconnected, QString(), true, false, "Disconnected", ""},
            {ConnectionState::Preparing, QString(), true, true, "", ""},
            {ConnectionState::Connecting, QString(), true, true, "", ""},
            {ConnectionState::Connected, "Germany, Berlin", true, true,
             "Connected: Germany, Berlin", "Connected: Germany, Berlin"},
            {ConnectionState::Disconnecting, QString(), true, true, "", ""},
            {ConnectionState::Disconnected, QString(), true, true, "Disconnected", "Disconnected"},
            {ConnectionState::Connected, QString(), true, true, "Connected", "Connected"},
            {ConnectionState::Error, QString(), true, true, "", ""},
            {ConnectionState::Disconnected, QString(), false, true, "Disconnected", ""},
        };
        SystemTray tray;
        QVERIFY(tray.exists());
        // No balloon is showing before the first step, so the first step's check starts clean.
        QVERIFY(takeBalloonText().isEmpty());
        for (int i = 0; i < steps.size(); ++i) {
            const Step &step = steps.at(i);
            // The step index labels each failure message.
            const QByteArray where = QByteArray("step ") + QByteArray::number(i);
            QVERIFY2(tray.reportConnectionState(step.state, step.place, step.notify) ==
                         step.changed,
                     where.constData());
            QVERIFY2(tray.trayIcon()->toolTip() == step.toolTip, where.constData());
            const QString balloon = takeBalloonText();
            QVERIFY2(step.balloon.isEmpty() ? balloon.isEmpty() : balloon.contains(step.balloon),
                     (where + ": " + balloon.toUtf8()).constData());
        }
    }

    void actionsAndActivation()
    {
        SystemTray tray;
        // Each menu action emits its own signal once. Of the activation reasons, only Trigger
        // emits triggeredClicked; DoubleClick and Context emit nothing and do not open the menu.
        QSignalSpy connectSpy(&tray, &SystemTray::connectDisconnectActionClicked);
        QSignalSpy settingsSpy(&tray, &SystemTray::settingsActionClicked);
        QSignalSpy exitSpy(&tray, &SystemTray::exitActionClicked);
        QSignalSpy triggeredSpy(&tray, &SystemTray::triggeredClicked);
        tray.connectDisconnectAction()->trigger();
        tray.settingsAction()->trigger();
        tray.exitAction()->trigger();
        QCOMPARE(connectSpy.count(), 1);
        QCOMPARE(settingsSpy.count(), 1);
        QCOMPARE(exitSpy.count(), 1);

        emit tray.trayIcon()->activated(QSystemTrayIcon::Trigger);
        QCOMPARE(triggeredSpy.count(), 1);
        emit tray.trayIcon()->activated(QSystemTrayIcon::DoubleClick);
        emit tray.trayIcon()->activated(QSystemTrayIcon::Context);
        QCOMPARE(triggeredSpy.count(), 1);
        QVERIFY(!tray.menu()->isVisible());

        // A disabled tray ignores Trigger; enabling it restores isEnabled.
        tray.setEnabled(false);
        QVERIFY(!tray.isEnabled());
        emit tray.trayIcon()->activated(QSystemTrayIcon::Trigger);
        QCOMPARE(triggeredSpy.count(), 1);
        tray.setEnabled(true);
        QVERIFY(tray.isEnabled());
    }

    void visibilityAndQuitMode()
    {
        SystemTray tray;
        // Hiding all actions leaves only quit visible; the check covers every action, the
        // separator included.
        tray.setAllActionVisible(false);
        const QList<QAction *> actions = tray.menu()->actions();
        for (QAction *action : actions)
            QCOMPARE(action->isVisible(), action == tray.exitAction());
        tray.setAllActionVisible(true);
        for (QAction *action : actions)
            QVERIFY(action->isVisible());

        // Quit mode shrinks the menu to the quit action alone.
        tray.setQuitMode();
        QCOMPARE(tray.menu()->actions(), QList<QAction *>{tray.exitAction()});
    }

    // The rows expect alpha cut to a third: 255 gives 85 and 128 gives 42. A fully transparent
    // pixel stays 0, so its gray value is not checked.
    void grayscalePixmap_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("gray");
        QTest::addColumn<int>("alpha");
        QTest::newRow("red") << QColor(255, 0, 0, 255) << 87 << 85;
        QTest::newRow("green") << QColor(0, 255, 0, 255) << 127 << 85;
        QTest::newRow("blue") << QColor(0, 0, 255, 255) << 39 << 85;
        QTest::newRow("white") << QColor(255, 255, 255, 255) << 255 << 85;
        QTest::newRow("half transparent") << QColor(100, 150, 200, 128) << 140 << 42;
        QTest::newRow("transparent") << QColor(0, 0, 0, 0) << 0 << 0;
    }

    void grayscalePixmap()
    {
        QFETCH(QColor, color);
        QFETCH(int, gray);
        QFETCH(int, alpha);
        // A uniform 3 by 2 image; the pixel read at (2, 1) is its last one.
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(color);
        // The result is converted to plain ARGB32 so the channels can be read unpremultiplied.
        const QImage result = SystemTray::grayscalePixmap(QPixmap::fromImage(image))
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(result.size(), image.size());
        const QRgb pixel = result.pixel(2, 1);
        QCOMPARE(qAlpha(pixel), alpha);
        if (alpha == 0)
            return;
        // A pixmap stores premultiplied colours: a faint pixel keeps about alpha levels.
        const int tolerance = 255 / alpha + 1;
        // The pixel must be gray: red near the expected value, and red, green and blue exactly
        // equal.
        QVERIFY2(qAbs(qRed(pixel) - gray) <= tolerance && qRed(pixel) == qGreen(pixel) &&
                     qGreen(pixel) == qBlue(pixel),
                 qPrintable(QColor(pixel).name()));
    }

    // trayer gets up to 5 s to end after the terminate request.
    void cleanupTestCase()
    {
        if (m_trayer.state() != QProcess::NotRunning) {
            m_trayer.terminate();
            m_trayer.waitForFinished(5000);
        }
    }

private:
    // The tray host process, started in trayHostStarts and kept for the test object's whole life.
    QProcess m_trayer;
};

// The full test main gives the QApplication that QMenu, QLabel and the balloon widgets need.
QTEST_MAIN(TestSystemTray)
#include "tst_SystemTray.moc"
