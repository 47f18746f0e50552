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
    // A stable colour for pictures that the sample data gives none.
    static QColor colourFor(const QString &id);
};

} // namespace sample
