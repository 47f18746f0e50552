#pragma once

#include "Platform/Foundation/SerialQueue.h"

#include <QJsonObject>
#include <QMutex>
#include <QString>

// The one place where the application keeps secrets (the user token and the other sign-in
// secrets): never in the user defaults, never logged or described. They are held in memory and
// saved in the background, atomically, to a file that only the device user can read, in a
// folder only that user can enter ("Private" in the Library folder). A system keychain, where
// the platform offers a synchronous one, would be added here and nowhere else. Safe to use from
// any thread.
class SecretStore
{
public:
    // One per data root (a test that moves the root gets a fresh store).
    static SecretStore &shared();

    explicit SecretStore(QString filePath);
    ~SecretStore();
    SecretStore(const SecretStore &) = delete;
    SecretStore &operator=(const SecretStore &) = delete;

    // Null when none is kept.
    QString secret(const QString &key) const;
    // A null value removes the secret.
    void setSecret(const QString &key, const QString &value);
    // Blocks until the saves are on disk; for shutdown and tests.
    bool waitForPendingSaves(int milliseconds = -1);

private:
    static void write(const QString &filePath, const QJsonObject &values);

    const QString m_filePath;
    mutable QMutex m_mutex;
    QJsonObject m_values;
    pf::SerialQueue m_saves;
};
