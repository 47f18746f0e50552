#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace pf {

// The device's saved-photos album: a folder of PNG files under the data root ("Media/DCIM").
// Files are written whole (atomically) under new names, never over an earlier picture. Any
// thread; callers on the GUI thread do it through a background queue.
class SavedPhotosAlbum
{
public:
    enum class Result { Saved, NothingToSave, Failed };

    SavedPhotosAlbum() = delete;

    static QString folderPath();
    // The picture of the first of the files that exists and decodes, written into the album.
    static Result saveFirstImageFile(const QStringList &candidatePaths);
    static Result saveImage(const QImage &image);
    // The pictures in the album, oldest first.
    static QStringList photoPaths();
};

} // namespace pf
