/*
 * Draws the clear gap around a menu group, with an optional hairline at either edge. The
 * constructor sets the colours and picks the visible lines; layoutSubviews places both lines,
 * hidden or not.
 */
#include "ViewControllers/Seller/ShopManagement/ShopManagementHeaderFooterView.h"

#include "Core/Skins/SkinColor.h"
#include "UICategories/JurvanSeparator.h"

ShopManagementHeaderFooterView::ShopManagementHeaderFooterView(bool showsTopLine, bool showsBottomLine, QWidget *parent)
    : JurvanSeparatorView(QRectF(), parent)
{
    setBackgroundColor(Qt::transparent);
    // Both lines lie outside the bounds, so clipping would make them vanish.
    setClipsToBounds(false);
    for (pf::View *line : {static_cast<pf::View *>(topSeparator()), static_cast<pf::View *>(bottomSeparator())})
        line->setBackgroundColor(skinColor(SkinPalette::k0));
    topSeparator()->setHidden(!showsTopLine);
    bottomSeparator()->setHidden(!showsBottomLine);
}

void ShopManagementHeaderFooterView::layoutSubviews()
{
    const qreal width = bounds().width();
    // The top line ends at y = 0 and the bottom one starts at the view's height: in a 20-point
    // header it begins at y = 20, over the first row's upper edge.
    topSeparator()->setFrame(QRectF(0, -kHairline, width, kHairline));
    bottomSeparator()->setFrame(QRectF(0, bounds().height(), width, kHairline));
}
