#include "UICommon/Search/JurvanSearchBarStyle.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"

#include <QImage>

QColor JurvanSearchBarStyle::colorForStyle(quint64 style)
{
    switch (style) {
    case 0:
        return QColor(201, 201, 206);
    case 1:
        return JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::g);
    case 2:
        return QColor(237, 235, 236);
    default:
        return {};
    }
}

pf::Image JurvanSearchBarStyle::resizableImageWithFillColor(const QColor &color)
{
    QImage bitmap(1, 1, QImage::Format_RGB32);
    bitmap.fill(color.isValid() ? color : QColor(Qt::black));
    return pf::Image(bitmap).resizableWithCapInsets(QMarginsF());
}
