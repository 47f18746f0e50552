/*
 * Styles a caption band and lays a coloured bar along its left edge. Text and hairlines come from
 * the base class; only the bar is placed here.
 */
#include "ViewControllers/Payment/EdgeColorableHeaderFooterView.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/JurvanSeparator.h"

EdgeColorableHeaderFooterView::EdgeColorableHeaderFooterView(const QRectF &frame, QWidget *parent)
    : SeparatorHeaderFooterView(frame, parent), m_colorIndicator(new pf::View(this))
{
    setBackgroundColor(Qt::white);
    textLabel()->setFont(pf::Font::system(14));
    // The left inset of 12 leaves 8 points between the 4-point bar and the text.
    setTextInset(QMarginsF(12, 8, 12, 8));
    topSeparator()->setHidden(false);
    bottomSeparator()->setHidden(false);
    m_colorIndicator->setBackgroundColor(skinColor(SkinPalette::d));
}

void EdgeColorableHeaderFooterView::layoutSubviews()
{
    SeparatorHeaderFooterView::layoutSubviews();
    m_colorIndicator->setFrame(QRectF(0, 0, kIndicatorWidth, bounds().height()));
}
