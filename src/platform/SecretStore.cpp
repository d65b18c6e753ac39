/*
 * Reads, writes and deletes secrets in the desktop's store through QtKeychain jobs, without
 * blocking the caller. Each request builds its own job, connects the callback to the job's
 * finished signal and only then starts it. When the job ends, its error code is reduced to an
 * Outcome and handed to the callback. The store is the parent of its jobs and the context of their
 * connections.
 */
#include "platform/SecretStore.h"

#include <qt6keychain/keychain.h>

namespace platform {

namespace {

SecretStore::Result resultOf(const QKeychain::Job &job)
{
    SecretStore::Result r;
    switch (job.error()) {
    case QKeychain::NoError:
        r.outcome = SecretStore::Outcome::Done;
        return r;
    case QKeychain::EntryNotFound:
        r.outcome = SecretStore::Outcome::NotFound;
        break;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        r.outcome = SecretStore::Outcome::Denied;
        break;
    default:
        r.outcome = SecretStore::Outcome::Unavailable;
        break;
    }
    // Only failures get here: Done has returned above, so its `why` stays empty.
    r.why = job.errorString();
    return r;
}

// Runs a job once with the store as its owner: a store destroyed first takes its jobs with it, and
// their answers never arrive.
template <typename JobType> JobType *startJob(QObject *owner, const QString &service, const QString &key)
{
    auto *job = new JobType(service, owner);
    job->setKey(key);
    // Never the library's clear-text fallback in a settings file.
    job->setInsecureFallback(false);
    // Handed back unstarted: the caller still has to set the text to write and connect to finished
    // before it calls start().
    return job;
}

} // namespace

SecretStore::SecretStore(const QString &service, QObject *parent) : QObject(parent), m_service(service) {}

void SecretStore::read(const QString &key, Callback done)
{
    auto *job = startJob<QKeychain::ReadPasswordJob>(this, m_service, key);
    connect(job, &QKeychain::Job::finished, this, [job, done = std::move(done)] {
        // The raw job pointer is good here because the job deletes itself later, from the event
        // loop, once finished has been emitted.
        Result r = resultOf(*job);
        if (r.outcome == Outcome::Done)
            r.secret = job->textData();
        done(r);
    });
    job->start();
}

void SecretStore::write(const QString &key, const QString &secret, Callback done)
{
    auto *job = startJob<QKeychain::WritePasswordJob>(this, m_service, key);
    job->setTextData(secret);
    connect(job, &QKeychain::Job::finished, this, [job, done = std::move(done)] { done(resultOf(*job)); });
    job->start();
}

void SecretStore::forget(const QString &key, Callback done)
{
    auto *job = startJob<QKeychain::DeletePasswordJob>(this, m_service, key);
    connect(job, &QKeychain::Job::finished, this, [job, done = std::move(done)] { done(resultOf(*job)); });
    job->start();
}

} // namespace platform
