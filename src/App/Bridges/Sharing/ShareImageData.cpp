/*
 * Flattens a picture onto white and encodes it in memory as JPEG, and supplies the icon used when
 * no cached picture exists.
 */
#include "App/Bridges/Sharing/ShareImageData.h"

#include "Platform/UI/Images/ImageCatalog.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

QByteArray ShareImageData::jpegData(const pf::Image &image, double quality)
{
    if (image.isNull())
        return {};
    const QImage bitmap = image.uprightBitmap();
    // RGB32 has no alpha channel, so the white fill shows wherever the picture is transparent.
    QImage flat(bitmap.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, bitmap);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // Qt counts quality from 0 to 100: 0.85 becomes 85.
    writer.setQuality(qRound(quality * 100));
    writer.write(flat);
    return bytes;
}

pf::Image ShareImageData::fallbackIcon()
{
    return pf::ImageCatalog::shared().named(QStringLiteral("Icon"));
}
