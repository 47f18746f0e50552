#pragma once

#include "Platform/Devices/PhotoAlbum.h"
#include "Platform/Foundation/ContextGuard.h"
#include "Platform/Foundation/Error.h"
#include "Platform/UI/Images/Image.h"

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace pf {

// The device's photo library as the pickers and the camera see it: albums of photos, looked up
// by address, small pictures of them, and the album that new camera photos go to. Everything
// is asked from the GUI thread and answers there, in a later turn of the event loop, never
// after its context is gone. Listing folders and decoding pictures happen on the thread pool;
// a picture is decoded at the size asked for, never at full size on the GUI thread.
class PhotoLibrary
{
public:
    enum class AuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };
    using AlbumList = QList<std::shared_ptr<const PhotoAlbum>>;
    // The albums, or an error (access refused, the library unreadable) and no albums.
    using AlbumsCompletion = std::function<void(const AlbumList &albums, const std::optional<Error> &error)>;
    // The photo at an address; null when the library has none there.
    using AssetCompletion = std::function<void(const std::shared_ptr<const PhotoAsset> &asset)>;
    // Null when the photo cannot be read.
    using ImageCompletion = std::function<void(const Image &image)>;
    using WriteCompletion = std::function<void(const QUrl &assetURL, const std::optional<Error> &error)>;

    static inline const QString ErrorDomain = QStringLiteral("PhotoLibraryErrorDomain");
    static constexpr int AccessDeniedErrorCode = -3311;
    static constexpr int UnreadableErrorCode = -3312;
    static constexpr int WriteFailedErrorCode = -3313;

    virtual ~PhotoLibrary() = default;

    // The one library of the process, made on first use (any thread, exactly once) unless a
    // test installed another.
    static std::shared_ptr<PhotoLibrary> defaultLibrary();
    static void setDefaultLibrary(std::shared_ptr<PhotoLibrary> library);

    virtual AuthorizationStatus authorizationStatus() const = 0;
    // Every album, the saved-photos album (camera roll) first.
    virtual void enumerateAlbums(ContextGuard context, AlbumsCompletion completion) = 0;
    virtual void assetForURL(const QUrl &url, ContextGuard context, AssetCompletion completion) = 0;
    // Stores a camera photo as a new photo of the saved-photos album.
    virtual void writeImageToSavedPhotosAlbum(const QImage &image, ContextGuard context, WriteCompletion completion) = 0;

    // The photo decoded to cover the size in points at the screen's scale, upright.
    void thumbnail(const std::shared_ptr<const PhotoAsset> &asset, const QSizeF &points, ContextGuard context,
                   ImageCompletion completion) const;
};

} // namespace pf
