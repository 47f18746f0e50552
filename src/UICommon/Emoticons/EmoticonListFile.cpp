#include "UICommon/Emoticons/EmoticonListFile.h"

#include "Core/Config/MainBundle.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/Digest.h"
#include "Platform/Foundation/PropertyList.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return !path.isEmpty() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QString EmoticonListFile::cachedCopyPath()
{
    return QDir(pf::AppFolders::cachesPath()).filePath(FileName);
}

QString EmoticonListFile::originPath()
{
    return cachedCopyPath() + QStringLiteral(".origin");
}

QVariant EmoticonListFile::read()
{
    const QString resourcePath = MainBundle::pathForResource(QStringLiteral("emoticons"), QStringLiteral("plist"));
    const QByteArray resource = contents(resourcePath);
    const QString cached = cachedCopyPath();
    const bool copyIsCurrent = QFile::exists(cached)
        && (resourcePath.isNull() || contents(originPath()) == pf::Digest::md5Hex(resource).toLatin1());
    if (copyIsCurrent)
        return pf::PropertyList::readFile(cached);
    if (!resourcePath.isNull()) {
        // The copy is a convenience: failing to write it still leaves the resource to read.
        if (pf::AtomicFile::write(cached, resource))
            pf::AtomicFile::write(originPath(), pf::Digest::md5Hex(resource).toLatin1());
    }
    return pf::PropertyList::read(resource);
}
