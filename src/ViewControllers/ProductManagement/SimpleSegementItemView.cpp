#include "ViewControllers/ProductManagement/SimpleSegementItemView.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"

namespace {

const QSizeF kArrowSize(7, 3.5);
// Turned by this literal rather than pi.
constexpr qreal kHalfTurn = 3.14;

} // namespace

SimpleSegementItemView::SimpleSegementItemView(const QRectF &frame, QWidget *parent)
    : JurvanSegmentedItemView(frame, parent), m_icon(new pf::ImageView(QRectF(QPointF(), kArrowSize), this))
{
    m_icon->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("product_sort_icon")));
    m_icon->setHidden(true);
}

bool SimpleSegementItemView::descendAfterSelecting(bool wasSelected, bool descendBefore)
{
    return wasSelected ? !descendBefore : false;
}

void SimpleSegementItemView::setSelected(bool selected, bool animated)
{
    JurvanSegmentedItemView::setSelected(selected, animated);
    const bool wasSelected = m_selected;
    m_selected = selected;
    m_icon->setHidden(!selected);
    if (selected)
        m_descendSort = descendAfterSelecting(wasSelected, m_descendSort);
    m_icon->setTransform(m_descendSort ? QTransform().rotateRadians(kHalfTurn) : QTransform());
}

void SimpleSegementItemView::layoutSubviews()
{
    JurvanSegmentedItemView::layoutSubviews();
    QRectF title = textLabel()->frame();
    title.moveLeft((bounds().width() - title.width() - kArrowGap - kArrowSize.width()) / 2);
    textLabel()->setFrame(title);
    m_icon->setFrame(QRectF(QPointF(title.right() + kArrowGap, title.center().y() - 2), kArrowSize));
}
