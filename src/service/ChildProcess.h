#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs a program locally, as the user, and reports whether it ended well.
class ChildProcess : public QObject
{
    Q_OBJECT

public:
    explicit ChildProcess(QObject *parent = nullptr);
    // Waits up to 10 s for a running program to end.
    ~ChildProcess() override;

    // Starts the program without waiting; a program still running is killed first, and the
    // new one starts once the old one's end is reported (never waiting for it here).
    void executeCommand(const QString &program, const QStringList &arguments);

    // Runs the program and waits up to 30 s for it; with output set, returns its standard
    // output as Latin-1 text up to the first zero byte, split at "\n" (empty parts kept),
    // else an empty list.
    static QStringList executeCommandAndWait(const QString &program, const QStringList &arguments,
                                             bool output);

    static QString errorText(QProcess::ProcessError error);

signals:
    void processFinished(bool success);

public slots:
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onErrorOccurred(QProcess::ProcessError error);

private:
    QProcess m_process;
    // The program to start once the killed one has ended.
    QString m_nextProgram;
    QStringList m_nextArguments;
    bool m_startPending = false;
};
