#pragma once

#include <QColor>
#include <QString>

namespace pf {

// Colours written as hexadecimal red-green-blue, the way layouts and skins give them.
class HexColor
{
public:
    // 0xRRGGBB with the given alpha (0 to 1).
    static QColor fromRgb(quint32 rgb, qreal alpha = 1.0);
    // Exactly six hexadecimal digits, optionally after "#"; anything else gives an invalid colour.
    static QColor fromString(const QString &text, qreal alpha = 1.0);
};

} // namespace pf
