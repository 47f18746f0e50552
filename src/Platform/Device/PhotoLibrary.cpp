#include "Platform/Device/PhotoLibrary.h"

#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/Foundation/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace pf {

QString PhotoLibrary::folder()
{
    const QString stored = UserDefaults::standardUserDefaults().stringForKey(FolderSettingKey);
    if (!stored.isEmpty())
        return stored;
    return QDir(AppFolders::dataRoot()).filePath(QStringLiteral("Media/DCIM"));
}

void PhotoLibrary::setFolder(const QString &path)
{
    UserDefaults::standardUserDefaults().setObject(path.isEmpty() ? QVariant() : QVariant(path), FolderSettingKey);
}

QStringList PhotoLibrary::photos()
{
    QFileInfoList files = QDir(folder()).entryInfoList(
        {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"), QStringLiteral("*.JPG"),
         QStringLiteral("*.JPEG"), QStringLiteral("*.PNG")},
        QDir::Files | QDir::Readable);
    std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        if (a.lastModified() != b.lastModified())
            return a.lastModified() > b.lastModified();
        return a.fileName() < b.fileName();
    });
    QStringList paths;
    for (const QFileInfo &file : files)
        paths.append(file.absoluteFilePath());
    return paths;
}

QImage PhotoLibrary::readPicture(const QString &path, int maxSide)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (maxSide > 0 && size.isValid() && std::max(size.width(), size.height()) > maxSide) {
        size.scale(maxSide, maxSide, Qt::KeepAspectRatio);
        // The stored size is before the EXIF turn; a turned picture swaps its sides later.
        reader.setScaledSize(size);
    }
    return reader.read();
}

void PhotoLibrary::loadPicture(const QString &path, int maxSide, ContextGuard context, Completion completion)
{
    BackgroundQueue::run([path, maxSide] { return readPicture(path, maxSide); }, std::move(context),
                         [completion = std::move(completion)](const QImage &picture) {
                             if (completion)
                                 completion(picture);
                         });
}

} // namespace pf
