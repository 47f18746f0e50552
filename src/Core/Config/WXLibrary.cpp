#include "Core/Config/WXLibrary.h"

#include "Core/Config/SecretStore.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

// The secret store keeps text, so the archive is kept as base64.
void WXLibrary::wirteObject(const QVariant &object)
{
    const QByteArray archive = pf::KeyedArchiver::archivedData(object);
    if (archive.isEmpty())
        return;
    SecretStore::shared().setSecret(WXJSONObjectKey, QString::fromLatin1(archive.toBase64()));
}

void WXLibrary::removeWroteObject()
{
    SecretStore::shared().setSecret(WXJSONObjectKey, QString());
}

QVariant WXLibrary::wroteObject()
{
    const QString stored = SecretStore::shared().secret(WXJSONObjectKey);
    if (stored.isNull())
        return {};
    return pf::KeyedUnarchiver::unarchivedValue(QByteArray::fromBase64(stored.toLatin1()));
}

bool WXLibrary::hasWroteObject()
{
    return !SecretStore::shared().secret(WXJSONObjectKey).isNull();
}
