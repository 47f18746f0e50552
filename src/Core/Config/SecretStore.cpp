#include "Core/Config/SecretStore.h"

#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/JsonReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QMutexLocker>

#include <memory>

namespace {

constexpr QFileDevice::Permissions ownerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions ownerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString secretsFilePath()
{
    return QDir(pf::AppFolders::libraryPath()).filePath(QStringLiteral("Private/secrets.json"));
}

QJsonObject readValues(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return pf::JsonReader::readObject(file.readAll()).value_or(QJsonObject());
}

} // namespace

SecretStore &SecretStore::shared()
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<SecretStore>> byFile;
    const QString path = secretsFilePath();
    QMutexLocker lock(&mutex);
    auto &store = byFile[path];
    if (!store)
        store = std::make_shared<SecretStore>(path);
    return *store;
}

SecretStore::SecretStore(QString filePath) : m_filePath(std::move(filePath)), m_values(readValues(m_filePath)) {}

SecretStore::~SecretStore()
{
    m_saves.waitForDone();
}

QString SecretStore::secret(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    const QJsonValue value = m_values.value(key);
    return value.isString() ? value.toString() : QString();
}

void SecretStore::setSecret(const QString &key, const QString &value)
{
    QJsonObject snapshot;
    {
        QMutexLocker lock(&m_mutex);
        if (value.isNull())
            m_values.remove(key);
        else
            m_values.insert(key, value);
        snapshot = m_values;
    }
    m_saves.async([filePath = m_filePath, snapshot] { write(filePath, snapshot); });
}

bool SecretStore::waitForPendingSaves(int milliseconds)
{
    return m_saves.waitForDone(milliseconds);
}

void SecretStore::write(const QString &filePath, const QJsonObject &values)
{
    // The folder shuts out other users before the file exists, so the file is never readable by
    // them, not even between its write and its permission change.
    const QString folder = QFileInfo(filePath).path();
    QDir().mkpath(folder);
    QFile::setPermissions(folder, ownerOnlyFolder);
    if (pf::AtomicFile::write(filePath, QJsonDocument(values).toJson(QJsonDocument::Compact)))
        QFile::setPermissions(filePath, ownerOnlyFile);
}
