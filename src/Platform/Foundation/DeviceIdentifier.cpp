#include "Platform/Foundation/DeviceIdentifier.h"

#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QUuid>

namespace pf {

namespace {

QString identifierPath()
{
    return QDir(AppFolders::libraryPath()).filePath(QStringLiteral("device-identifier"));
}

QString storedIdentifier(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(file.read(64)).trimmed();
    return QUuid::fromString(text).isNull() ? QString() : text;
}

} // namespace

QString DeviceIdentifier::value()
{
    static QMutex mutex;
    static QString cachedPath;
    static QString cachedIdentifier;
    QMutexLocker locker(&mutex);
    // Kept per file, as tests move the data root.
    const QString path = identifierPath();
    if (path == cachedPath)
        return cachedIdentifier;
    QString identifier = storedIdentifier(path);
    if (identifier.isEmpty()) {
        identifier = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        AtomicFile::write(path, identifier.toLatin1());
    }
    cachedPath = path;
    cachedIdentifier = identifier;
    return identifier;
}

} // namespace pf
