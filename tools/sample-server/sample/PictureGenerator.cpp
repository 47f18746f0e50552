#include "sample/PictureGenerator.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>

#include <qrencode.h>

#include <cmath>
#include <memory>

namespace sample {

namespace {

constexpr double tileStreetSpacingAtZoom16 = 120; // in tile points (half a 512-pixel tile's pixels)
constexpr double tileSmallestSpacing = 60;
constexpr int tileMainRoadEvery = 4;

QColor tileBlockColour(qint64 column, qint64 row, int merge)
{
    const quint64 hash = quint64(column) * 73856093ULL ^ quint64(row) * 19349663ULL ^ quint64(merge) * 83492791ULL;
    if (hash % 23 == 5)
        return QColor(0xBF, 0xDC, 0xF2);
    if (hash % 7 == 3)
        return QColor(0xD3, 0xE8, 0xC2);
    return QColor(0xEF, 0xEC, 0xE5);
}

} // namespace

QImage PictureGenerator::drawMapTile(int side, int z, int x, int y)
{
    QImage tile(side, side, QImage::Format_RGB32);
    tile.fill(Qt::white);
    const double pixelsPerPoint = side / 256.0;
    // Street spacing in this tile's pixels, merged in powers of two until readable.
    double spacing = tileStreetSpacingAtZoom16 * std::exp2(z - 16) * pixelsPerPoint;
    int merge = 0;
    while (spacing < tileSmallestSpacing * pixelsPerPoint) {
        spacing *= 2;
        ++merge;
    }
    const double originX = double(x) * side;
    const double originY = double(y) * side;
    const auto firstColumn = qint64(std::floor(originX / spacing));
    const auto firstRow = qint64(std::floor(originY / spacing));
    const auto count = qint64(std::ceil(side / spacing)) + 1;
    const double street = 6 * pixelsPerPoint;
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (qint64 row = firstRow; row <= firstRow + count; ++row) {
        for (qint64 column = firstColumn; column <= firstColumn + count; ++column) {
            const QRectF block(column * spacing - originX, row * spacing - originY, spacing, spacing);
            painter.setBrush(tileBlockColour(column, row, merge));
            painter.drawRoundedRect(block.adjusted(street / 2, street / 2, -street / 2, -street / 2), 3, 3);
        }
    }
    painter.setBrush(QColor(0xFC, 0xE4, 0xA4));
    const double road = 10 * pixelsPerPoint;
    for (qint64 column = firstColumn; column <= firstColumn + count; ++column) {
        if (column % tileMainRoadEvery == 0)
            painter.drawRect(QRectF(column * spacing - originX - road / 2, -1, road, side + 2));
    }
    for (qint64 row = firstRow; row <= firstRow + count; ++row) {
        if (row % tileMainRoadEvery == 0)
            painter.drawRect(QRectF(-1, row * spacing - originY - road / 2, side + 2, road));
    }
    return tile;
}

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
