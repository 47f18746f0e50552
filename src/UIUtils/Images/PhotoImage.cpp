/*
 * Decodes photo bytes into an image whose pixels stay as stored, with the turn or mirroring from
 * the file's metadata carried beside them as an orientation. Bytes that cannot be decoded give a
 * null image.
 */
#include "UIUtils/Images/PhotoImage.h"

#include <QBuffer>
#include <QImageReader>

pf::Image PhotoImage::fromData(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // If the reader applied the transformation itself, the pixels would already be upright and the
    // orientation would turn them a second time.
    reader.setAutoTransform(false);
    const QImageIOHandler::Transformations transformation = reader.transformation();
    const QImage bitmap = reader.read();
    return bitmap.isNull() ? pf::Image() : pf::Image(bitmap, 1.0, orientationForTransformation(transformation));
}

pf::Image::Orientation PhotoImage::orientationForTransformation(QImageIOHandler::Transformations transformation)
{
    using O = pf::Image::Orientation;
    // The flags combine, so the whole value is compared: a half turn is mirror and flip together,
    // and 270 degrees adds the 90 degree flag to those.
    switch (int(transformation)) {
    case QImageIOHandler::TransformationMirror: return O::UpMirrored;
    case QImageIOHandler::TransformationRotate180: return O::Down;
    case QImageIOHandler::TransformationFlip: return O::DownMirrored;
    case QImageIOHandler::TransformationFlipAndRotate90: return O::LeftMirrored;
    case QImageIOHandler::TransformationRotate90: return O::Right;
    case QImageIOHandler::TransformationMirrorAndRotate90: return O::RightMirrored;
    case QImageIOHandler::TransformationRotate270: return O::Left;
    default: return O::Up;
    }
}
