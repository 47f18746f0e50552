#include "Platform/UI/Images/HexColor.h"

#include <algorithm>

namespace pf {

namespace {

bool isHexColorDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

} // namespace

QColor HexColor::fromRgb(quint32 rgb, qreal alpha)
{
    QColor color((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    color.setAlphaF(float(qBound(0.0, alpha, 1.0)));
    return color;
}

QColor HexColor::fromString(const QString &text, qreal alpha)
{
    const QString digits = text.startsWith(QLatin1Char('#')) ? text.mid(1) : text;
    if (digits.size() != 6 || !std::all_of(digits.begin(), digits.end(), isHexColorDigit))
        return {};
    return fromRgb(digits.toUInt(nullptr, 16), alpha);
}

} // namespace pf
