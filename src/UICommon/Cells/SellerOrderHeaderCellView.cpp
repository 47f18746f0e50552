/*
 * Stacks a wrapping name over a wrapping address and puts a phone button in the accessory place of
 * the base cell. The base layout has to run first, because it sets the textsRect that
 * layoutSubviews then fills from both ends. Layout and sizeThatFits measure the labels through one
 * helper, so both treat empty texts and rounding alike. A tap on the button passes through the
 * base handler before it reaches the delegate.
 */
#include "UICommon/Cells/SellerOrderHeaderCellView.h"

#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UICommon/Cells/SellerOrderHeaderCellViewDelegate.h"

#include <algorithm>

namespace {

// The label's wrapped size at the width, rounded up, no wider than the width.
QSizeF sellerHeaderLabelSize(const RLBAttributedLabel *label, qreal width)
{
    // An empty label counts as no height at all, which lets sizeThatFits leave out the gap beside
    // it.
    if (label->text().isEmpty())
        return QSizeF(0, 0);
    // Rounding up can pass the limit, so the width is capped again: 200.3 in a room of 200.5
    // rounds to 201 and comes back as 200.5.
    const QSizeF fitting = PointRounding::up(label->sizeThatFits(QSizeF(width, 0)));
    return QSizeF(std::min(fitting.width(), width), fitting.height());
}

} // namespace

SellerOrderHeaderCellView::SellerOrderHeaderCellView(const QRectF &frame, QWidget *parent)
    : UserInfoCellView(frame, parent)
{
    // With a dimension of 0 the base hides the avatar and drops its column, so the texts start at
    // the left inset.
    setDefaultImageViewDimension(0);
    setContentInsets(QMarginsF(kInset, kInset, kInset, kInset));
    setBetweenTextLabelsGap(kLabelGap);
    textLabel()->setTextColor(skinColor(SkinPalette::a));
    textLabel()->setFont(pf::Font::system(13));
    textLabel()->setNumberOfLines(0);
    detailTextLabel()->setTextColor(skinColor(SkinPalette::b));
    detailTextLabel()->setFont(pf::Font::system(12));
    detailTextLabel()->setNumberOfLines(0);
    setAccessoryType(kAccessoryPhone);
}

SellerOrderHeaderCellViewDelegate *SellerOrderHeaderCellView::sellerDelegate() const
{
    // Null when there is no delegate and also when the delegate implements just the base
    // interface, so callers have to check the result.
    return dynamic_cast<SellerOrderHeaderCellViewDelegate *>(delegate());
}

void SellerOrderHeaderCellView::setAddress(const QString &address)
{
    detailTextLabel()->setText(address);
    setNeedsLayout();
}

QSizeF SellerOrderHeaderCellView::accessorySize() const
{
    return accessoryType() == kAccessoryPhone ? QSizeF(kPhoneButtonSide, kPhoneButtonSide)
                                              : UserInfoCellView::accessorySize();
}

void SellerOrderHeaderCellView::reloadAccessoryButton()
{
    pf::Button *button = accessoryButton();
    if (accessoryType() != kAccessoryPhone || !button) {
        // The phone icon is cleared before the base class takes the button over for another
        // accessory type.
        if (button)
            button->setImage(pf::Image());
        UserInfoCellView::reloadAccessoryButton();
        return;
    }
    button->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_phone_store")));
    if (button->superview() != this)
        addSubview(button);
}

void SellerOrderHeaderCellView::accessoryButtonTapped(pf::Button *button)
{
    UserInfoCellView::accessoryButtonTapped(button);
    if (SellerOrderHeaderCellViewDelegate *delegate = sellerDelegate())
        delegate->cellViewDidClickAccessoryButton(this);
}

void SellerOrderHeaderCellView::layoutSubviews()
{
    UserInfoCellView::layoutSubviews();
    const QRectF area = textsRect();
    const QSizeF name = sellerHeaderLabelSize(textLabel(), area.width());
    textLabel()->setFrame(QRectF(area.topLeft(), name));
    const QSizeF address = sellerHeaderLabelSize(detailTextLabel(), area.width());
    // The address hangs from the bottom edge, not from the name: in an area from 8 to 52, an
    // address 15 high starts at 37.
    detailTextLabel()->setFrame(QRectF(QPointF(area.left(), area.bottom() - address.height()), address));
}

QSizeF SellerOrderHeaderCellView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = fittingWidth(size.width());
    const QMarginsF insets = contentInsets();
    const qreal available = width - insets.left() - insets.right() - accessorySize().width();
    const qreal name = sellerHeaderLabelSize(textLabel(), available).height();
    const qreal address = sellerHeaderLabelSize(detailTextLabel(), available).height();
    qreal height = name + address;
    // The gap counts when both texts are there, the insets when at least one is. Heights 16 and 15
    // give 31 + 3 + 16 = 50; a name of 16 alone gives 32, which the button's side then raises to
    // 44.
    if (name > 0 && address > 0)
        height += betweenTextLabelsGap();
    if (height > 0)
        height += insets.top() + insets.bottom();
    return QSizeF(width, std::max(height, accessorySize().height()));
}
