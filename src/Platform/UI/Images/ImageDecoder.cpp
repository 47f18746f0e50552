#include "Platform/UI/Images/ImageDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>

#include <cmath>

namespace pf {

namespace {

QMutex observerMutex;
ImageDecoder::Observer observer;

// Covering size in points of a source whose pixels count as points, and the ratio used.
QSizeF coveringPoints(const QSizeF &source, const QSizeF &display)
{
    const bool hasWidth = display.width() > 0;
    const bool hasHeight = display.height() > 0;
    qreal ratio = 0;
    if (hasWidth && hasHeight)
        ratio = std::min(source.width() / display.width(), source.height() / display.height());
    else if (hasWidth)
        ratio = source.width() / display.width();
    else if (hasHeight)
        ratio = source.height() / display.height();
    if (ratio <= 0)
        return source;
    return source / ratio;
}

// Fitting size in points of a source whose pixels count as points: inside the display size
// (a zero side free) and never larger than the source.
QSizeF fittingPoints(const QSizeF &source, const QSizeF &display)
{
    qreal ratio = 1;
    if (display.width() > 0)
        ratio = std::max(ratio, source.width() / display.width());
    if (display.height() > 0)
        ratio = std::max(ratio, source.height() / display.height());
    return source / ratio;
}

void notifyObserver(const QSize &source, const QSize &decoded)
{
    QMutexLocker lock(&observerMutex);
    if (observer)
        observer(source, decoded);
}

// A decoded picture is drawn as it is on every frame: in a format the painter blends directly, not
// one it converts line by line (on the thread pool) each time. The conversion runs once, here.
QImage drawable(QImage bitmap)
{
    const QImage::Format format = bitmap.format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied)
        return bitmap;
    return bitmap.convertToFormat(bitmap.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

// A picture a little smaller than the pixels that cover its place (a server sent it to fit a box
// the view fills) is enlarged once here, off the GUI thread, rather than resampled on every
// frame. Much smaller pictures stay as they are: enlarging them would only cost memory.
constexpr qreal kMaxEnlargement = 1.5;

QImage enlargedToCover(const QImage &bitmap, const QSizeF &coverPixels)
{
    const qreal factor = coverPixels.width() / bitmap.width();
    if (factor <= 1 || factor > kMaxEnlargement)
        return bitmap;
    const QSize size(int(std::ceil(coverPixels.width())), int(std::ceil(coverPixels.height())));
    return bitmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

void ImageDecoder::setObserver(Observer newObserver)
{
    QMutexLocker lock(&observerMutex);
    observer = std::move(newObserver);
}

bool ImageDecoder::isWithinSourceBound(const QSize &statedPixels)
{
    return qint64(statedPixels.width()) * statedPixels.height() <= kMaxSourcePixels;
}

Image ImageDecoder::decode(const QByteArray &data, const Target &target)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return decodeWith(reader, target);
}

Image ImageDecoder::decodeFile(const QString &path, const Target &target)
{
    QImageReader reader(path);
    return decodeWith(reader, target);
}

QImage ImageDecoder::decodeFileFitting(const QString &path, const QSize &boundsPixels)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isValid() || !isWithinSourceBound(stored) || boundsPixels.isEmpty())
        return {};
    const bool sideways = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize upright = sideways ? stored.transposed() : stored;
    if (upright.width() > boundsPixels.width() || upright.height() > boundsPixels.height()) {
        const QSize fitted = upright.scaled(boundsPixels, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        reader.setScaledSize(sideways ? fitted.transposed() : fitted);
    }
    const QImage bitmap = reader.read();
    if (!bitmap.isNull())
        notifyObserver(stored, bitmap.size());
    return bitmap;
}

Image ImageDecoder::decodeWith(QImageReader &reader, const Target &target)
{
    if (target.fit && (target.displaySize.width() > 0 || target.displaySize.height() > 0))
        return decodeFitting(reader, target);
    reader.setAutoTransform(true);
    QSize stored = reader.size();
    if (!stored.isValid() || !isWithinSourceBound(stored))
        return {};
    // The reader scales before it turns the image upright, so sizes are worked out upright
    // and the scaled size is given as stored.
    const bool sideways = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSizeF upright = sideways ? QSizeF(stored.transposed()) : QSizeF(stored);

    const bool fullSize = target.displaySize.width() <= 0 && target.displaySize.height() <= 0;
    const QSizeF cover = fullSize ? upright : coveringPoints(upright, target.displaySize);
    const QSizeF wantedPixels = fullSize ? upright : cover * target.screenScale;
    if (wantedPixels.width() < upright.width() && wantedPixels.height() < upright.height()) {
        const QSize scaled(std::max(1, int(std::ceil(wantedPixels.width()))),
                           std::max(1, int(std::ceil(wantedPixels.height()))));
        reader.setScaledSize(sideways ? scaled.transposed() : scaled);
    }
    QImage bitmap = drawable(reader.read());
    if (bitmap.isNull())
        return {};
    notifyObserver(stored, bitmap.size());
    if (!fullSize)
        bitmap = enlargedToCover(bitmap, wantedPixels);
    const qreal scale = bitmap.width() / cover.width();
    return Image(std::move(bitmap), scale);
}

Image ImageDecoder::decodeFitting(QImageReader &reader, const Target &target)
{
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isValid() || !isWithinSourceBound(stored) || target.screenScale <= 0)
        return {};
    const bool sideways = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize upright = sideways ? stored.transposed() : stored;
    const QSizeF points = fittingPoints(QSizeF(upright), target.displaySize);
    const QSize pixels(std::max(1, int(std::ceil(points.width() * target.screenScale - 1e-6))),
                       std::max(1, int(std::ceil(points.height() * target.screenScale - 1e-6))));
    // The reader only scales down well; a smaller source is enlarged once after reading.
    if (pixels.width() < upright.width() && pixels.height() < upright.height())
        reader.setScaledSize(sideways ? pixels.transposed() : pixels);
    QImage bitmap = reader.read();
    if (bitmap.isNull())
        return {};
    notifyObserver(stored, bitmap.size());
    if (bitmap.size() != pixels)
        bitmap = bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return Image(drawable(std::move(bitmap)), target.screenScale);
}

bool ImageDecoder::canDecode(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.canRead() && reader.size().isValid() && isWithinSourceBound(reader.size());
}

} // namespace pf
