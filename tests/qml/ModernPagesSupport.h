// Context objects of the modern look's server list page, dialogs and small windows for
// their Qt Quick tests: the real models, theme, settings and API client where the pages
// use them, and small recording stand-ins for the application object and the logger.
#pragma once

#include "api/Account.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QVariantList>

class DevBackend;
class LogListModel;
class QQmlEngine;
class QTranslator;
class ServerListModel;

// Counts every warning and critical message of QML from the moment it is installed; the
// test cases compare the count with zero after each test function.
class WarningGuard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(QString text READ text)

public:
    explicit WarningGuard(QObject *parent = nullptr);
    // Puts the guard in front of the current message handler (again).
    Q_INVOKABLE void install();
    Q_INVOKABLE void reset();
    int count() const;
    QString text() const;
};

// The parts of the application object the pages call, recording the calls.
class QmlAppStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList calls READ calls)

public:
    QmlAppStandIn(const QList<ServerListModel *> &models, QObject *parent = nullptr);

    Q_INVOKABLE void setFavorite(const QString &serverId, bool set);
    Q_INVOKABLE QObject *account() { return &m_account; }
    Q_INVOKABLE void logout();
    Q_INVOKABLE void setAccount(const QString &userName, const QString &status,
                                const QString &updated, const QString &created);
    Q_INVOKABLE void clearCalls() { m_calls.clear(); }
    QStringList calls() const { return m_calls; }

private:
    QList<ServerListModel *> m_models;
    Account m_account;
    QStringList m_calls;
};

// The logger's QML side: records what QML logs.
class LoggerStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList lines READ lines)

public:
    explicit LoggerStandIn(QObject *parent = nullptr);
    Q_INVOKABLE void qmlLog(const QString &objectName, const QString &message);
    Q_INVOKABLE void clear() { m_lines.clear(); }
    QStringList lines() const { return m_lines; }

private:
    QStringList m_lines;
};

// What the tests need beyond the context objects: the language, the development backend,
// server lists of a chosen size, pictures.
class ModernPagesSupport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
    Q_PROPERTY(QString backendError READ backendError)

public:
    ModernPagesSupport(QQmlEngine *engine, const QList<ServerListModel *> &models,
                       LogListModel *logListModel, QObject *parent = nullptr);
    ~ModernPagesSupport() override;

    // Loads the translation of a language ("en" for none) and retranslates the engine.
    Q_INVOKABLE bool setLanguage(const QString &code);
    // Fills the three server models from the development feed.
    Q_INVOKABLE void loadDevelopmentServers();
    // Fills the all-servers model with `count` generated servers in 100 countries.
    Q_INVOKABLE void loadGeneratedServers(int count);
    Q_INVOKABLE void clearServers();
    Q_INVOKABLE void setFavorites(const QStringList &ids);
    Q_INVOKABLE void addRecentServer(const QString &ip);
    // Starts the development backend (once); false with backendError set when it did not.
    Q_INVOKABLE bool startBackend();
    Q_INVOKABLE bool backendControl(const QString &path, const QString &mode);
    Q_INVOKABLE bool backendReset();
    // The text parts of the received feedback requests, oldest first: name -> body.
    Q_INVOKABLE QVariantList feedbackRequests() const;
    Q_INVOKABLE QString settingsLogWindowPosition() const;
    Q_INVOKABLE void setLogWindowPosition(const QRect &rect);
    Q_INVOKABLE void appendLogLines(int count);
    // Types a key into another window than the test's own (the test functions can't).
    Q_INVOKABLE void keyClick(QObject *window, int key, int modifiers = 0);
    QString screenshotDir() const;
    QString backendError() const { return m_backendError; }

private:
    QQmlEngine *m_engine;
    QList<ServerListModel *> m_models;
    LogListModel *m_logListModel;
    QTranslator *m_translator = nullptr;
    DevBackend *m_backend = nullptr;
    QString m_backendError;
};
