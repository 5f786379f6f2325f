/*
 * Supplies the Qt Quick tests with helpers beside the context objects: a message handler that
 * collects QML warnings, recorders for application and logger calls, and ModernPagesSupport, which
 * drives the server models, settings, translation, development backend and log model. The
 * collected warnings live in one function-local static behind a mutex, shared by every
 * WarningGuard, and the handler passes each message on to the handler that was active before it.
 * The server helpers index the model list 0, 1 and 2 as recommended, all servers and recent. The
 * backend is created on the first startBackend and deleted with the support object.
 */
#include "ModernPagesSupport.h"

#include "DevBackend.h"
#include "TestSupport.h"
#include "app/LogListModel.h"
#include "base/Env.h"
#include "interface/models/ServerListModel.h"
#include "servers/Location.h"
#include "settings/GeneralSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMutex>
#include <QQmlEngine>
#include <QTest>
#include <QTranslator>
#include <QWindow>

namespace {

// previous is the handler that guardHandler forwards every message to.
struct GuardState
{
    QMutex mutex;
    QStringList messages;
    QtMessageHandler previous = nullptr;
};

GuardState &guardState()
{
    static GuardState state;
    return state;
}

// A warning of the QML engine or of QML code: it names a QML or script file, or comes in the
// categories of console.warn(). The program's own warnings (a missing log file the
// feedback collector skips, for example) are not the QML's business.
bool qmlMessage(const QMessageLogContext &context, const QString &message)
{
    // Qt Quick Test's own TestCase sees its "when: windowShown" binding again each time the
    // test window is exposed anew (another window of the test opened over it).
    if (message.contains(QLatin1String("QML TestCase: Binding loop detected")))
        return false;
    // The context's category may be null, so it becomes an empty array before comparing.
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    // Messages outside the qml and js categories still count when their text carries a file
    // location, for example "Main.qml:12: TypeError".
    return category == "qml" || category == "js" || message.contains(QLatin1String(".qml:")) ||
           message.contains(QLatin1String(".js:")) || message.startsWith(QLatin1String("QML "));
}

// Keeps warnings, criticals and fatals that qmlMessage accepts, then forwards each message, so it
// still appears in the test output.
void guardHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    GuardState &state = guardState();
    if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) &&
        qmlMessage(context, message)) {
        // Only the append is locked; forwarding below happens after the lock is released.
        QMutexLocker locker(&state.mutex);
        state.messages.append(message);
    }
    if (state.previous)
        state.previous(type, context, message);
}

} // namespace

WarningGuard::WarningGuard(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("WarningGuard"));
}

void WarningGuard::install()
{
    // A second install returns this handler itself; keeping the first previous prevents
    // guardHandler from forwarding to itself endlessly.
    const QtMessageHandler previous = qInstallMessageHandler(guardHandler);
    if (previous != guardHandler)
        guardState().previous = previous;
}

// Clears only the collected list; the installed handler stays in place.
void WarningGuard::reset()
{
    QMutexLocker locker(&guardState().mutex);
    guardState().messages.clear();
}

int WarningGuard::count() const
{
    QMutexLocker locker(&guardState().mutex);
    return guardState().messages.size();
}

QString WarningGuard::text() const
{
    QMutexLocker locker(&guardState().mutex);
    return guardState().messages.join(QLatin1Char('\n'));
}

QmlAppStandIn::QmlAppStandIn(const QList<ServerListModel *> &models, QObject *parent)
    : QObject(parent), m_models(models)
{
    setObjectName(QStringLiteral("QmlAppStandIn"));
}

void QmlAppStandIn::setFavorite(const QString &serverId, bool set)
{
    // arg with a bool prints it as a number, so this records "setFavorite id 1" or "setFavorite id
    // 0".
    m_calls.append(QStringLiteral("setFavorite %1 %2").arg(serverId).arg(set));
    // Stores the favorite first, then updates every model, so both the settings and the lists show
    // the change.
    GeneralSettings::instance()->saveFavorite(serverId, set);
    for (ServerListModel *model : qAsConst(m_models))
        model->setFavorite(serverId, set);
}

void QmlAppStandIn::logout()
{
    m_calls.append(QStringLiteral("logout"));
}

void QmlAppStandIn::setAccount(const QString &userName, const QString &status,
                               const QString &updated, const QString &created)
{
    const QJsonObject data{{"id", 42},
                           {"username", userName},
                           {"status", status},
                           {"updated", updated},
                           {"created", created}};
    // The fields are nested under a data key and passed as JSON text to WireGuardAccount, and the
    // Account built from it replaces m_account.
    const WireGuardAccount record(QJsonDocument(QJsonObject{{"data", data}}).toJson());
    m_account = Account(record);
}

LoggerStandIn::LoggerStandIn(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("LoggerStandIn"));
}

void LoggerStandIn::qmlLog(const QString &objectName, const QString &message)
{
    // Each line reads "objectName: message".
    m_lines.append(objectName + QLatin1String(": ") + message);
}

ModernPagesSupport::ModernPagesSupport(QQmlEngine *engine, const QList<ServerListModel *> &models,
                                       LogListModel *logListModel, QObject *parent)
    : QObject(parent), m_engine(engine), m_models(models), m_logListModel(logListModel)
{
    setObjectName(QStringLiteral("ModernPagesSupport"));
}

ModernPagesSupport::~ModernPagesSupport()
{
    // The backend has no parent, so it is deleted here; it is null when startBackend was never
    // called.
    delete m_backend;
}

bool ModernPagesSupport::setLanguage(const QString &code)
{
    // The previous translator is removed and deleted first, so at most one translation of this
    // object is installed.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    bool loaded = true;
    // English needs no translator and always reports success.
    if (code != QLatin1String("en")) {
        m_translator = new QTranslator(this);
        // The file name is vpnclient_ plus the code in the build tree's translations folder; "de"
        // loads vpnclient_de.
        loaded = m_translator->load(QStringLiteral("vpnclient_") + code,
                                    QStringLiteral(VARNEL_BINARY_DIR "/app/translations"));
        // Installed whether or not load succeeded; a failure reaches the caller only through the
        // return value.
        QCoreApplication::installTranslator(m_translator);
    }
    // retranslate makes the engine re-evaluate its translated bindings with the new translator
    // list.
    m_engine->retranslate();
    // As the program does: the models rename their group headers.
    emit Env::instance()->languageChanged();
    return loaded;
}

void ModernPagesSupport::loadDevelopmentServers()
{
    struct Row
    {
        const char *ip, *country, *city;
    };
    const Row rows[] = {{"192.0.2.10", "DE", "Berlin"},     {"192.0.2.11", "DE", "Frankfurt"},
                        {"192.0.2.20", "NL", "Amsterdam"},  {"198.51.100.30", "US", "New York"},
                        {"198.51.100.31", "US", "Chicago"}, {"203.0.113.40", "JP", "Tokyo"},
                        {"203.0.113.41", "JP", "Osaka"},    {"203.0.113.50", "FR", "Paris"},
                        {"203.0.113.60", "CH", "Zurich"},   {"203.0.113.70", "SE", "Stockholm"}};
    Servers servers;
    for (const Row &row : rows) {
        const QString ip = QString::fromLatin1(row.ip);
        servers.append(Server(ip, QString::fromLatin1(row.country), QString::fromUtf8(row.city),
                              QStringLiteral("%1.dev.varnel.example").arg(ip), ip, 100, 10.0f, 0));
    }
    // The four recommended servers are then picked by IP from this sorted list; each of those IPs
    // is in the rows above.
    servers = Server::sort(servers);
    Servers recommended;
    for (const char *ip : {"192.0.2.11", "192.0.2.20", "203.0.113.40", "198.51.100.30"})
        recommended.append(Server::findServerByIp(servers, QString::fromLatin1(ip)));
    // Index 0 gets the recommended servers, index 1 the full list, and index 2 builds its recent
    // list from the same servers.
    m_models.at(0)->setServerList(recommended);
    m_models.at(1)->createServerList(servers, true);
    m_models.at(2)->createRecentServerList(servers);
}

void ModernPagesSupport::loadGeneratedServers(int count)
{
    QStringList codes;
    // Collects up to 100 distinct two-letter codes whose country name maps back to the same code,
    // so every generated server has a country that resolves both ways.
    for (const QLocale &locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry)) {
        // Takes the part after the last underscore, "de_DE" giving "de"; anything that is not two
        // letters is dropped by the size check.
        const QString code = locale.name().split(QLatin1Char('_')).last().toLower();
        if (code.size() != 2 || codes.contains(code))
            continue;
        const QString name = Location::countryNameByCountryCode(code);
        if (!name.isEmpty() && Location::countryCodeByCountryName(name) == code)
            codes.append(code);
        if (codes.size() == 100)
            break;
    }
    Servers servers;
    servers.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Countries repeat in a cycle: with 100 codes, servers 0 and 100 share one.
        const QString code = codes.at(i % codes.size()).toUpper();
        // The index is split into high and low byte for the last two octets: i = 300 gives
        // 10.1.1.44.
        const QString ip = QStringLiteral("10.1.%1.%2").arg(i >> 8).arg(i & 0xff);
        // City numbers cycle through 0 to 36, so names repeat across countries.
        servers.append(Server(ip, code, QStringLiteral("City %1").arg(i % 37),
                              QStringLiteral("srv%1.%2.example").arg(i).arg(code.toLower()), ip,
                              100, 10.0f, 0));
    }
    m_models.at(1)->createServerList(Server::sort(servers), true);
}

void ModernPagesSupport::clearServers()
{
    // Empties every model, the recommended and recent ones included.
    for (ServerListModel *model : qAsConst(m_models))
        model->createServerList(Servers(), false);
}

void ModernPagesSupport::setFavorites(const QStringList &ids)
{
    GeneralSettings *settings = GeneralSettings::instance();
    // Unsets all stored favorites before setting the new ones, so the stored set ends as exactly
    // ids.
    for (const QString &id : settings->favorites())
        settings->saveFavorite(id, false);
    for (const QString &id : ids)
        settings->saveFavorite(id, true);
}

void ModernPagesSupport::addRecentServer(const QString &ip)
{
    ServerListModel *recent = m_models.at(2);
    // The server is looked up by IP in the recent model's own source list and then appended as
    // recent.
    const Server server = Server::findServerByIp(recent->sourceServerList(), ip);
    recent->appendRecentServer(server);
}

bool ModernPagesSupport::startBackend()
{
    // A second call reports the first start's outcome without starting again.
    if (m_backend)
        return m_backendError.isEmpty();
    m_backend = new DevBackend;
    const QByteArray feed =
        TestSupport::readFile(QStringLiteral(VARNEL_SOURCE_DIR "/tools/backend/serverinfo.xml"));
    QString reason;
    // A failure without a reason still gets a non-empty message, so an empty backendError means
    // success.
    if (!m_backend->start(feed, &reason))
        m_backendError = reason.isEmpty() ? QStringLiteral("backend did not start") : reason;
    return m_backendError.isEmpty();
}

bool ModernPagesSupport::backendControl(const QString &path, const QString &mode)
{
    // False when no backend was ever created.
    return m_backend && m_backend->control(path, mode);
}

bool ModernPagesSupport::backendReset()
{
    // False when no backend was ever created.
    return m_backend && m_backend->reset();
}

QVariantList ModernPagesSupport::feedbackRequests() const
{
    QVariantList requests;
    if (!m_backend)
        return requests;
    // Each folder holds parts.json listing the part names in order, plus part-1.bin, part-2.bin
    // and so on; part i + 1 belongs to the i-th name.
    for (const QString &folder : m_backend->feedbackFolders()) {
        const QJsonArray parts =
            QJsonDocument::fromJson(TestSupport::readFile(folder + QLatin1String("/parts.json")))
                .array();
        QVariantMap request;
        for (int i = 0; i < parts.size(); ++i) {
            const QString name = parts.at(i).toObject().value(QStringLiteral("name")).toString();
            // Parts with the same name keep the later body, since insert replaces.
            request.insert(name, QString::fromUtf8(TestSupport::readFile(
                                     QStringLiteral("%1/part-%2.bin").arg(folder).arg(i + 1))));
        }
        requests.append(request);
    }
    return requests;
}

QString ModernPagesSupport::settingsLogWindowPosition() const
{
    const QRect rect = GeneralSettings::instance()->logWindowPosition();
    // An origin of 10,20 with size 800 by 600 gives "10,20 800x600".
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

void ModernPagesSupport::setLogWindowPosition(const QRect &rect)
{
    GeneralSettings::instance()->setLogWindowPosition(rect);
}

void ModernPagesSupport::appendLogLines(int count)
{
    const QStringList levels = {QStringLiteral("info"), QStringLiteral("warning"),
                                QStringLiteral("critical")};
    // Levels cycle info, warning, critical, and seconds are i modulo 60 padded to two digits: i =
    // 61 gives "01" and warning; the trailing number is the model's rowCount at each append.
    for (int i = 0; i < count; ++i)
        m_logListModel->appendLine(QStringLiteral("2026-12-14 02:10:%1\t%2\tVpnCore: line %3")
                                       .arg(i % 60, 2, 10, QLatin1Char('0'))
                                       .arg(levels.at(i % 3))
                                       .arg(m_logListModel->rowCount()));
}

QString ModernPagesSupport::screenshotDir() const
{
    const QString dir = QStringLiteral(VARNEL_BINARY_DIR "/screenshots/modern-pages");
    // Creates the folder on every read, so QML can save pictures there at once.
    QDir().mkpath(dir);
    return dir;
}

void ModernPagesSupport::keyClick(QObject *window, int key, int modifiers)
{
    // Anything that is not a QWindow is ignored without notice.
    if (auto *target = qobject_cast<QWindow *>(window))
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
}
