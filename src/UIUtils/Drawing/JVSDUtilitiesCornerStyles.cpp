/*
 * Chooses the corner style of a row in a group and builds text keys for styles and drawn
 * rectangles. The key of an image joins everything its drawing depends on, the style's own key
 * included.
 */
#include "UIUtils/Drawing/JVSDUtilitiesCornerStyles.h"

#include "Core/Config/WelmAppInfoManager.h"

#include <array>

namespace {

// Indexed by the enum's numeric value, so the order must follow ImageCornerStyle.
const std::array<const char *, 7> cornerStyleNames = {"Default", "Top", "Bottom", "None",
                                                       "OpenBottom", "OpenTop", "NoneOpenBottom"};

QString rectText(const QRectF &rect)
{
    return QStringLiteral("{{%1, %2}, {%3, %4}}").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QString colorText(const QColor &color)
{
    // The alpha is part of the name, so colours that differ only in opacity get different keys.
    return color.isValid() ? color.name(QColor::HexArgb) : QStringLiteral("nil");
}

} // namespace

QString JVSDUtilitiesCornerStyles::keyForCornerStyle(ImageCornerStyle style)
{
    const qint32 value = qint32(style);
    if (value < 0 || value >= qint32(cornerStyleNames.size()))
        return {};
    return QStringLiteral("%1_UserDefaultKey_ImageCornerStyle_%2")
        .arg(WelmAppInfoManager::defaultManager().appId(), QLatin1String(cornerStyleNames.at(value)));
}

ImageCornerStyle JVSDUtilitiesCornerStyles::cornerStyleForIndexPath(const pf::IndexPath &indexPath, qint64 counts)
{
    const qint64 row = indexPath.row();
    // NotFound is the largest qint64; without its own test, row 0 would pass as the first row of a
    // huge section.
    if (counts <= 1 || counts == NotFound || row < 0 || row >= counts)
        return ImageCornerStyle::Default;
    if (row == 0)
        return ImageCornerStyle::OpenBottom;
    return row == counts - 1 ? ImageCornerStyle::Bottom : ImageCornerStyle::NoneOpenBottom;
}

QString JVSDUtilitiesCornerStyles::imageKeyWithRect(const QRectF &rect, const QColor &backgroundColor,
                                                    const QColor &strokeColor, const QColor &fillColor,
                                                    qreal strokeWidth, qreal cornerRadius,
                                                    ImageCornerStyle cornerStyle)
{
    const QString colors = QStringLiteral("backgroundColor: %1; strokeColor: %2; fillColor: %3")
                               .arg(colorText(backgroundColor), colorText(strokeColor), colorText(fillColor));
    // Widths and radii are written with six decimals, 0.5 as 0.500000, so smaller differences
    // share a key. Styles outside the enum add an empty last part and share one as well.
    return QStringLiteral("(%1)_(%2)_(%3)_(%4)_(%5)")
        .arg(rectText(rect), colors, QString::asprintf("%f", strokeWidth), QString::asprintf("%f", cornerRadius),
             keyForCornerStyle(cornerStyle));
}
