#include "sample/PictureGenerator.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>

#include <qrencode.h>

#include <memory>

namespace sample {

QImage PictureGenerator::draw(const QSize &size, const QColor &colour, const QString &label)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    // Text needs the font database of a GUI application; without one the colour must do.
    if (label.isEmpty() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return picture;
    QPainter painter(&picture);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(qBound(8, qMin(size.width() / qMax<qsizetype>(2, label.size() + 2), size.height() / 3), 72));
    painter.setFont(font);
    painter.setPen(colour.lightness() > 150 ? Qt::black : Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter | Qt::TextWordWrap, label);
    return picture;
}

QImage PictureGenerator::drawQRCode(const QSize &size, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char *>(bytes.constData()), 0,
                          QR_ECLEVEL_M),
        QRcode_free);
    if (!code)
        return {};
    constexpr int kQuietModules = 4;
    const int modules = code->width + 2 * kQuietModules;
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const int unit = qMin(size.width(), size.height()) / modules;
    if (unit < 1)
        return {};
    const QPoint origin((size.width() - unit * code->width) / 2, (size.height() - unit * code->width) / 2);
    QPainter painter(&picture);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            if (code->data[y * code->width + x] & 1)
                painter.fillRect(origin.x() + x * unit, origin.y() + y * unit, unit, unit, Qt::black);
        }
    }
    return picture;
}

QColor PictureGenerator::colourFor(const QString &id)
{
    return QColor::fromHsv(int(qHash(id) % 360), 120, 190);
}

} // namespace sample
