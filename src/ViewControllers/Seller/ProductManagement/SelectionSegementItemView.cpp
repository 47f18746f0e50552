/*
 * Puts a check icon in front of a segment's title and turns a tap on it into a flipped tick that
 * is passed to a callback. Selecting the segment switches the icon's tap recognizer on;
 * deselecting switches it off and clears the tick.
 */
#include "ViewControllers/Seller/ProductManagement/SelectionSegementItemView.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TapGestureRecognizer.h"

SelectionSegementItemView::SelectionSegementItemView(const QRectF &frame, QWidget *parent)
    : JurvanSegmentedItemView(frame, parent), m_imageView(new pf::ImageView(this)),
      m_tap(new pf::TapGestureRecognizer(this))
{
    m_imageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_notselected")));
    m_imageView->setHighlightedImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_selected")));
    m_imageView->setUserInteractionEnabled(true);
    m_tap->addAction([this](pf::GestureRecognizer *) { didTapIcon(); });
    m_tap->setEnabled(false);
    m_imageView->addGestureRecognizer(m_tap);
}

void SelectionSegementItemView::setSelected(bool selected, bool animated)
{
    JurvanSegmentedItemView::setSelected(selected, animated);
    // Clearing goes through setHighlighted, which does not run m_checkmarkBlock; only didTapIcon
    // reports a change.
    if (!selected)
        setHighlighted(false);
    m_tap->setEnabled(selected);
}

void SelectionSegementItemView::setHighlighted(bool highlighted)
{
    m_imageView->setHighlighted(highlighted);
}

bool SelectionSegementItemView::isHighlighted() const
{
    return m_imageView->isHighlighted();
}

void SelectionSegementItemView::didTapIcon()
{
    setHighlighted(!isHighlighted());
    if (m_checkmarkBlock)
        m_checkmarkBlock(isHighlighted());
}

QSizeF SelectionSegementItemView::sizeThatFits(const QSizeF &size) const
{
    const QSizeF base = JurvanSegmentedItemView::sizeThatFits(size);
    // The 26 added to the base width are the icon's 16 plus the gap of 10 before the title.
    return QSizeF(base.width() + kExtraWidth, base.height());
}

void SelectionSegementItemView::layoutSubviews()
{
    JurvanSegmentedItemView::layoutSubviews();
    // Read after the base layout, because the icon is centred on the title's height: a title
    // centred at y 20 puts the icon from 12 to 28.
    QRectF title = textLabel()->frame();
    m_imageView->setFrame(QRectF(kIconLeft, title.center().y() - kIconSide / 2, kIconSide, kIconSide));
    title.moveLeft(kTitleLeft);
    textLabel()->setFrame(title);
}
