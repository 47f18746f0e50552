#pragma once

#include "Platform/Device/PhotoAlbum.h"
#include "Platform/Foundation/ContextGuard.h"
#include "Platform/Foundation/Error.h"
#include "Platform/UI/Images/Image.h"

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace pf {

// The device's photo library: a folder of picture files (a setting; "Media/DCIM" under the data
// root unless set), the photos newest first. The files directly in the folder are the
// saved-photos album ("相机胶卷", where camera photos go), every subfolder is an album named after
// it. Pictures are read and decoded on the thread pool, never on the GUI thread, and never
// larger than asked. Asked from the GUI thread; answers there, in a later turn, never after
// the context is gone.
class PhotoLibrary
{
public:
    enum class AuthorizationStatus : int { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };
    // A picture read from the library, or why it could not be (the description names the file).
    struct Picture
    {
        QImage image;
        std::optional<Error> error;
    };
    using Completion = std::function<void(const Picture &picture)>;
    using AlbumList = QList<std::shared_ptr<const PhotoAlbum>>;
    // The albums, or why there are none (access refused, the folder unreadable).
    using AlbumsCompletion = std::function<void(const AlbumList &albums, const std::optional<Error> &error)>;
    // Null when the library has no photo at the address.
    using AssetCompletion = std::function<void(const std::shared_ptr<const PhotoAsset> &asset)>;
    // Null when the photo cannot be read.
    using ImageCompletion = std::function<void(const Image &image)>;
    using WriteCompletion = std::function<void(const QUrl &assetURL, const std::optional<Error> &error)>;

    static inline const QString FolderSettingKey = QStringLiteral("PhotoLibraryFolder");
    // The application's access, one of AuthorizationStatus (authorised unless set).
    static inline const QString AuthorizationSettingKey = QStringLiteral("PhotoLibraryAuthorization");
    static inline const QString SavedPhotosAlbumName = QStringLiteral("相机胶卷");
    static inline const QString ErrorDomain = QStringLiteral("PhotoLibraryErrorDomain");
    static constexpr int AccessDeniedErrorCode = -3311;
    static constexpr int UnreadableErrorCode = -3312;
    static constexpr int WriteFailedErrorCode = -3313;
    // A picture stating more pixels than ImageDecoder decodes, refused before decoding.
    static constexpr int TooLargeErrorCode = -3314;

    PhotoLibrary() = delete;

    static QString folder();
    // An empty path puts the default back.
    static void setFolder(const QString &path);

    // The photo files (JPEG and PNG), newest first; the same time sorts by name. Files that cannot
    // be read are listed too, so that the picker can say so.
    static QStringList photos();
    // The picture upright (its EXIF orientation applied), scaled down while it is read so that
    // neither side passes maxSide pixels; an error for a file that does not decode, or states more
    // pixels than ImageDecoder::kMaxSourcePixels (told from its header, without decoding).
    static Picture readPicture(const QString &path, int maxSide);
    // readPicture on the thread pool; the completion on the main queue, dropped when the context
    // is gone.
    static void loadPicture(const QString &path, int maxSide, ContextGuard context, Completion completion);

    static AuthorizationStatus authorizationStatus();
    static void setAuthorizationStatus(AuthorizationStatus status);
    // Every album, the saved-photos album first; each album's photos oldest first.
    static void enumerateAlbums(ContextGuard context, AlbumsCompletion completion);
    // The listing itself, on the calling thread; nullopt for an unreadable folder.
    static std::optional<AlbumList> listAlbums(const QString &folder);
    // Only photos inside the library answer, so an address never reaches other files.
    static void assetForURL(const QUrl &url, ContextGuard context, AssetCompletion completion);
    enum class PhotoFormat { Jpeg, Png };
    // Stores the picture as a new photo of the saved-photos album, written whole under a new name
    // (never over an earlier photo), on the calling thread: a background one. The new photo's
    // path, or empty for a null picture or a failed write.
    static QString addToSavedPhotos(const QImage &image, PhotoFormat format);
    // Stores a camera photo (JPEG) with addToSavedPhotos on the thread pool.
    static void writeImageToSavedPhotosAlbum(const QImage &image, ContextGuard context, WriteCompletion completion);
    // The photo decoded to cover the size in points at the screen's scale, upright.
    static void thumbnail(const std::shared_ptr<const PhotoAsset> &asset, const QSizeF &points, ContextGuard context,
                          ImageCompletion completion);
};

} // namespace pf
