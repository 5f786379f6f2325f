// Secrets in the desktop's secret store (Secret Service through QtKeychain). A store that
// does not answer within `timeoutMs`, or answers with an error other than "not found",
// counts as unavailable for the rest of the object's life, so that callers fall back
// without waiting again.
//
// The store's jobs run one after another, in the order they were asked for, in one worker
// thread that every store object shares and that lives as long as the process (the
// secret-store library binds its connection to the thread that first used it). So a read
// always sees the writes and removals asked for before it, by any store object; a job that
// never answers holds up the ones after it, which are then given up on in the same way.
//
// There are two forms of every call:
// - The waiting form returns the answer. The calling thread waits on a condition and runs
//   no events of its own meanwhile, so no queued signal, timer or network reply of the
//   caller's thread can run in the middle of a call (the settings file's open group, for
//   one, stays the caller's). Meant for the start of the program, before any window shows.
// - The asynchronous form returns at once; its answer comes back later as a queued call in
//   the store object's thread, and only while the context object still exists. An answer
//   that does not come within `timeoutMs` is given as Unavailable. waitForPending() gives
//   the answers still outstanding at once, for the end of the program.
#pragma once

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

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
    using Done = std::function<void(Result)>;

    static constexpr int timeoutMs = 5000;

    explicit CredentialStore(const QString &service, QObject *parent = nullptr);
    ~CredentialStore() override;

    // False once the store failed to answer.
    bool available() const { return m_available; }
    // How many requests the store objects of this process have sent so far.
    static int requests();

    Result read(const QString &key, QString &value);
    Result write(const QString &key, const QString &value);
    // Removing an entry that does not exist is Ok.
    Result remove(const QString &key);

    // Asynchronous forms. `done` (which may be empty) runs in this object's thread, if
    // `context` still exists then (a null context: as long as this object exists).
    void write(const QString &key, const QString &value, QObject *context, Done done);
    void remove(const QString &key, QObject *context, Done done);

    // How many asynchronous answers of this object have not been given yet.
    int pending() const { return m_pending.size(); }
    // Waits at most `ms` (and no request longer than `timeoutMs` after it was sent) for the
    // asynchronous requests of this object sent so far, and gives their answers now, before
    // returning; those without an answer by then get Unavailable. True when every one of
    // them was answered by the store.
    bool waitForPending(int ms);

private:
    struct Outcome;
    struct Link;
    enum class Operation
    {
        Read,
        Write,
        Remove
    };
    struct Request
    {
        quint64 id = 0;
        Operation operation = Operation::Write;
        // Empty when the request was never sent (the store was unavailable already).
        std::shared_ptr<Outcome> outcome;
        QElapsedTimer sent;
        QDeadlineTimer deadline;
        QPointer<QObject> context;
        bool hasContext = false;
        Done done;
    };

    std::shared_ptr<Outcome> send(Operation operation, const QString &key, const QString &input,
                                  bool notify, quint64 id);
    Result run(Operation operation, const QString &key, const QString &input, QString *output);
    void post(Operation operation, const QString &key, const QString &input, QObject *context,
              Done done);
    // Gives the answer of the request `id` if it was not given yet: the store's answer if
    // it came, else Unavailable.
    void answer(quint64 id);
    // The answer of a finished job, or of one given up after `waitedMs`; marks the store
    // unavailable on failures.
    Result conclude(const Outcome *outcome, bool finished, qint64 waitedMs, QString *output);

    QString m_service;
    bool m_available = true;
    quint64 m_lastId = 0;
    QList<Request> m_pending;
    std::shared_ptr<Link> m_link;
};
