#include "Platform/UI/Images/SavedPhotosAlbum.h"

#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/AtomicFile.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace pf {

QString SavedPhotosAlbum::folderPath()
{
    return QDir(AppFolders::dataRoot()).filePath(QStringLiteral("Media/DCIM"));
}

SavedPhotosAlbum::Result SavedPhotosAlbum::saveFirstImageFile(const QStringList &candidatePaths)
{
    for (const QString &path : candidatePaths) {
        if (!QFileInfo::exists(path))
            continue;
        const QImage image(path);
        if (!image.isNull())
            return saveImage(image);
    }
    return Result::NothingToSave;
}

SavedPhotosAlbum::Result SavedPhotosAlbum::saveImage(const QImage &image)
{
    if (image.isNull())
        return Result::NothingToSave;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG") || !QDir().mkpath(folderPath()))
        return Result::Failed;
    // Sorted by time, made unique by the random tail.
    const QString name = QStringLiteral("IMG_%1_%2.png")
                             .arg(QDateTime::currentMSecsSinceEpoch())
                             .arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
    return AtomicFile::write(QDir(folderPath()).filePath(name), png) ? Result::Saved : Result::Failed;
}

QStringList SavedPhotosAlbum::photoPaths()
{
    QDir folder(folderPath());
    QStringList paths;
    for (const QString &name : folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        paths.append(folder.filePath(name));
    return paths;
}

} // namespace pf
