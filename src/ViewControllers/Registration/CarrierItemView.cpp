/*
 * Draws a carrier as a coloured strip at the left, an icon near the right edge and the name
 * beneath it. The item supplies the content, and the layout works from the view's bounds.
 */
#include "ViewControllers/Registration/CarrierItemView.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/JurvanSeparator.h"
#include "ViewControllers/Registration/CarrierItem.h"

CarrierItemView::CarrierItemView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_indicator(new JurvanSeparator(QRectF(), this)), m_imageView(new pf::ImageView(this)),
      m_textLabel(new pf::Label(this))
{
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
    m_textLabel->setTextAlignment(pf::TextAlignment::Right);
    m_textLabel->setFont(pf::Font::boldSystem(9));
}

void CarrierItemView::setCarrierItem(const std::shared_ptr<CarrierItem> &item)
{
    if (item == m_carrierItem)
        return;
    m_carrierItem = item;
    if (!item)
        return;
    m_indicator->setBackgroundColor(item->color);
    m_imageView->setImage(item->image);
    m_textLabel->setTextColor(item->color);
    m_textLabel->setText(item->name);
}

void CarrierItemView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    // The name label has a background of its own and has to be recoloured along with the view.
    m_textLabel->setBackgroundColor(color);
}

QSizeF CarrierItemView::sizeThatFits(const QSizeF &) const
{
    return kSize;
}

void CarrierItemView::layoutSubviews()
{
    const QRectF area = bounds();
    m_indicator->setFrame(QRectF(0, 0, 5, area.height()));
    // Starting 30 points before the right edge, the 25-point icon leaves a margin of 5; its lower
    // edge is at 3.5 + 25 = 28.5.
    m_imageView->setFrame(QRectF(area.width() - 30, 3.5, 25, 25));
    const qreal nameTop = m_imageView->frame().bottom();
    // The name gets the height left under the icon: 15.5 points in a view 44 high.
    m_textLabel->setFrame(QRectF(5, nameTop, area.width() - 5, area.height() - nameTop));
}
