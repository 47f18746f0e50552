/*
 * Builds fonts whose size is set in pixels, with every requested size going through withSize().
 */
#include "Platform/UI/Controls/Font.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStringList>

#include <cmath>

namespace pf {

QFont Font::system(qreal size)
{
    // The families the window uses: Chinese texts and emoji need them.
    static const QStringList families{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Color Emoji")};
    QFont font = QGuiApplication::font();
    font.setFamilies(families);
    return withSize(font, size);
}

QFont Font::boldSystem(qreal size)
{
    QFont font = system(size);
    font.setBold(true);
    return font;
}

QFont Font::withSize(const QFont &font, qreal size)
{
    QFont sized = font;
    // Qt takes whole pixel sizes above zero only, so 16.5 becomes 17 and 0.3 becomes 1.
    sized.setPixelSize(std::max(1, int(std::lround(size))));
    return sized;
}

qreal Font::size(const QFont &font)
{
    // Qt reports a pixel size of -1 for a font set in points; its point size is the answer then.
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

qreal Font::lineHeight(const QFont &font)
{
    return QFontMetricsF(font).lineSpacing();
}

} // namespace pf
