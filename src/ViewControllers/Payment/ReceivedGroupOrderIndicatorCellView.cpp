/*
 * Adds an indicator image and a detail text to the base order view, both against the right edge of
 * the base's text area: the image at its top, the text at its bottom. setOrder and layoutSubviews
 * each run the base version first and then handle the added parts.
 */
#include "ViewControllers/Payment/ReceivedGroupOrderIndicatorCellView.h"

#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/Payment/ReceivedGroupOrderTexts.h"

#include <algorithm>

namespace {

const QSizeF kIndicatorSize(11, 17);

} // namespace

ReceivedGroupOrderIndicatorCellView::ReceivedGroupOrderIndicatorCellView(const QRectF &frame, QWidget *parent)
    : ReceivedGroupOrderBaseCellView(frame, parent), m_indicatorView(new pf::ImageView(this))
{
    m_indicatorView->setImage(UIImageThemes::imageWithCurrentThemeNamed(DisclosureImageName));
    m_indicatorView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    // ScaleAspectFill may draw beyond the frame when the image's proportions differ from 11 by 17,
    // so the excess is clipped.
    m_indicatorView->setClipsToBounds(true);
    detailTextLabel()->setTextColor(skinColor(SkinPalette::a));
    detailTextLabel()->setFont(pf::Font::system(12));
    detailTextLabel()->setNumberOfLines(1);
}

void ReceivedGroupOrderIndicatorCellView::setOrder(const JurvanOrder &order)
{
    ReceivedGroupOrderBaseCellView::setOrder(order);
    detailTextLabel()->setText(ReceivedGroupOrderTexts::indicatorDetailText(order));
}

void ReceivedGroupOrderIndicatorCellView::layoutSubviews()
{
    ReceivedGroupOrderBaseCellView::layoutSubviews();
    const QRectF area = textsRect();
    m_indicatorView->setFrame(QRectF(QPointF(area.right() - kIndicatorSize.width(), area.top()), kIndicatorSize));
    const QSizeF fitting = PointRounding::up(detailTextLabel()->sizeThatFits(QSizeF(area.width(), 0)));
    const QSizeF detail(std::min(fitting.width(), area.width()), fitting.height());
    // Right-aligned by its measured width: with the area's right edge at 310 and a text 80 wide,
    // the label starts at 230.
    detailTextLabel()->setFrame(QRectF(QPointF(area.right() - detail.width(), area.bottom() - detail.height()), detail));
}
