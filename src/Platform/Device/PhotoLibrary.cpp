#include "Platform/Device/PhotoLibrary.h"

#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Images/ImageDecoder.h"
#include "Platform/UI/Screen.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QUuid>

#include <algorithm>

namespace pf {

namespace {

const QStringList photoPatterns{QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"),
                                QStringLiteral("*.JPG"), QStringLiteral("*.JPEG"), QStringLiteral("*.PNG")};

QFileInfoList photoFilesIn(const QDir &folder, QDir::Filters filters = QDir::Files | QDir::Readable)
{
    return folder.entryInfoList(photoPatterns, filters);
}

bool newerFirst(const QFileInfo &a, const QFileInfo &b)
{
    if (a.lastModified() != b.lastModified())
        return a.lastModified() > b.lastModified();
    return a.fileName() < b.fileName();
}

// Oldest first, as the phone's album enumerates them.
PhotoAlbum::AssetList albumPhotosIn(const QDir &folder)
{
    QFileInfoList files = photoFilesIn(folder);
    std::sort(files.begin(), files.end(), newerFirst);
    PhotoAlbum::AssetList photos;
    for (auto file = files.crbegin(); file != files.crend(); ++file)
        photos.append(std::make_shared<const PhotoAsset>(file->absoluteFilePath(), file->lastModified()));
    return photos;
}

bool isPhotoFile(const QFileInfo &file)
{
    return QDir::match(photoPatterns, file.fileName()) && file.isFile() && file.isReadable();
}

Error libraryError(int code, const QString &description)
{
    return Error::withDescription(PhotoLibrary::ErrorDomain, code, description);
}

} // namespace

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
    QFileInfoList files = photoFilesIn(QDir(folder()), QDir::Files);
    std::sort(files.begin(), files.end(), newerFirst);
    QStringList paths;
    for (const QFileInfo &file : files)
        paths.append(file.absoluteFilePath());
    return paths;
}

PhotoLibrary::Picture PhotoLibrary::readPicture(const QString &path, int maxSide)
{
    const QString name = QFileInfo(path).fileName();
    const QSize stated = QImageReader(path).size();
    if (stated.isValid() && !ImageDecoder::isWithinSourceBound(stated)) {
        return {{}, libraryError(TooLargeErrorCode, QStringLiteral("“%1”太大（%2 × %3），无法读取")
                                                         .arg(name)
                                                         .arg(stated.width())
                                                         .arg(stated.height()))};
    }
    const QImage image = ImageDecoder::decodeFileFitting(path, QSize(maxSide, maxSide));
    if (image.isNull())
        return {{}, libraryError(UnreadableErrorCode, QStringLiteral("无法读取“%1”").arg(name))};
    return {image, std::nullopt};
}

void PhotoLibrary::loadPicture(const QString &path, int maxSide, ContextGuard context, Completion completion)
{
    BackgroundQueue::run([path, maxSide] { return readPicture(path, maxSide); }, std::move(context),
                         [completion = std::move(completion)](const Picture &picture) {
                             if (completion)
                                 completion(picture);
                         });
}

PhotoLibrary::AuthorizationStatus PhotoLibrary::authorizationStatus()
{
    const QVariant stored = UserDefaults::standardUserDefaults().objectForKey(AuthorizationSettingKey);
    return stored.isValid() ? static_cast<AuthorizationStatus>(stored.toInt()) : AuthorizationStatus::Authorized;
}

void PhotoLibrary::setAuthorizationStatus(AuthorizationStatus status)
{
    UserDefaults::standardUserDefaults().setObject(static_cast<int>(status), AuthorizationSettingKey);
}

std::optional<PhotoLibrary::AlbumList> PhotoLibrary::listAlbums(const QString &root)
{
    const QFileInfo info(root);
    if (!info.exists())
        return AlbumList();
    if (!info.isDir() || !info.isReadable())
        return std::nullopt;
    const QDir dir(root);
    AlbumList albums{std::make_shared<const PhotoAlbum>(SavedPhotosAlbumName, PhotoAlbum::SavedPhotos, albumPhotosIn(dir))};
    for (const QFileInfo &sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name))
        albums.append(std::make_shared<const PhotoAlbum>(sub.fileName(), PhotoAlbum::Album,
                                                         albumPhotosIn(QDir(sub.absoluteFilePath()))));
    return albums;
}

void PhotoLibrary::enumerateAlbums(ContextGuard context, AlbumsCompletion completion)
{
    if (authorizationStatus() != AuthorizationStatus::Authorized) {
        MainQueue::post(std::move(context), [completion = std::move(completion)] {
            completion({}, libraryError(AccessDeniedErrorCode, QStringLiteral("用户拒绝了访问照片")));
        });
        return;
    }
    BackgroundQueue::run([root = folder()] { return listAlbums(root); }, std::move(context),
                         [completion = std::move(completion)](const std::optional<AlbumList> &albums) {
                             if (albums)
                                 completion(*albums, std::nullopt);
                             else
                                 completion({}, libraryError(UnreadableErrorCode, QStringLiteral("无法读取照片库")));
                         });
}

void PhotoLibrary::assetForURL(const QUrl &url, ContextGuard context, AssetCompletion completion)
{
    BackgroundQueue::run(
        [url, root = QDir(folder()).canonicalPath()]() -> std::shared_ptr<const PhotoAsset> {
            const QFileInfo file(url.isLocalFile() ? url.toLocalFile() : QString());
            const QString path = file.canonicalFilePath();
            if (root.isEmpty() || path.isEmpty() || !path.startsWith(root + QLatin1Char('/')) || !isPhotoFile(file))
                return nullptr;
            return std::make_shared<const PhotoAsset>(file.absoluteFilePath(), file.lastModified());
        },
        std::move(context), std::move(completion));
}

QString PhotoLibrary::addToSavedPhotos(const QImage &image, PhotoFormat format)
{
    const bool png = format == PhotoFormat::Png;
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    const QString root = folder();
    if (image.isNull() || !image.save(&buffer, png ? "PNG" : "JPEG", png ? -1 : 92) || !QDir().mkpath(root))
        return {};
    const QString name = QStringLiteral("IMG_%1.%2")
                             .arg(QUuid::createUuid().toString(QUuid::Id128).left(12).toUpper(),
                                  png ? QStringLiteral("png") : QStringLiteral("jpg"));
    const QString path = QDir(root).filePath(name);
    return AtomicFile::write(path, encoded) ? path : QString();
}

void PhotoLibrary::writeImageToSavedPhotosAlbum(const QImage &image, ContextGuard context, WriteCompletion completion)
{
    BackgroundQueue::run([image] { return addToSavedPhotos(image, PhotoFormat::Jpeg); }, std::move(context),
                         [completion = std::move(completion)](const QString &path) {
                             if (!path.isEmpty())
                                 completion(QUrl::fromLocalFile(path), std::nullopt);
                             else
                                 completion(QUrl(), libraryError(WriteFailedErrorCode, QStringLiteral("照片未能存储")));
                         });
}

void PhotoLibrary::thumbnail(const std::shared_ptr<const PhotoAsset> &asset, const QSizeF &points,
                             ContextGuard context, ImageCompletion completion)
{
    if (!asset) {
        MainQueue::post(std::move(context), [completion = std::move(completion)] { completion(Image()); });
        return;
    }
    const ImageDecoder::Target target{points, Screen::main().scale()};
    BackgroundQueue::run([path = asset->filePath(), target] { return ImageDecoder::decodeFile(path, target); },
                         std::move(context), std::move(completion));
}

} // namespace pf
