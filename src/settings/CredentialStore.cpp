#include "settings/CredentialStore.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QtDebug>
#include <qt5keychain/keychain.h>

CredentialStore::CredentialStore(const QString &service, QObject *parent)
    : QObject(parent), m_service(service)
{
    setObjectName(QStringLiteral("CredentialStore"));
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

    QKeychain::Job *job = nullptr;
    switch (operation) {
    case Operation::Read:
        job = new QKeychain::ReadPasswordJob(m_service);
        break;
    case Operation::Write: {
        auto *writeJob = new QKeychain::WritePasswordJob(m_service);
        writeJob->setTextData(input);
        job = writeJob;
        break;
    }
    case Operation::Remove:
        job = new QKeychain::DeletePasswordJob(m_service);
        break;
    }
    // The job deletes itself once it has finished, also when it finishes after a time-out.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);

    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString errorText;
    QEventLoop loop;
    QPointer<QEventLoop> guard(&loop);
    connect(job, &QKeychain::Job::finished, &loop, [&, guard](QKeychain::Job *done) {
        if (!guard)
            return;
        finished = true;
        error = done->error();
        errorText = done->errorString();
        if (error == QKeychain::NoError && output)
            *output = static_cast<QKeychain::ReadPasswordJob *>(done)->textData();
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (!finished) {
        disconnect(job, nullptr, &loop, nullptr);
        m_available = false;
        qWarning().noquote().nospace()
            << objectName() << ": "
            << "The secret store did not answer within " << timeoutMs << " ms";
        return Result::Unavailable;
    }
    if (error == QKeychain::NoError)
        return Result::Ok;
    if (error == QKeychain::EntryNotFound)
        return Result::NotFound;
    m_available = false;
    qWarning().noquote().nospace() << objectName() << ": "
                                   << "The secret store is not available: " << errorText;
    return Result::Unavailable;
}
