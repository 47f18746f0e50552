#include "Platform/Devices/FolderPhotoLibrary.h"

#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/Foundation/UserDefaults.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QUuid>

#include <algorithm>

namespace pf {

namespace {

const QStringList pictureSuffixes{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                  QStringLiteral("gif"), QStringLiteral("bmp"),  QStringLiteral("webp"),
                                  QStringLiteral("tif"), QStringLiteral("tiff")};

bool isPicture(const QFileInfo &file)
{
    return pictureSuffixes.contains(file.suffix().toLower()) && QImageReader(file.absoluteFilePath()).canRead();
}

// Oldest first; files of the same time by name, so the order never depends on the listing.
PhotoAlbum::AssetList photosIn(const QDir &folder)
{
    QList<QFileInfo> files;
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files | QDir::Readable)) {
        if (isPicture(file))
            files.append(file);
    }
    std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QDateTime left = a.lastModified(), right = b.lastModified();
        return left != right ? left < right : a.fileName() < b.fileName();
    });
    PhotoAlbum::AssetList photos;
    for (const QFileInfo &file : files)
        photos.append(std::make_shared<const PhotoAsset>(file.absoluteFilePath(), file.lastModified()));
    return photos;
}

Error libraryError(int code, const QString &description)
{
    return Error::withDescription(PhotoLibrary::ErrorDomain, code, description);
}

} // namespace

FolderPhotoLibrary::FolderPhotoLibrary(QString folder) : m_folder(std::move(folder)) {}

QString FolderPhotoLibrary::configuredFolder()
{
    const QString configured = UserDefaults::standardUserDefaults().stringForKey(FolderSettingKey);
    return configured.isEmpty() ? QDir(AppFolders::dataRoot()).filePath(QStringLiteral("Photos")) : configured;
}

std::optional<PhotoLibrary::AlbumList> FolderPhotoLibrary::listAlbums(const QString &folder)
{
    const QFileInfo root(folder);
    if (!root.exists())
        return AlbumList();
    const QDir dir(folder);
    if (!root.isDir() || !root.isReadable())
        return std::nullopt;
    AlbumList albums{std::make_shared<const PhotoAlbum>(SavedPhotosAlbumName, PhotoAlbum::SavedPhotos, photosIn(dir))};
    for (const QFileInfo &sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name))
        albums.append(std::make_shared<const PhotoAlbum>(sub.fileName(), PhotoAlbum::Album,
                                                         photosIn(QDir(sub.absoluteFilePath()))));
    return albums;
}

void FolderPhotoLibrary::enumerateAlbums(ContextGuard context, AlbumsCompletion completion)
{
    if (authorizationStatus() != AuthorizationStatus::Authorized) {
        MainQueue::post(std::move(context), [completion = std::move(completion)] {
            completion({}, libraryError(AccessDeniedErrorCode, QStringLiteral("User denied access")));
        });
        return;
    }
    BackgroundQueue::run([folder = m_folder] { return listAlbums(folder); }, std::move(context),
                         [completion = std::move(completion)](const std::optional<AlbumList> &albums) {
                             if (albums)
                                 completion(*albums, std::nullopt);
                             else
                                 completion({}, libraryError(UnreadableErrorCode, QStringLiteral("Library unreadable")));
                         });
}

void FolderPhotoLibrary::assetForURL(const QUrl &url, ContextGuard context, AssetCompletion completion)
{
    const QString root = QDir(m_folder).canonicalPath();
    BackgroundQueue::run(
        [url, root]() -> std::shared_ptr<const PhotoAsset> {
            const QFileInfo file(url.isLocalFile() ? url.toLocalFile() : QString());
            const QString path = file.canonicalFilePath();
            // Only photos of this library answer, so an address never reaches other files.
            if (root.isEmpty() || path.isEmpty() || !path.startsWith(root + QLatin1Char('/')) || !isPicture(file))
                return nullptr;
            return std::make_shared<const PhotoAsset>(file.absoluteFilePath(), file.lastModified());
        },
        std::move(context), std::move(completion));
}

void FolderPhotoLibrary::writeImageToSavedPhotosAlbum(const QImage &image, ContextGuard context,
                                                      WriteCompletion completion)
{
    BackgroundQueue::run(
        [image, folder = m_folder]() -> std::optional<QUrl> {
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            if (image.isNull() || !image.save(&buffer, "JPEG", 92) || !QDir().mkpath(folder))
                return std::nullopt;
            const QString name = QStringLiteral("IMG_%1.jpg")
                                     .arg(QUuid::createUuid().toString(QUuid::Id128).left(12).toUpper());
            const QString path = QDir(folder).filePath(name);
            if (!AtomicFile::write(path, jpeg))
                return std::nullopt;
            return QUrl::fromLocalFile(path);
        },
        std::move(context), [completion = std::move(completion)](const std::optional<QUrl> &url) {
            if (url)
                completion(*url, std::nullopt);
            else
                completion(QUrl(), libraryError(WriteFailedErrorCode, QStringLiteral("Photo not saved")));
        });
}

} // namespace pf
