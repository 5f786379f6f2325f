// The whole program through its window, as a person uses it: the real program with
// vpn-service in the demo network (tools/demo), on a virtual display, driven through its
// accessibility tree (window_driver.py, AT-SPI) and the mouse and keyboard. A screenshot of
// every step goes to build/screenshots/e2e/. What the window shows is checked against the
// network: the public address is what the backend behind the tunnel saw, the kill switch
// is checked by what reaches the router while the tunnel program is killed.
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>
#include <csignal>
#include <memory>

namespace {
// Paths come from build-time macros, so the test finds the demo scripts and the built program
// wherever the tree was configured.
const QString demoDir = QStringLiteral(VARNEL_SOURCE_DIR "/tools/demo");
const QString buildDir = QStringLiteral(VARNEL_BINARY_DIR);
const QString shotDir = QStringLiteral(VARNEL_BINARY_DIR "/screenshots/e2e");
// The demo network creates these two namespace names: the client, where the program runs, and the
// router, where leaks are counted.
const QString clientNs = QStringLiteral("vdemo-cli");
const QString routerNs = QStringLiteral("vdemo-net");

// The accessible names of the modern look that a person reads or uses.
const QString protectedText = QStringLiteral("^Your connection is secure$");
// Both texts are anchored regular expressions, so a longer label that merely contains the phrase
// never satisfies a wait.
const QString unprotectedText = QStringLiteral("^You are not protected$");

// The English names of the demo's countries, as the window says them after an address.
QString countryName(const QString &isoCode)
{
    // An ISO code missing from the map yields an empty name, and the address pattern built from it
    // then ends in a bare space before "$".
    static const QMap<QString, QString> names{
        {QStringLiteral("DE"), QStringLiteral("Germany")},
        {QStringLiteral("NL"), QStringLiteral("Netherlands")},
        {QStringLiteral("GB"), QStringLiteral("United Kingdom")},
        {QStringLiteral("FR"), QStringLiteral("France")},
        {QStringLiteral("US"), QStringLiteral("United States")},
        {QStringLiteral("JP"), QStringLiteral("Japan")},
        {QStringLiteral("PL"), QStringLiteral("Poland")}};
    return names.value(isoCode);
}

// The accessible name of the current public address: the address, then its country.
QString publicAddress(const QString &ip, const QString &isoCode)
{
    return QStringLiteral("\\b%1 %2$")
        .arg(QRegularExpression::escape(ip), QRegularExpression::escape(countryName(isoCode)));
}

// Runs a program to its end; its exit code, or -1 when it did not end in time.
int run(const QString &program, const QStringList &arguments, QString *output = nullptr,
        int timeoutMs = 30000)
{
    QProcess process;
    // Merged channels put stderr into the returned output, which initTestCase shows when the demo
    // network fails to come up.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(timeoutMs);
    // Output is read even after a timeout, so the caller sees what the program printed before it
    // was killed.
    if (output)
        *output = QString::fromUtf8(process.readAll());
    if (!finished) {
        process.kill();
        process.waitForFinished(5000);
        return -1;
    }
    // A crash maps to -1 like a timeout, so a signal's exit code is never taken for 0.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

int runIn(const QString &ns, const QStringList &arguments, QString *output = nullptr,
          int timeoutMs = 30000)
{
    return run(QStringLiteral("ip"),
               QStringList{QStringLiteral("netns"), QStringLiteral("exec"), ns} + arguments, output,
               timeoutMs);
}

// Pids of the processes in the client namespace whose program name is one of names.
QList<qint64> clientProcesses(const QStringList &names)
{
    QString output;
    // `ip netns pids` prints one pid per line. A process that exits before its comm file is read
    // fails the open and is skipped.
    run(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("pids"), clientNs}, &output);
    QList<qint64> pids;
    for (const QString &pid : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // /proc/<pid>/comm holds the program name as the kernel truncates it to 15 characters, so
        // a name longer than that would never match.
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid.trimmed()));
        if (comm.open(QIODevice::ReadOnly) &&
            names.contains(QString::fromUtf8(comm.readAll()).trimmed()))
            pids << pid.trimmed().toLongLong();
    }
    return pids;
}
} // namespace

class TestWindowEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void loginWrongThenRight();
    void serverListSearchAndPick();
    void connectOverEachProtocol_data();
    void connectOverEachProtocol();
    void killSwitchHoldsWhileTunnelProgramIsKilled();
    void logOut();

private:
    // One request to the window driver; the answer's "value" (a failure ends the test).
    QJsonValue ask(const QJsonArray &request, int timeoutMs = 30000);
    // Success means the answer carried a value; any failure text from ask is handed back through
    // error.
    bool askOk(const QJsonArray &request, QString *error = nullptr, int timeoutMs = 30000);
    void screenshot(const QString &step);
    QStringList texts(const QString &pattern = QString());
    QString firstText(const QString &pattern);
    void openSettings(const QString &tab);
    void closeSettings();
    void connectAndWait();
    void disconnectAndWait();
    qint64 leakedPackets();
    QString startSession();
    // A key the demo network did not print yields an empty string.
    QString demoValue(const QString &key) const { return m_demo.value(key); }

    // KEY=VALUE lines printed by demo-network.sh up. The map is empty if the network never came
    // up, and cleanupTestCase then skips the down.
    QMap<QString, QString> m_demo;
    // One long-lived process whose stdin and stdout carry the newline-delimited JSON exchange with
    // window_driver.py for the whole test case.
    std::unique_ptr<QProcess> m_session;
    // Cleared at the start of every ask and set on each of its failures.
    QString m_lastError;
    // Numbers screenshots in two zero-padded digits, so the files sort in the order the steps ran.
    int m_shot = 0;
    // Set by serverListSearchAndPick and required by connectOverEachProtocol; Qt runs the slots in
    // declaration order, so the pick comes first.
    QString m_pickedServerIp;
    QString m_pickedServerCountry;
    // A failed step leaves the window somewhere the next steps do not expect.
    bool m_failed = false;
};

QJsonValue TestWindowEndToEnd::ask(const QJsonArray &request, int timeoutMs)
{
    // m_lastError is cleared so that a success does not carry the previous failure's text.
    m_lastError.clear();
    if (!m_session || m_session->state() != QProcess::Running) {
        m_lastError = QStringLiteral("the window session is not running");
        return QJsonValue::Undefined;
    }
    // A wait of the driver's own gets its time and a margin: an answer left unread would
    // be taken for the answer to the next request.
    const QString command = request.at(0).toString();
    // Example: ["wait", pattern, role, 90] raises the timeout to 90 000 + 30 000 = 120 000 ms, so
    // the test always outwaits the driver's own wait.
    if ((command == QLatin1String("wait") || command == QLatin1String("gone")) &&
        request.size() > 3)
        timeoutMs = qMax(timeoutMs, int(request.at(3).toDouble() * 1000) + 30000);
    // Compact JSON keeps the request on one line, because the driver reads requests line by line.
    const QByteArray line = QJsonDocument(request).toJson(QJsonDocument::Compact);
    m_session->write(line + '\n');
    QElapsedTimer timer;
    timer.start();
    QJsonObject answer;
    // Programs of the session's D-Bus (the accessibility registry) may print lines too.
    while (!answer.contains(QStringLiteral("ok"))) {
        while (!m_session->canReadLine()) {
            // The remaining time is recomputed on every pass, so stray lines cannot stretch the
            // total wait beyond timeoutMs.
            const qint64 left = timeoutMs - timer.elapsed();
            // The canReadLine check after a failed waitForReadyRead catches a line that arrived in
            // the same moment the wait gave up.
            if (left <= 0 ||
                (!m_session->waitForReadyRead(int(left)) && !m_session->canReadLine())) {
                m_lastError = QStringLiteral("no answer to ") + QString::fromUtf8(line);
                return QJsonValue::Undefined;
            }
        }
        // Lines that are not JSON objects parse to an empty object without "ok", so the loop skips
        // them and reads on.
        answer = QJsonDocument::fromJson(m_session->readLine()).object();
    }
    // A false "ok" puts the driver's error text into m_lastError, and the caller gets Undefined
    // just as on a timeout.
    if (!answer.value(QStringLiteral("ok")).toBool()) {
        m_lastError = answer.value(QStringLiteral("error")).toString();
        return QJsonValue::Undefined;
    }
    return answer.value(QStringLiteral("value"));
}

bool TestWindowEndToEnd::askOk(const QJsonArray &request, QString *error, int timeoutMs)
{
    const bool ok = !ask(request, timeoutMs).isUndefined();
    if (error)
        *error = m_lastError;
    return ok;
}

// One request that must succeed; a failure names the request and the driver's answer.
#define ASK(...)                                                                                   \
    do {                                                                                           \
        const QJsonArray askRequest(__VA_ARGS__);                                                  \
        QString askError;                                                                          \
        if (!askOk(askRequest, &askError)) {                                                       \
            QTest::qFail(                                                                          \
                qPrintable(                                                                        \
                    QString::fromUtf8(QJsonDocument(askRequest).toJson(QJsonDocument::Compact)) +  \
                    QStringLiteral(": ") + askError),                                              \
                __FILE__, __LINE__);                                                               \
            return;                                                                                \
        }                                                                                          \
    } while (false)

// The screen as PNG and what the accessibility tree offered then as JSON, side by side.
void TestWindowEndToEnd::screenshot(const QString &step)
{
    // Example: the third shot of step "login" becomes shotDir/03-login, with .png and .json
    // appended below.
    const QString path =
        QStringLiteral("%1/%2-%3").arg(shotDir).arg(++m_shot, 2, 10, QLatin1Char('0')).arg(step);
    // A failed screenshot only warns, so collecting evidence never fails a test on its own.
    if (!askOk({QStringLiteral("screenshot"), path + QStringLiteral(".png")}))
        qWarning("screenshot %s failed: %s", qPrintable(path), qPrintable(m_lastError));
    const QJsonValue nodes = ask({QStringLiteral("tree")});
    QFile tree(path + QStringLiteral(".json"));
    // The tree file is written only when the driver answered with an array; a failed tree request
    // leaves no JSON file.
    if (nodes.isArray() && tree.open(QIODevice::WriteOnly))
        tree.write(QJsonDocument(nodes.toArray()).toJson());
}

QStringList TestWindowEndToEnd::texts(const QString &pattern)
{
    QStringList result;
    // An empty pattern is sent as JSON null rather than as an empty string.
    const QJsonValue value =
        ask({QStringLiteral("texts"), pattern.isEmpty() ? QJsonValue() : QJsonValue(pattern)});
    // A failed ask gives Undefined, which converts to an empty array, so the caller simply gets no
    // texts.
    for (const QJsonValue &text : value.toArray())
        result << text.toString();
    return result;
}

QString TestWindowEndToEnd::firstText(const QString &pattern)
{
    const QStringList found = texts(pattern);
    // Empty both when nothing matches and when the request failed; callers treat either case as
    // "not shown".
    return found.isEmpty() ? QString() : found.first();
}

qint64 TestWindowEndToEnd::leakedPackets()
{
    QString output;
    // Reads the named counter in table leakcheck, which initTestCase created in the router
    // namespace.
    runIn(routerNs,
          {QStringLiteral("nft"), QStringLiteral("list"), QStringLiteral("counter"),
           QStringLiteral("inet"), QStringLiteral("leakcheck"), QStringLiteral("outside")},
          &output);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("packets (\\d+)")).match(output);
    // -1 when no packet count is found, for instance when the table is missing; the kill switch
    // test rejects that before comparing.
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

// The program with vpn-service in the client namespace, on a virtual display with a tray,
// in a D-Bus session of its own that the window driver shares; an error text, or empty
// once the driver reports the window on the accessibility bus.
QString TestWindowEndToEnd::startSession()
{
    // Each call replaces the previous session; the unique_ptr destroys the earlier QProcess.
    m_session = std::make_unique<QProcess>();
    // stdout carries only the exchange with the driver, while stderr is appended to session.log,
    // so a retry keeps the first try's log too.
    m_session->setProcessChannelMode(QProcess::SeparateChannels);
    m_session->setStandardErrorFile(buildDir + QStringLiteral("/screenshots/e2e/session.log"),
                                    QIODevice::Append);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A C.UTF-8 locale and English as the language make the window show the English texts the
    // patterns expect.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    m_session->setProcessEnvironment(environment);
    // The arguments nest, outermost first: the client namespace, demo-client.sh with the build and
    // state directories, xvfb-run on a 1280x1024 screen, with-tray.sh, a private D-Bus session,
    // the unlocked keyring, and finally the driver with the program's path.
    m_session->start(
        QStringLiteral("ip"),
        {QStringLiteral("netns"), QStringLiteral("exec"), clientNs,
         demoDir + QStringLiteral("/demo-client.sh"), buildDir,
         demoValue(QStringLiteral("STATE_DIR")), QStringLiteral("xvfb-run"), QStringLiteral("-a"),
         QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24 -nolisten tcp"),
         QStringLiteral(VARNEL_SOURCE_DIR "/scripts/with-tray.sh"),
         QStringLiteral("dbus-run-session"), QStringLiteral("--"), QStringLiteral("bash"),
         demoDir + QStringLiteral("/unlocked-keyring.sh"),
         demoValue(QStringLiteral("STATE_DIR")) + QStringLiteral("/keyring"),
         QStringLiteral("/usr/bin/python3"), QStringLiteral(VARNEL_TEST_DIR "/window_driver.py"),
         buildDir + QStringLiteral("/app/varnelvpn")});
    if (!m_session->waitForStarted(10000))
        return QStringLiteral("the window session did not start");
    QJsonObject ready;
    // The driver's first answer containing "ok" is its readiness report; lines before it are
    // skipped.
    while (!ready.contains(QStringLiteral("ok"))) {
        while (!m_session->canReadLine()) {
            // Each read may wait up to 120 s. On a timeout the session is terminated, then killed
            // if it does not end within 20 s.
            if (!m_session->waitForReadyRead(120000)) {
                m_session->terminate();
                if (!m_session->waitForFinished(20000)) {
                    m_session->kill();
                    m_session->waitForFinished(10000);
                }
                return QStringLiteral("the window driver did not start (see session.log)");
            }
        }
        ready = QJsonDocument::fromJson(m_session->readLine()).object();
    }
    return ready.value(QStringLiteral("ok")).toBool()
               ? QString()
               : ready.value(QStringLiteral("error")).toString();
}

void TestWindowEndToEnd::initTestCase()
{
    VARNEL_REQUIRE_ROOT();
    // On CI a missing tool fails the case; elsewhere it skips, with a pointer to the setup script.
    const auto missing = [](const QString &what) {
        if (TestSupport::isCi())
            QFAIL(qPrintable(what + QStringLiteral(" is missing, and CI=true must run this test")));
        QSKIP(qPrintable(what + QStringLiteral(" is missing (scripts/setup.sh installs it)")));
    };
    for (const QString &tool :
         {QStringLiteral("xvfb-run"), QStringLiteral("xdotool"), QStringLiteral("import"),
          QStringLiteral("socat"), QStringLiteral("dbus-run-session"), QStringLiteral("trayer")}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            missing(tool);
    }
    // pyatspi must import under /usr/bin/python3, the interpreter that startSession uses to run
    // the driver.
    if (run(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"), QStringLiteral("import pyatspi")}) != 0)
        missing(QStringLiteral("python3-pyatspi"));
    if (!QFile::exists(buildDir + QStringLiteral("/dev-credentials/complete")))
        QSKIP(
            "this build embeds credentials of its own; the demo network needs the development set");
    // Old screenshots are removed, so the directory only ever shows the current run.
    QDir(shotDir).removeRecursively();
    QVERIFY(QDir().mkpath(shotDir));

    // The demo network, removed by its watcher should this test die.
    QString output;
    QElapsedTimer timer;
    timer.start();
    // Passing this process's pid as the owner lets the network's watcher remove it should this
    // test die; bringing it up may take up to 180 s.
    const int status =
        run(QStringLiteral("bash"),
            {demoDir + QStringLiteral("/demo-network.sh"), QStringLiteral("up"), buildDir,
             QStringLiteral("--owner"), QString::number(QCoreApplication::applicationPid())},
            &output, 180000);
    QVERIFY2(status == 0, qPrintable(output));
    // Lines without "=" or starting with it are ignored; the value keeps any later "=", and a
    // repeated key keeps its last value.
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            m_demo.insert(line.left(equals), line.mid(equals + 1));
    }
    qInfo("demo network up in %lld ms", timer.elapsed());

    // What leaves the client other than to a VPN server (its tunnels): counted at the router.
    QProcess nft;
    // `nft -f -` reads the ruleset from stdin, which is written and then closed below.
    nft.start(QStringLiteral("ip"),
              {QStringLiteral("netns"), QStringLiteral("exec"), routerNs, QStringLiteral("nft"),
               QStringLiteral("-f"), QStringLiteral("-")});
    nft.write("table inet leakcheck {\n"
              "  counter outside {}\n"
              "  chain forward { type filter hook forward priority filter;\n"
              "    iifname \"vdemo-c\" ip daddr != 203.0.113.0/24 counter name \"outside\"\n"
              "  }\n"
              "}\n");
    // Closing stdin marks the end of the ruleset, so nft applies it and exits.
    nft.closeWriteChannel();
    QVERIFY(nft.waitForFinished(10000) && nft.exitCode() == 0);

    // Stealth, which the window offers no choice of, for the first connection.
    const QString settingsDir =
        demoValue(QStringLiteral("STATE_DIR")) + QStringLiteral("/home/config/VPN");
    QVERIFY(QDir().mkpath(settingsDir));
    {
        // The scope ends before the session starts, so QSettings has written the file by the time
        // the program reads it.
        QSettings settings(settingsDir + QStringLiteral("/Varnel VPN.conf"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Settings/networkProtocol"), 2);
    }

    // A virtual display that another program took in the same moment (xvfb-run -a picks
    // a free number, not atomically) ends the session at once: one more try.
    QElapsedTimer window;
    window.start();
    QString sessionError;
    // Two tries at most; the last error is what fails the case.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        sessionError = startSession();
        if (sessionError.isEmpty())
            break;
        qWarning("window session, try %d: %s", attempt, qPrintable(sessionError));
    }
    QVERIFY2(sessionError.isEmpty(), qPrintable(sessionError));
    qInfo("window on the accessibility bus %lld ms after the session started", window.elapsed());
}

void TestWindowEndToEnd::init()
{
    // Each later test would start from a window in an unknown state, so it is skipped instead.
    if (m_failed)
        QSKIP("an earlier step failed");
}

// What the window showed when a step failed.
void TestWindowEndToEnd::cleanup()
{
    // Runs after every test function but only acts on a failure, and it marks the whole case as
    // failed.
    if (!QTest::currentTestFailed())
        return;
    m_failed = true;
    // Example: a failure in the udp row gives the step "failed-connectOverEachProtocol-udp".
    const QString step = QStringLiteral("failed-") +
                         QString::fromLatin1(QTest::currentTestFunction()) +
                         (QTest::currentDataTag()
                              ? QStringLiteral("-") + QString::fromLatin1(QTest::currentDataTag())
                              : QString());
    screenshot(step);
}

void TestWindowEndToEnd::cleanupTestCase()
{
    // The driver's last answer tells how the program ended: code 0, never a signal.
    QString programEnd;
    if (m_session) {
        if (m_session->state() == QProcess::Running) {
            // Written directly rather than through ask, because every remaining line is scanned
            // for the answer to quit once the session has ended.
            m_session->write("[\"quit\"]\n");
            // Closing stdin also ends the driver's input, should it not act on quit itself.
            m_session->closeWriteChannel();
            if (!m_session->waitForFinished(30000)) {
                m_session->terminate();
                m_session->waitForFinished(10000);
            }
            // This text stays only if no line has the value "quit"; a matching line sets it to
            // empty on success, or to the driver's error.
            programEnd = QStringLiteral("no answer to quit");
            for (const QByteArray &line : m_session->readAll().split('\n')) {
                const QJsonObject answer = QJsonDocument::fromJson(line).object();
                if (answer.value(QStringLiteral("value")).toString() == QLatin1String("quit"))
                    programEnd = answer.value(QStringLiteral("ok")).toBool()
                                     ? QString()
                                     : answer.value(QStringLiteral("error")).toString();
            }
        }
        m_session.reset();
    }
    // The network is taken down before the verdict below, so a failed quit cannot leave it
    // running.
    if (!m_demo.isEmpty())
        run(QStringLiteral("bash"),
            {demoDir + QStringLiteral("/demo-network.sh"), QStringLiteral("down")}, nullptr,
            120000);
    QVERIFY2(programEnd.isEmpty(), qPrintable(programEnd));
}

void TestWindowEndToEnd::loginWrongThenRight()
{
    // The first wait is long because it covers the program's start and login screen, up to 90 s.
    ASK({QStringLiteral("wait"), QStringLiteral("^Log in$"), QStringLiteral("push button"), 90});
    screenshot(QStringLiteral("login"));
    ASK({QStringLiteral("type"), QStringLiteral("^Username$"), QStringLiteral("demo")});
    // The fourth element is the accessible role, which keeps the type request off any other
    // element named Password.
    ASK({QStringLiteral("type"), QStringLiteral("^Password$"), QStringLiteral("not the password"),
         QStringLiteral("password text")});
    ASK({QStringLiteral("press"), QStringLiteral("^Log in$"), QStringLiteral("push button")});
    ASK({QStringLiteral("wait"), QStringLiteral("^Invalid username or password$"),
         QStringLiteral("label"), 30});
    screenshot(QStringLiteral("login-wrong-password"));

    ASK({QStringLiteral("type"), QStringLiteral("^Password$"), QStringLiteral("demo"),
         QStringLiteral("password text")});
    ASK({QStringLiteral("press"), QStringLiteral("^Log in$"), QStringLiteral("push button")});
    // A null role lets an element of any role match.
    ASK({QStringLiteral("wait"), unprotectedText, QJsonValue(), 60});
    // Before any tunnel the backend sees the home address.
    ASK({QStringLiteral("wait"),
         publicAddress(demoValue(QStringLiteral("HOME_IP")),
                       demoValue(QStringLiteral("HOME_COUNTRY"))),
         QJsonValue(), 60});
    screenshot(QStringLiteral("logged-in"));
}

void TestWindowEndToEnd::serverListSearchAndPick()
{
    // Tokyo: another country than the home one (and than the recommended Berlin).
    const QString tokyo = demoValue(QStringLiteral("SERVER_8")).section(QLatin1Char('|'), 0, 0);
    const QString japan = demoValue(QStringLiteral("SERVER_8")).section(QLatin1Char('|'), 1, 1);
    QVERIFY(!tokyo.isEmpty());
    ASK({QStringLiteral("press"), QStringLiteral("^Location: "), QJsonValue()});
    ASK({QStringLiteral("wait"), QStringLiteral("^Search location$"), QJsonValue(), 20});
    // A regular expression alternation: either city or country proves the list has loaded.
    ASK({QStringLiteral("wait"), QStringLiteral("Berlin|Germany"), QJsonValue(), 20});
    screenshot(QStringLiteral("server-list"));
    ASK({QStringLiteral("type"), QStringLiteral("^Search location$"), QStringLiteral("Toky")});
    ASK({QStringLiteral("wait"), QStringLiteral("Tokyo"), QStringLiteral("list item"), 20});
    // Berlin must disappear, which proves the search actually filters the list rather than just
    // scrolling it.
    ASK({QStringLiteral("gone"), QStringLiteral("Berlin"), QStringLiteral("list item"), 20});
    screenshot(QStringLiteral("server-list-search"));
    ASK({QStringLiteral("click"), QStringLiteral("Tokyo"), QStringLiteral("list item")});
    ASK({QStringLiteral("wait"), QStringLiteral("^Location: .*Tokyo"), QJsonValue(), 20});
    screenshot(QStringLiteral("server-picked"));
    m_pickedServerIp = tokyo;
    m_pickedServerCountry = japan;
}

void TestWindowEndToEnd::openSettings(const QString &tab)
{
    // A 1 s probe with askOk rather than ASK: the menu may already be expanded, and its absence is
    // not a failure.
    if (askOk({QStringLiteral("wait"), QStringLiteral("^Expand menu$"), QJsonValue(), 1}))
        ASK({QStringLiteral("press"), QStringLiteral("^Expand menu$"), QJsonValue()});
    ASK({QStringLiteral("click"), QStringLiteral("^Settings$"), QStringLiteral("push button")});
    // The tab name goes into the pattern unescaped, so names containing regex characters would
    // need escaping.
    ASK({QStringLiteral("click"), QStringLiteral("^%1$").arg(tab), QStringLiteral("page tab")});
}

void TestWindowEndToEnd::closeSettings()
{
    ASK({QStringLiteral("press"), QStringLiteral("^Back$"), QJsonValue()});
    // Either button proves the main view is back, whatever the connection state.
    ASK({QStringLiteral("wait"), QStringLiteral("^(Connect|Disconnect)$"),
         QStringLiteral("push button"), 20});
}

void TestWindowEndToEnd::connectAndWait()
{
    ASK({QStringLiteral("press"), QStringLiteral("^Connect$"), QStringLiteral("push button")});
    ASK({QStringLiteral("wait"), protectedText, QJsonValue(), 90});
}

void TestWindowEndToEnd::disconnectAndWait()
{
    ASK({QStringLiteral("press"), QStringLiteral("^Disconnect$"), QStringLiteral("push button")});
    ASK({QStringLiteral("wait"), unprotectedText, QJsonValue(), 60});
}

void TestWindowEndToEnd::connectOverEachProtocol_data()
{
    QTest::addColumn<QString>("protocolChoice");
    QTest::addColumn<QStringList>("tunnelPrograms");
    // Stealth has no choice in the window: the settings file of the first start asks for it.
    QTest::newRow("stealth") << QString()
                             << QStringList{QStringLiteral("stunnel4"), QStringLiteral("openvpn")};
    QTest::newRow("udp") << QStringLiteral("^UDP - OpenVPN$")
                         << QStringList{QStringLiteral("openvpn")};
    QTest::newRow("tcp") << QStringLiteral("^TCP - OpenVPN$")
                         << QStringList{QStringLiteral("openvpn")};
    QTest::newRow("wireguard") << QStringLiteral("^WireGuard$")
                               << QStringList{QStringLiteral("wireguard-go")};
}

void TestWindowEndToEnd::connectOverEachProtocol()
{
    QFETCH(QString, protocolChoice);
    QFETCH(QStringList, tunnelPrograms);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // Fails at once if the server pick did not happen or failed.
    QVERIFY2(!m_pickedServerIp.isEmpty(), "no server was picked");
    if (!protocolChoice.isEmpty()) {
        openSettings(QStringLiteral("Advanced"));
        ASK({QStringLiteral("set"), protocolChoice, QStringLiteral("radio button"), true});
        screenshot(QStringLiteral("settings-") + tag);
        closeSettings();
    }
    connectAndWait();
    // Every program the row lists must be running in the client namespace once the window says the
    // connection is secure.
    for (const QString &program : tunnelPrograms)
        QVERIFY2(!clientProcesses({program}).isEmpty(),
                 qPrintable(program + QStringLiteral(" is not running")));

    // The public address is the picked server's: the backend saw the request come out of it.
    ASK({QStringLiteral("wait"), publicAddress(m_pickedServerIp, m_pickedServerCountry),
         QJsonValue(), 60});

    // The clock runs.
    const QString clock = QStringLiteral("^Connection time \\d\\d:\\d\\d:\\d\\d$");
    const QString first = firstText(clock);
    QVERIFY2(!first.isEmpty(), "no connection time shown");
    // The clock counts seconds, so its text must change within 5 s.
    QTRY_VERIFY_WITH_TIMEOUT(firstText(clock) != first, 5000);

    // Traffic through the tunnel raises the download figure.
    const QString before = firstText(QStringLiteral("^Download "));
    QVERIFY2(!before.isEmpty(), "no download figure shown");
    // -f makes an HTTP error a non-zero exit, and the 70 s process limit exceeds curl's own 60 s.
    QCOMPARE(
        runIn(clientNs,
              {QStringLiteral("curl"), QStringLiteral("-sf"), QStringLiteral("-o"),
               QStringLiteral("/dev/null"), QStringLiteral("--max-time"), QStringLiteral("60"),
               QStringLiteral("http://%1/traffic.bin").arg(demoValue(QStringLiteral("WEB_IP")))},
              nullptr, 70000),
        0);
    QTRY_VERIFY_WITH_TIMEOUT(firstText(QStringLiteral("^Download ")) != before, 15000);
    screenshot(QStringLiteral("connected-") + tag);

    disconnectAndWait();
    // Every tunnel program of the row must be gone, not just the window's status.
    QTRY_VERIFY_WITH_TIMEOUT(clientProcesses(tunnelPrograms).isEmpty(), 20000);
    // Without the tunnel the backend sees the home address again.
    ASK({QStringLiteral("wait"),
         publicAddress(demoValue(QStringLiteral("HOME_IP")),
                       demoValue(QStringLiteral("HOME_COUNTRY"))),
         QJsonValue(), 60});
    screenshot(QStringLiteral("disconnected-") + tag);
}

void TestWindowEndToEnd::killSwitchHoldsWhileTunnelProgramIsKilled()
{
    // Kill switch and reconnection are switched on, and UDP is chosen, so openvpn is the single
    // program to kill below.
    openSettings(QStringLiteral("General"));
    ASK({QStringLiteral("set"), QStringLiteral("Internet kill switch"), QStringLiteral("check box"),
         true});
    ASK({QStringLiteral("set"), QStringLiteral("^Re-establish VPN connection"),
         QStringLiteral("check box"), true});
    screenshot(QStringLiteral("settings-kill-switch"));
    ASK({QStringLiteral("click"), QStringLiteral("^Advanced$"), QStringLiteral("page tab")});
    ASK({QStringLiteral("set"), QStringLiteral("^UDP - OpenVPN$"), QStringLiteral("radio button"),
         true});
    closeSettings();
    connectAndWait();

    // Something in the client keeps trying to reach the web page outside the tunnel.
    QProcess attempts;
    // A request every 0.2 s, each limited to 1 s, keeps traffic heading out; any of it that left
    // outside the tunnel would raise the router's counter.
    attempts.start(
        QStringLiteral("ip"),
        {QStringLiteral("netns"), QStringLiteral("exec"), clientNs, QStringLiteral("bash"),
         QStringLiteral("-c"),
         QStringLiteral("while :; do curl -s -o /dev/null --max-time 1 http://%1/; sleep 0.2; done")
             .arg(demoValue(QStringLiteral("WEB_IP")))});
    QVERIFY(attempts.waitForStarted());
    // The guard stops the loop on every exit from this function, including a failed check.
    const auto stopAttempts = qScopeGuard([&attempts] {
        attempts.kill();
        attempts.waitForFinished(5000);
    });
    const qint64 leakedBefore = leakedPackets();
    QVERIFY(leakedBefore >= 0);

    // Four crashes before a reconnection comes up (a connection that comes up starts the
    // count afresh): each new openvpn is killed as soon as it shows.
    QSet<qint64> killed;
    for (int round = 1; round <= 4; ++round) {
        QList<qint64> pids;
        QElapsedTimer waiting;
        waiting.start();
        // The loop waits while no openvpn runs or every pid found was already killed, for example
        // one not yet reaped. It polls every 20 ms so a new process dies quickly, with at most 60
        // s per round.
        while ((pids = clientProcesses({QStringLiteral("openvpn")})).isEmpty() ||
               killed.contains(QSet<qint64>(pids.cbegin(), pids.cend()))) {
            QVERIFY2(waiting.elapsed() < 60000,
                     qPrintable(QStringLiteral("no openvpn to kill in round %1").arg(round)));
            QTest::qWait(20);
        }
        for (const qint64 pid : pids) {
            ::kill(pid_t(pid), SIGKILL);
            killed.insert(pid);
        }
        qInfo("round %d: openvpn killed %lld ms after it was looked for", round, waiting.elapsed());
    }
    ASK({QStringLiteral("wait"), QStringLiteral("^Killswitch event$"), QJsonValue(), 60});
    screenshot(QStringLiteral("kill-switch-dialog"));
    // A wait of 0 checks the window as it is now: the secure text must be absent.
    QVERIFY2(!askOk({QStringLiteral("wait"), protectedText, QJsonValue(), 0}),
             "the connection came up again after the fourth crash");
    // No packet may have been counted from the baseline through all four crashes.
    QCOMPARE(leakedPackets(), leakedBefore);
    ASK({QStringLiteral("press"), QStringLiteral("^OK$"), QStringLiteral("push button")});
    // If a Disconnect button still shows within 2 s, the connection is taken down so logOut starts
    // from a disconnected window.
    if (askOk({QStringLiteral("wait"), QStringLiteral("^Disconnect$"),
               QStringLiteral("push button"), 2}))
        disconnectAndWait();
}

void TestWindowEndToEnd::logOut()
{
    // Same 1 s probe as in openSettings: the menu is expanded only when it is collapsed.
    if (askOk({QStringLiteral("wait"), QStringLiteral("^Expand menu$"), QJsonValue(), 1}))
        ASK({QStringLiteral("press"), QStringLiteral("^Expand menu$"), QJsonValue()});
    ASK({QStringLiteral("click"), QStringLiteral("^Account$"), QStringLiteral("push button")});
    ASK({QStringLiteral("wait"), QStringLiteral("^Log out$"), QJsonValue(), 20});
    screenshot(QStringLiteral("account"));
    ASK({QStringLiteral("click"), QStringLiteral("^Log out$"), QJsonValue()});
    // Back at the login button means the session ended.
    ASK({QStringLiteral("wait"), QStringLiteral("^Log in$"), QStringLiteral("push button"), 30});
    screenshot(QStringLiteral("logged-out"));
}

// The window belongs to another process, so this test needs no GUI application of its own.
QTEST_GUILESS_MAIN(TestWindowEndToEnd)
#include "tst_WindowEndToEnd.moc"
