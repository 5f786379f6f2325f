#include "settings/CredentialStore.h"

#include "base/Log.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>
#include <QtDebug>
#include <qt5keychain/keychain.h>

#include <atomic>
#include <deque>

// What one job reports; shared by the caller and the worker thread, so that a job that
// answers after the caller gave up writes into memory that still exists.
struct CredentialStore::Outcome
{
    QMutex mutex;
    QWaitCondition done;
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString errorText;
    QString text;
};

// The way back from the worker thread to a store object; cleared when the object goes, so
// that a late answer is never posted to an object that no longer exists.
struct CredentialStore::Link
{
    QMutex mutex;
    CredentialStore *store = nullptr;
};

namespace {
std::atomic<int> requestCount{0};

// One job of the worker thread: how to make it, and what to do with its answer (in the
// worker thread).
struct Task
{
    std::function<QKeychain::Job *()> create;
    std::function<void(QKeychain::Job *)> finished;
};

// An object living in the shared worker thread. The thread is never stopped: it ends with
// the process, so that a job that never answers cannot hold up the program's end.
QObject *worker()
{
    static QObject *object = [] {
        auto *thread = new QThread;
        thread->setObjectName(QStringLiteral("CredentialStore"));
        auto *context = new QObject;
        context->moveToThread(thread);
        thread->start();
        return context;
    }();
    return object;
}

// The jobs not started yet and whether one is under way; used in the worker thread only.
std::deque<Task> &waitingTasks()
{
    static std::deque<Task> tasks;
    return tasks;
}
bool taskRunning = false;

// Starts the next job unless one is under way: the store sees the jobs one after another,
// in the order they were asked for.
void startNextTask()
{
    if (taskRunning || waitingTasks().empty())
        return;
    const Task task = waitingTasks().front();
    waitingTasks().pop_front();
    taskRunning = true;
    QKeychain::Job *job = task.create();
    // The job deletes itself once it has finished, also after the caller gave up.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished,
                     [finished = task.finished](QKeychain::Job *done) {
                         finished(done);
                         taskRunning = false;
                         QMetaObject::invokeMethod(
                             worker(), [] { startNextTask(); }, Qt::QueuedConnection);
                     });
    job->start();
}

void enqueue(const Task &task)
{
    QMetaObject::invokeMethod(
        worker(),
        [task] {
            waitingTasks().push_back(task);
            startNextTask();
        },
        Qt::QueuedConnection);
}
} // namespace

CredentialStore::CredentialStore(const QString &service, QObject *parent)
    : QObject(parent), m_service(service), m_link(std::make_shared<Link>())
{
    setObjectName(QStringLiteral("CredentialStore"));
    m_link->store = this;
}

CredentialStore::~CredentialStore()
{
    QMutexLocker lock(&m_link->mutex);
    m_link->store = nullptr;
}

int CredentialStore::requests()
{
    return requestCount;
}

CredentialStore::Result CredentialStore::read(const QString &key, QString &value)
{
    return run(Operation::Read, key, QString(), &value);
}

CredentialStore::Result CredentialStore::write(const QString &key, const QString &value)
{
    return run(Operation::Write, key, value, nullptr);
}

CredentialStore::Result CredentialStore::remove(const QString &key)
{
    const Result result = run(Operation::Remove, key, QString(), nullptr);
    return result == Result::NotFound ? Result::Ok : result;
}

void CredentialStore::write(const QString &key, const QString &value, QObject *context, Done done)
{
    post(Operation::Write, key, value, context, std::move(done));
}

void CredentialStore::remove(const QString &key, QObject *context, Done done)
{
    post(Operation::Remove, key, QString(), context, std::move(done));
}

bool CredentialStore::waitForPending(int ms)
{
    const QDeadlineTimer overall(ms);
    const quint64 last = m_lastId;
    bool allAnswered = true;
    // Answers may ask for more; only the requests sent before this call are waited for.
    while (!m_pending.isEmpty() && m_pending.first().id <= last) {
        const Request &request = m_pending.first();
        const quint64 id = request.id;
        if (request.outcome) {
            Outcome *outcome = request.outcome.get();
            const QDeadlineTimer deadline = request.deadline < overall ? request.deadline : overall;
            QMutexLocker lock(&outcome->mutex);
            while (!outcome->finished && outcome->done.wait(&outcome->mutex, deadline)) {
            }
            if (!outcome->finished)
                allAnswered = false;
        }
        answer(id);
    }
    return allAnswered;
}

std::shared_ptr<CredentialStore::Outcome> CredentialStore::send(Operation operation,
                                                                const QString &key,
                                                                const QString &input, bool notify,
                                                                quint64 id)
{
    ++requestCount;
    auto outcome = std::make_shared<Outcome>();
    const QString service = m_service;
    const std::shared_ptr<Link> link = notify ? m_link : nullptr;
    Task task;
    task.create = [service, operation, key, input] {
        QKeychain::Job *job = nullptr;
        switch (operation) {
        case Operation::Read:
            job = new QKeychain::ReadPasswordJob(service);
            break;
        case Operation::Write: {
            auto *writeJob = new QKeychain::WritePasswordJob(service);
            writeJob->setTextData(input);
            job = writeJob;
            break;
        }
        case Operation::Remove:
            job = new QKeychain::DeletePasswordJob(service);
            break;
        }
        job->setKey(key);
        return job;
    };
    task.finished = [outcome, link, id](QKeychain::Job *done) {
        {
            QMutexLocker lock(&outcome->mutex);
            outcome->finished = true;
            outcome->error = done->error();
            outcome->errorText = done->errorString();
            if (outcome->error == QKeychain::NoError)
                if (auto *readJob = qobject_cast<QKeychain::ReadPasswordJob *>(done))
                    outcome->text = readJob->textData();
            outcome->done.wakeAll();
        }
        if (!link)
            return;
        QMutexLocker lock(&link->mutex);
        if (CredentialStore *store = link->store)
            QMetaObject::invokeMethod(
                store, [store, id] { store->answer(id); }, Qt::QueuedConnection);
    };
    enqueue(task);
    return outcome;
}

CredentialStore::Result CredentialStore::run(Operation operation, const QString &key,
                                             const QString &input, QString *output)
{
    if (!m_available)
        return Result::Unavailable;

    const std::shared_ptr<Outcome> outcome = send(operation, key, input, false, 0);
    QMutexLocker lock(&outcome->mutex);
    const QDeadlineTimer deadline(timeoutMs);
    while (!outcome->finished && outcome->done.wait(&outcome->mutex, deadline)) {
    }
    const bool finished = outcome->finished;
    lock.unlock();
    return conclude(outcome.get(), finished, timeoutMs, output);
}

void CredentialStore::post(Operation operation, const QString &key, const QString &input,
                           QObject *context, Done done)
{
    Request request;
    request.id = ++m_lastId;
    request.operation = operation;
    request.sent.start();
    request.deadline = QDeadlineTimer(timeoutMs);
    request.context = context;
    request.hasContext = context != nullptr;
    request.done = std::move(done);
    if (m_available)
        request.outcome = send(operation, key, input, true, request.id);
    m_pending.append(request);

    const quint64 id = request.id;
    if (request.outcome)
        QTimer::singleShot(timeoutMs, Qt::PreciseTimer, this, [this, id] { answer(id); });
    else
        QMetaObject::invokeMethod(
            this, [this, id] { answer(id); }, Qt::QueuedConnection);
}

void CredentialStore::answer(quint64 id)
{
    int index = 0;
    while (index < m_pending.size() && m_pending.at(index).id != id)
        ++index;
    if (index == m_pending.size())
        return; // given already
    const Request request = m_pending.takeAt(index);

    Result result = Result::Unavailable;
    if (request.outcome) {
        QMutexLocker lock(&request.outcome->mutex);
        const bool finished = request.outcome->finished;
        lock.unlock();
        result = conclude(request.outcome.get(), finished, request.sent.elapsed(), nullptr);
    }
    if (request.operation == Operation::Remove && result == Result::NotFound)
        result = Result::Ok;
    if (request.done && (!request.hasContext || request.context))
        request.done(result);
}

CredentialStore::Result CredentialStore::conclude(const Outcome *outcome, bool finished,
                                                  qint64 waitedMs, QString *output)
{
    // Only the first failure is reported; the requests after it fail the same way.
    const bool wasAvailable = m_available;
    if (!finished) {
        m_available = false;
        if (wasAvailable)
            Log::warning(this) << "The secret store did not answer within " << waitedMs << " ms";
        return Result::Unavailable;
    }
    if (outcome->error == QKeychain::NoError) {
        if (output)
            *output = outcome->text;
        return Result::Ok;
    }
    if (outcome->error == QKeychain::EntryNotFound)
        return Result::NotFound;
    m_available = false;
    if (wasAvailable)
        Log::warning(this) << "The secret store is not available: " << outcome->errorText;
    return Result::Unavailable;
}
