// The tray icon with its menu: connect/disconnect, settings and quit. The icon is grey
// while disconnected, coloured while connected and flashes between the two while a
// connection is being made or ended. On a desktop without a system tray nothing is
// created and every operation does nothing.
#pragma once

#include "records/ConnectionState.h"

#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QSystemTrayIcon>

class QAction;
class QMenu;
class QTimer;

class SystemTray : public QObject
{
    Q_OBJECT

public:
    static constexpr int flashingIntervalMs = 1000;
    static constexpr int messageTimeoutMs = 10000;

    explicit SystemTray(QObject *parent = nullptr);
    ~SystemTray() override;

    // Grey copy of a picture: each pixel becomes (11 red + 16 green + 5 blue) / 32 in all
    // three colours, with a third of its alpha.
    static QPixmap grayscalePixmap(const QPixmap &pixmap);

    // Whether the desktop offered a tray when this object was made.
    bool exists() const { return m_trayIcon != nullptr; }

    void retranslateUi();
    // Text, enabled state and icon of the connect/disconnect item for a connection state.
    void updateSystemTrayMenuItem(ConnectionState::Id state);
    // Follows a connection state report: the menu item, and when the state changed, the
    // tool tip ("Disconnected", "Connected" with `place` appended when given, empty
    // otherwise) and, unless it is the first report or `notify` is false, a notification
    // with that text. Returns whether the state differs from the previous report.
    bool reportConnectionState(ConnectionState::Id state, const QString &place, bool notify);

    // Shows or hides the connect/disconnect and settings items and the separators.
    void setAllActionVisible(bool visible);
    void setToolTip(const QString &text);
    // A notification with the information icon for 10 s; an empty message is not shown.
    void showMessage(const QString &title, const QString &message);
    void setEnabled(bool enabled);
    bool isEnabled() const;
    // Leaves only the quit item in the menu.
    void setQuitMode();

    // For the application object and tests.
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    QMenu *menu() const { return m_menu; }
    QAction *connectDisconnectAction() const { return m_connectDisconnectAction; }
    QAction *settingsAction() const { return m_settingsAction; }
    QAction *exitAction() const { return m_exitAction; }
    bool isFlashing() const;
    bool coloredIconShown() const { return m_coloredIconShown; }

signals:
    void connectDisconnectActionClicked();
    void settingsActionClicked();
    void exitActionClicked();
    // The icon was clicked with the left button.
    void triggeredClicked();

private slots:
    void onFlashingTimerTimeout();
    void onSystemTrayIconActivated(QSystemTrayIcon::ActivationReason reason);

private:
    void showColoredIcon(bool colored);

    QAction *m_connectDisconnectAction = nullptr;
    QAction *m_exitAction = nullptr;
    QAction *m_settingsAction = nullptr;
    QIcon m_coloredIcon;
    QIcon m_grayIcon;
    QMenu *m_menu = nullptr;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QTimer *m_flashingTimer = nullptr;
    bool m_coloredIconShown = false;
    ConnectionState::Id m_previousState = ConnectionState::Unknown;
};
