/*
 * Stacks an optional picture over one line of text and reports the size the two need. The owner
 * sets the picture and the text first, then calls sizeThatFits and gives the view that frame;
 * layoutSubviews places the parts by the same constants.
 */
#include "ViewControllers/Payment/OrderManagementIndicatorView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"

#include <cmath>

OrderManagementIndicatorView::OrderManagementIndicatorView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_imageView(new pf::ImageView(this)), m_textLabel(new pf::Label(this))
{
    setBackgroundColor(Qt::transparent);
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
    m_imageView->setClipsToBounds(true);
    m_textLabel->setBackgroundColor(Qt::transparent);
    // A first text that stands until the owner sets its own.
    m_textLabel->setText(QStringLiteral("空内容"));
    m_textLabel->setTextAlignment(pf::TextAlignment::Center);
    m_textLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b));
    m_textLabel->setFont(pf::Font::boldSystem(14));
}

bool OrderManagementIndicatorView::hasImage() const
{
    return !m_imageView->image().isNull();
}

void OrderManagementIndicatorView::layoutSubviews()
{
    const qreal width = bounds().width();
    qreal top = 0;
    // In a view 120 wide the picture starts at x 23, rounded from 22.5, and the text at y 93,
    // which is 75 plus 18. Without a picture the text moves up to 0.
    if (hasImage()) {
        m_imageView->setFrame(QRectF(std::round((width - kImageSide) / 2), 0, kImageSide, kImageSide));
        top = kImageSide + kGap;
    } else {
        m_imageView->setFrame(QRectF());
    }
    m_textLabel->setFrame(m_textLabel->text().isEmpty()
                              ? QRectF()
                              : QRectF(0, top, width, std::ceil(pf::Font::lineHeight(m_textLabel->font()))));
}

QSizeF OrderManagementIndicatorView::sizeThatFits(const QSizeF &) const
{
    const QSizeF label = m_textLabel->sizeThatFits(QSizeF());
    const qreal labelHeight = std::ceil(label.height());
    qreal height = labelHeight;
    // The gap counts only between two visible parts. A label of 98 by 17 gives 98 by 110 with a
    // picture and 98 by 17 without; a picture over a label of no height gives 75.
    if (hasImage())
        height += kImageSide + (labelHeight > 0 ? kGap : 0);
    return {std::max(hasImage() ? kImageSide : 0.0, std::ceil(label.width())), height};
}
