#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace sample {

// Draws the sample pictures: a solid colour with a centred label, so a screen shows at a glance
// which picture it got and at what size.
class PictureGenerator {
public:
    static QImage draw(const QSize &size, const QColor &colour, const QString &label);
    // A QR code of the text, black on white, filling the size; null when the text does not fit.
    static QImage drawQRCode(const QSize &size, const QString &text);
    // A square map tile of a made-up town, side pixels across: blocks between white streets, a
    // main road every fourth street, some parks and ponds. The pattern is fixed to the world, so
    // neighbouring tiles and levels join; at zoom 16 streets are 240 pixels of a 512 tile apart.
    static QImage drawMapTile(int side, int z, int x, int y);
    // A stable colour for pictures that the sample data gives none.
    static QColor colourFor(const QString &id);
};

} // namespace sample
