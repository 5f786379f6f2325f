#include "settings/CredentialStore.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>
#include <QtDebug>
#include <qt5keychain/keychain.h>

#include <atomic>
#include <memory>

namespace {
// What one job reports; shared by the waiting caller and the worker thread, so that a job
// that answers after the caller gave up writes into memory that still exists.
struct Outcome
{
    QMutex mutex;
    QWaitCondition done;
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString errorText;
    QString text;
};

std::atomic<int> requestCount{0};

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
} // namespace

CredentialStore::CredentialStore(const QString &service, QObject *parent)
    : QObject(parent), m_service(service)
{
    setObjectName(QStringLiteral("CredentialStore"));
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

CredentialStore::Result CredentialStore::run(Operation operation, const QString &key,
                                             const QString &input, QString *output)
{
    if (!m_available)
        return Result::Unavailable;

    ++requestCount;
    auto outcome = std::make_shared<Outcome>();
    const QString service = m_service;
    QMetaObject::invokeMethod(
        worker(),
        [service, operation, key, input, outcome] {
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
            // The job deletes itself once it has finished, also after the caller gave up.
            job->setAutoDelete(true);
            job->setInsecureFallback(false);
            job->setKey(key);
            QObject::connect(job, &QKeychain::Job::finished, [outcome](QKeychain::Job *done) {
                QMutexLocker lock(&outcome->mutex);
                outcome->finished = true;
                outcome->error = done->error();
                outcome->errorText = done->errorString();
                if (outcome->error == QKeychain::NoError)
                    if (auto *readJob = qobject_cast<QKeychain::ReadPasswordJob *>(done))
                        outcome->text = readJob->textData();
                outcome->done.wakeAll();
            });
            job->start();
        },
        Qt::QueuedConnection);

    QMutexLocker lock(&outcome->mutex);
    const QDeadlineTimer deadline(timeoutMs);
    while (!outcome->finished && outcome->done.wait(&outcome->mutex, deadline)) {
    }
    if (!outcome->finished) {
        m_available = false;
        qWarning().noquote().nospace()
            << objectName() << ": "
            << "The secret store did not answer within " << timeoutMs << " ms";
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
    qWarning().noquote().nospace() << objectName() << ": "
                                   << "The secret store is not available: " << outcome->errorText;
    return Result::Unavailable;
}
