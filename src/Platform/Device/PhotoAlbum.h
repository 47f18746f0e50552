#pragma once

#include "Platform/Device/PhotoAsset.h"

#include <QList>
#include <QString>

#include <memory>

namespace pf {

// An album of the photo library with its photos, oldest first (index 0), as the phone's album
// enumerates them. Only photos are listed; other files of the folder are left out.
class PhotoAlbum
{
public:
    // The phone's album type values.
    enum Type : int { Library = 1, Album = 2, SavedPhotos = 16 };
    using AssetList = QList<std::shared_ptr<const PhotoAsset>>;

    PhotoAlbum(QString name, int type, AssetList photos)
        : m_name(std::move(name)), m_type(type), m_photos(std::move(photos))
    {
    }

    const QString &name() const { return m_name; }
    int type() const { return m_type; }
    const AssetList &photos() const { return m_photos; }
    qsizetype numberOfPhotos() const { return m_photos.size(); }
    // The newest photo, which stands for the album in lists; null for an empty album.
    std::shared_ptr<const PhotoAsset> posterPhoto() const { return m_photos.isEmpty() ? nullptr : m_photos.last(); }

private:
    QString m_name;
    int m_type;
    AssetList m_photos;
};

} // namespace pf
