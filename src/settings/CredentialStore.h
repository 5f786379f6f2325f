// Secrets in the desktop's secret store (Secret Service through QtKeychain). Every call
// waits for the store's answer, at most `timeoutMs`; a store that does not answer, or
// answers with an error other than "not found", counts as unavailable for the rest of the
// object's life, so that callers fall back without waiting again.
//
// The store's jobs run in one worker thread that every store object shares and that lives
// as long as the process (the secret-store library binds its connection to the thread
// that first used it); the calling thread waits on a condition and runs no events of its
// own meanwhile. So no queued signal, timer or network reply of the caller's thread can run
// in the middle of a call (the settings file's open group, for one, stays the caller's).
#pragma once

#include <QObject>
#include <QString>

class CredentialStore : public QObject
{
    Q_OBJECT

public:
    enum class Result
    {
        Ok,
        NotFound,
        Unavailable
    };

    static constexpr int timeoutMs = 5000;

    explicit CredentialStore(const QString &service, QObject *parent = nullptr);

    // False once the store failed to answer.
    bool available() const { return m_available; }
    // How many requests the store objects of this process have sent so far.
    static int requests();

    Result read(const QString &key, QString &value);
    Result write(const QString &key, const QString &value);
    // Removing an entry that does not exist is Ok.
    Result remove(const QString &key);

private:
    enum class Operation
    {
        Read,
        Write,
        Remove
    };
    Result run(Operation operation, const QString &key, const QString &input, QString *output);

    QString m_service;
    bool m_available = true;
};
