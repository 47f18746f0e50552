#include "Core/Model/Support/DraftFolder.h"

#include "Core/Model/Support/ImageFitting.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/CheckedFileName.h"
#include "Platform/Foundation/Digest.h"

#include <QBuffer>
#include <QDir>

namespace {

constexpr qreal draftImageWidth = 640;

} // namespace

// The first use of the folder in a process clears what writes killed before their end left.
QString DraftFolder::path()
{
    const QString folder = QDir(pf::AppFolders::documentsPath()).filePath(QStringLiteral("Draft"));
    pf::ArchiveWriteQueue::removeStaleTemporaries(folder);
    return folder;
}

QString DraftFolder::readyPath()
{
    const QString folder = path();
    QDir().mkpath(folder);
    return folder;
}

QString DraftFolder::imageNameForKey(const QString &key)
{
    return pf::Digest::md5Hex(key);
}

QString DraftFolder::saveImage(const QImage &image, const QUrl &assetURL)
{
    if (assetURL.isEmpty() || image.isNull())
        return {};
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!ImageFitting::fitToMaxWidth(draftImageWidth, image).save(&buffer, "JPEG", 100) || jpeg.isEmpty())
        return {};
    const QString name = imageNameForKey(assetURL.toString(QUrl::FullyEncoded));
    if (!pf::AtomicFile::write(QDir(readyPath()).filePath(name), jpeg))
        return {};
    return name;
}

QImage DraftFolder::imageWithLocalName(const QString &name)
{
    const QString file = pf::CheckedFileName::pathIn(path(), name);
    return file.isNull() ? QImage() : QImage(file);
}
