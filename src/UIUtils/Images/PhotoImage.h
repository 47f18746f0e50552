#pragma once

#include "Platform/UI/Images/Image.h"

#include <QByteArray>
#include <QImageIOHandler>

// A photo as the camera or the photo library hands it over: the bitmap as stored and the
// orientation its EXIF tag gives, not yet turned upright. Decodes at full size: any thread,
// never the GUI thread.
class PhotoImage
{
public:
    PhotoImage() = delete;

    // A null image when the data is not a readable image.
    static pf::Image fromData(const QByteArray &data);
    // The eight EXIF orientations as the reader reports them.
    static pf::Image::Orientation orientationForTransformation(QImageIOHandler::Transformations transformation);
};
