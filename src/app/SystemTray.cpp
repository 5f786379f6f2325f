/*
 * Builds the tray icon, its menu and a flashing timer once, in the constructor, and only when the
 * desktop has a tray. Without a tray all pointers stay null, and the methods that use those
 * objects return early. reportConnectionState() passes each state to updateSystemTrayMenuItem(),
 * which sets the menu item and the icon; it then sets the tool tip and any notification itself.
 * The icon is either the coloured picture or its grey copy. showColoredIcon() fixes one of them
 * and stops flashing, and while a connection is in progress the timer swaps them every second.
 */
#include "app/SystemTray.h"

#include "base/Env.h"

#include <QAction>
#include <QCursor>
#include <QImage>
#include <QMenu>
#include <QTimer>

SystemTray::SystemTray(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("SystemTray"));
    // Without a tray every pointer stays null, and exists() stays false.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;

    m_flashingTimer = new QTimer(this);
    m_flashingTimer->setInterval(flashingIntervalMs);
    connect(m_flashingTimer, &QTimer::timeout, this, &SystemTray::onFlashingTimerTimeout);

    const QPixmap picture(QStringLiteral(":/resources/icons/app/app.png"));
    m_coloredIcon = QIcon(picture);
    // Both icons come from the same picture, so flashing changes only colour and alpha.
    m_grayIcon = QIcon(grayscalePixmap(picture));

    m_connectDisconnectAction = new QAction(this);
    m_settingsAction = new QAction(this);
    m_exitAction = new QAction(this);
    connect(m_connectDisconnectAction, &QAction::triggered, this,
            &SystemTray::connectDisconnectActionClicked);
    connect(m_settingsAction, &QAction::triggered, this, &SystemTray::settingsActionClicked);
    connect(m_exitAction, &QAction::triggered, this, &SystemTray::exitActionClicked);
    // Sets the settings and quit texts; the connect/disconnect text comes from
    // updateSystemTrayMenuItem().
    retranslateUi();

    m_menu = new QMenu;
    m_menu->setObjectName(QStringLiteral("SystemTrayMenu"));
    m_menu->addAction(m_connectDisconnectAction);
    m_menu->addAction(m_settingsAction);
    m_menu->addSeparator();
    m_menu->addAction(m_exitAction);

    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setContextMenu(m_menu);
    // The icon stays grey until a connection report says otherwise.
    m_trayIcon->setIcon(m_grayIcon);
    m_trayIcon->setVisible(true);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &SystemTray::onSystemTrayIconActivated);
}

SystemTray::~SystemTray()
{
    // The menu is a widget without a QObject parent; the icon that shows it goes first.
    delete m_trayIcon;
    delete m_menu;
}

QPixmap SystemTray::grayscalePixmap(const QPixmap &pixmap)
{
    // Converting to ARGB32 makes every scan line an array of QRgb, which the loop rewrites in
    // place.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            // The weights sum to 32, so white stays 255, and pure red (255, 0, 0) gives 11 * 255 /
            // 32 = 87. An opaque pixel keeps 255 / 3 = 85 of alpha.
            const int gray = (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) / 32;
            line[x] = qRgba(gray, gray, gray, qAlpha(pixel) / 3);
        }
    }
    return QPixmap::fromImage(image);
}

void SystemTray::retranslateUi()
{
    // Without a tray no actions exist.
    if (!m_settingsAction)
        return;
    m_settingsAction->setText(tr("Settings"));
    m_exitAction->setText(tr("Quit"));
}

void SystemTray::updateSystemTrayMenuItem(ConnectionState::Id state)
{
    if (!exists())
        return;
    // Every state but Disconnected can be left: the item disconnects, and cancels an attempt
    // or a reconnection. While a disconnection runs it shows the state.
    QString text = tr("Disconnect");
    bool enabled = true;
    switch (state) {
    case ConnectionState::Disconnected:
        text = tr("Connect");
        // Connecting is not offered in theme editor mode.
        enabled = !Env::themeEditorMode();
        showColoredIcon(false);
        break;
    case ConnectionState::Disconnecting:
        text = ConnectionState::stateToTrString(state);
        enabled = false;
        // The timer starts only when it is idle, so repeated reports of the same state do not
        // restart its phase.
        if (!m_flashingTimer->isActive())
            m_flashingTimer->start();
        break;
    case ConnectionState::Connecting:
    case ConnectionState::Reconnecting:
        if (!m_flashingTimer->isActive())
            m_flashingTimer->start();
        break;
    case ConnectionState::Connected:
        showColoredIcon(true);
        break;
    case ConnectionState::Preparing:
    case ConnectionState::Error:
    case ConnectionState::Unknown:
        showColoredIcon(false);
        break;
    }
    // Connecting and Reconnecting keep the default "Disconnect" text and stay enabled.
    m_connectDisconnectAction->setText(text);
    m_connectDisconnectAction->setEnabled(enabled);
}

bool SystemTray::reportConnectionState(ConnectionState::Id state, const QString &place, bool notify)
{
    // This runs on every report, even when the state is unchanged.
    updateSystemTrayMenuItem(state);
    if (state == m_previousState)
        return false;
    const ConnectionState::Id previous = m_previousState;
    m_previousState = state;

    QString message;
    if (state == ConnectionState::Disconnected) {
        message = tr("Disconnected");
    } else if (state == ConnectionState::Connected) {
        message = tr("Connected");
        if (!place.isEmpty())
            message += QStringLiteral(": %1").arg(place);
    }
    // Other states leave the message empty, which clears the tool tip and shows no notification.
    setToolTip(message);
    // A change away from Unknown, as at the first report, gives no notification.
    if (previous != ConnectionState::Unknown && notify)
        showMessage(QString(), message);
    return true;
}

void SystemTray::setAllActionVisible(bool visible)
{
    if (!exists())
        return;
    const QList<QAction *> actions = m_menu->actions();
    for (QAction *action : actions) {
        // Separators are entries in actions() too, so they are hidden as well; the quit item
        // always stays.
        if (action != m_exitAction)
            action->setVisible(visible);
    }
}

void SystemTray::setToolTip(const QString &text)
{
    if (exists())
        m_trayIcon->setToolTip(text);
}

void SystemTray::showMessage(const QString &title, const QString &message)
{
    if (exists() && !message.isEmpty())
        m_trayIcon->showMessage(title, message, QSystemTrayIcon::Information, messageTimeoutMs);
}

void SystemTray::setEnabled(bool enabled)
{
    if (exists())
        m_menu->setEnabled(enabled);
}

bool SystemTray::isEnabled() const
{
    return exists() && m_menu->isEnabled();
}

void SystemTray::setQuitMode()
{
    if (!exists())
        return;
    // clear() deletes actions the menu owns, such as the separators. The three item actions have
    // this object as parent, so they survive.
    m_menu->clear();
    m_menu->addAction(m_exitAction);
}

bool SystemTray::isFlashing() const
{
    return exists() && m_flashingTimer->isActive();
}

void SystemTray::onFlashingTimerTimeout()
{
    // Each timeout swaps the icons, one colour change per second.
    m_coloredIconShown = !m_coloredIconShown;
    m_trayIcon->setIcon(m_coloredIconShown ? m_coloredIcon : m_grayIcon);
}

void SystemTray::onSystemTrayIconActivated(QSystemTrayIcon::ActivationReason reason)
{
    // A disabled menu also blocks the left-click signal.
    if (!m_menu->isEnabled())
        return;
    switch (reason) {
    case QSystemTrayIcon::Context:
        if (m_menu->isVisible())
            m_menu->popup(QCursor::pos());
        else
            m_menu->hide();
        break;
    case QSystemTrayIcon::Trigger:
        emit triggeredClicked();
        break;
    default:
        break;
    }
}

void SystemTray::showColoredIcon(bool colored)
{
    // Stopping the timer first keeps a pending tick from overwriting the fixed icon.
    m_flashingTimer->stop();
    m_coloredIconShown = colored;
    m_trayIcon->setIcon(colored ? m_coloredIcon : m_grayIcon);
}
