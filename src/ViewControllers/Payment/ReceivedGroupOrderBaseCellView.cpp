/*
 * Fills and lays out the shared part of a group order's row: picture on the left, then an icon and
 * a one-line title at the top of the remaining area. setOrder puts in the content and asks for a
 * layout; the layout places the views and stores the text area. A subclass must therefore run this
 * layoutSubviews before it reads textsRect(), or it gets the previous rectangle.
 */
#include "ViewControllers/Payment/ReceivedGroupOrderBaseCellView.h"

#include "Core/Model/JurvanOrder.h"
#include "Core/Model/ProductInfo.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <algorithm>

namespace {

constexpr qreal kImageGap = 8;
constexpr qreal kIconTitleGap = 4;

} // namespace

ReceivedGroupOrderBaseCellView::ReceivedGroupOrderBaseCellView(const QRectF &frame, QWidget *parent)
    : JurvanCellView(frame, parent), m_iconView(new pf::ImageView(this))
{
    setBackgroundColor(Qt::transparent);
    setContentInsets(QMarginsF(10, 10, 8, 10));
    setBetweenTextLabelsGap(0);
    setImageViewRightGap(kImageGap);
    imageView()->setBorderWidth(0.5);
    imageView()->setBorderColor(skinColor(SkinPalette::k));
    m_iconView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_iconView->setClipsToBounds(true);
    textLabel()->setTextColor(skinColor(SkinPalette::b));
    textLabel()->setFont(pf::Font::system(13));
    textLabel()->setNumberOfLines(1);
}

void ReceivedGroupOrderBaseCellView::setOrder(const JurvanOrder &order)
{
    // An order without products passes an empty image name on, so the cell's picture is still set
    // anew for this order.
    const QString image = order.productInfos.isEmpty() ? QString() : order.productInfos.first()->image();
    UIImageViewExtensions::setImage(imageView(), image, kImageSide, kImageSide);
    m_iconView->setImage(UIImageThemes::imageWithCurrentThemeNamed(GroupIconName));
    textLabel()->setText(order.title);
    setNeedsLayout();
}

QSizeF ReceivedGroupOrderBaseCellView::sizeThatFits(const QSizeF &size) const
{
    const QMarginsF insets = contentInsets();
    return QSizeF(fittingWidth(size.width()), insets.top() + kImageSide + insets.bottom());
}

void ReceivedGroupOrderBaseCellView::layoutSubviews()
{
    JurvanCellView::layoutSubviews();
    const QRectF content = contentRect();
    // Centres the picture when the row is taller than its fitted height: in a 90-point row the
    // content is 70 high, so the picture starts at 10 + 10 = 20.
    const qreal imageTop = content.top() + PointRounding::nearest((content.height() - kImageSide) / 2);
    imageView()->setFrame(QRectF(content.left(), imageTop, kImageSide, kImageSide));
    m_textsRect = content.adjusted(kImageSide + kImageGap, 0, 0, 0);

    qreal titleLeft = m_textsRect.left();
    // The title moves right only when there is an icon to make room for. At a width of 320 the
    // text area starts at 10 + 50 + 8 = 68, and the title at 68 + 15 + 4 = 87 with an icon or at
    // 68 without one.
    if (!m_iconView->image().isNull()) {
        m_iconView->setFrame(QRectF(m_textsRect.topLeft(), QSizeF(kIconSide, kIconSide)));
        titleLeft += kIconSide + kIconTitleGap;
    } else {
        m_iconView->setFrame(QRectF());
    }
    // Kept from going negative when the cell is too narrow to hold the picture and the icon.
    const qreal available = std::max<qreal>(0, m_textsRect.right() - titleLeft);
    const QSizeF title = PointRounding::up(textLabel()->sizeThatFits(QSizeF(available, 0)));
    textLabel()->setFrame(QRectF(titleLeft, m_textsRect.top(), std::min(title.width(), available), title.height()));
}
