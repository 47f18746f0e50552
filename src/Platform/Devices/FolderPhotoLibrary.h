#pragma once

#include "Platform/Devices/PhotoLibrary.h"

#include <QString>

namespace pf {

// The photo library kept in a folder of picture files: the files directly in the folder are the
// saved-photos album ("相机胶卷", where camera photos are written), every subfolder is an album
// named after it. Only pictures count (JPEG, PNG, GIF, BMP, WebP, TIFF files a reader accepts);
// photos are ordered by their files' modification times. A missing folder is an empty library.
class FolderPhotoLibrary : public PhotoLibrary
{
public:
    static inline const QString SavedPhotosAlbumName = QStringLiteral("相机胶卷");
    // The user-defaults key of the folder; without it the folder is "Photos" under the data root.
    static inline const QString FolderSettingKey = QStringLiteral("PhotoLibraryFolder");

    explicit FolderPhotoLibrary(QString folder);

    static QString configuredFolder();
    const QString &folder() const { return m_folder; }

    AuthorizationStatus authorizationStatus() const override { return AuthorizationStatus::Authorized; }
    void enumerateAlbums(ContextGuard context, AlbumsCompletion completion) override;
    void assetForURL(const QUrl &url, ContextGuard context, AssetCompletion completion) override;
    void writeImageToSavedPhotosAlbum(const QImage &image, ContextGuard context, WriteCompletion completion) override;

    // The listing itself, on the calling thread; null for an unreadable folder.
    static std::optional<AlbumList> listAlbums(const QString &folder);

private:
    QString m_folder;
};

} // namespace pf
