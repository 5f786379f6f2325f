// Helpers a Qt Quick Test calls from QML: the environment, theme files, captured log
// lines and window pictures.
#pragma once

#include <QObject>
#include <QStringList>

class QmlTestSupport : public QObject
{
    Q_OBJECT

public:
    explicit QmlTestSupport(QObject *parent = nullptr) : QObject(parent)
    {
        setObjectName(QStringLiteral("QmlTestSupport"));
    }
    Q_INVOKABLE void setEnv(const QString &name, const QString &value);
    Q_INVOKABLE void unsetEnv(const QString &name);
    // A fresh empty folder under the test's temporary folder, as a local file URL.
    Q_INVOKABLE QString tempFolderUrl(const QString &name) const;
    Q_INVOKABLE bool writeFile(const QString &url, const QString &text) const;
    Q_INVOKABLE QString readFile(const QString &url) const;
    // The value of KEY in GROUP of an INI file.
    Q_INVOKABLE QString iniValue(const QString &url, const QString &group,
                                 const QString &key) const;
    // Copies a file (a local file URL, or a "qrc:" resource) to a local file URL.
    Q_INVOKABLE bool copyFile(const QString &from, const QString &to) const;
    Q_INVOKABLE bool setReadOnly(const QString &url, bool readOnly) const;
    Q_INVOKABLE bool exists(const QString &url) const;
    // Starts capturing log lines (in front of the test library's own handler).
    Q_INVOKABLE void startCapture();
    // Log lines (program and QML messages) seen since the last call of clearLog.
    Q_INVOKABLE QStringList logLines() const;
    Q_INVOKABLE void clearLog();
    // The QML warnings seen since the last call, which a test fails on.
    Q_INVOKABLE QStringList takeQmlWarnings();
    // QML warnings seen outside any test (checked when the program ends).
    static QStringList allQmlWarnings();
    // Presses and releases a key in the window of an item (the test functions of QML reach
    // only the test's own window).
    Q_INVOKABLE void keyClick(QObject *item, int key, int modifiers = 0) const;
    // Saves a picture of the window of an item into build/screenshots/FOLDER/NAME.png.
    Q_INVOKABLE QString saveWindowPicture(QObject *item, const QString &folder,
                                          const QString &name) const;

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);
};
