/*
 * Shows a segment with an arrow that points along its sort direction. setSelected works out the
 * direction from the previous selection, then hides or shows the arrow and turns its picture;
 * layoutSubviews centres title and arrow together.
 */
#include "ViewControllers/Seller/ProductManagement/SimpleSegementItemView.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"

namespace {

const QSizeF kArrowSize(7, 3.5);

} // namespace

SimpleSegementItemView::SimpleSegementItemView(const QRectF &frame, QWidget *parent)
    : JurvanSegmentedItemView(frame, parent), m_icon(new pf::ImageView(QRectF(QPointF(), kArrowSize), this))
{
    m_arrow = UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("product_sort_icon"));
    m_icon->setImage(m_arrow);
    m_icon->setHidden(true);
}

bool SimpleSegementItemView::descendAfterSelecting(bool wasSelected, bool descendBefore)
{
    return wasSelected ? !descendBefore : false;
}

void SimpleSegementItemView::setSelected(bool selected, bool animated)
{
    JurvanSegmentedItemView::setSelected(selected, animated);
    // The old value must be read before it is overwritten, since it tells a repeated choice from a
    // new one. Three selections in a row give ascending, descending, ascending; a deselection in
    // between makes the next one ascending again.
    const bool wasSelected = m_selected;
    m_selected = selected;
    m_icon->setHidden(!selected);
    if (selected)
        m_descendSort = descendAfterSelecting(wasSelected, m_descendSort);
    // Turned by the picture's orientation rather than the view's transform, which the offscreen
    // renderer draws nowhere for so small a view.
    m_icon->setImage(m_arrow.withOrientation(m_descendSort ? pf::Image::Orientation::Down : pf::Image::Orientation::Up));
}

void SimpleSegementItemView::layoutSubviews()
{
    JurvanSegmentedItemView::layoutSubviews();
    QRectF title = textLabel()->frame();
    // Title, gap and arrow are centred as one block. With a width of 100 and a title of 38, the
    // title starts at (100 - 38 - 5 - 7) / 2 = 25 and the arrow runs from 68 to 75.
    title.moveLeft((bounds().width() - title.width() - kArrowGap - kArrowSize.width()) / 2);
    textLabel()->setFrame(title);
    m_icon->setFrame(QRectF(QPointF(title.right() + kArrowGap, title.center().y() - 2), kArrowSize));
}
