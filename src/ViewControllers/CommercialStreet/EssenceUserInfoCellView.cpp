/*
 * Adds a pin with a region text and a comment counter to the base row, and sorts the taps among
 * them. Taps on the avatar and the region take two steps that share m_tappedSubview:
 * gestureRecognizerShouldBegin decides whether the point counts and notes the part it hit, then
 * handleTap acts on that note. The counter uses the base's accessory button instead and reports
 * through accessoryButtonTapped.
 */
#include "ViewControllers/CommercialStreet/EssenceUserInfoCellView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/GestureRecognizer.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/CommercialStreet/EssenceUserInfoCellViewDelegate.h"

#include <QPainterPath>

namespace {

// The text starts 12 points in: the 9-point pin and a gap of 3.
constexpr qreal kPinSlice = 12;
const QSizeF kPinSize(9, 12);
constexpr qreal kRowFontSize = 12;
const QSizeF kCounterSize(44, 44);

} // namespace

EssenceUserInfoCellView::EssenceUserInfoCellView(const QRectF &frame, QWidget *parent)
    : UserInfoCellView(frame, parent), m_indicatorImageView(new pf::ImageView(contentView()))
{
    setDefaultImageViewDimension(kAvatarSide);
    textLabel()->setFont(pf::Font::system(kRowFontSize));
    textLabel()->setTextColor(skinColor(SkinPalette::b));
    m_indicatorImageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(PinImageName));
    m_indicatorImageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_indicatorImageView->setClipsToBounds(true);
    m_indicatorImageView->setHidden(true);
    setAccessoryType(kCounterAccessoryType);
}

EssenceUserInfoCellViewDelegate *EssenceUserInfoCellView::essenceDelegate() const
{
    // Null when no delegate is set or when it is only a plain UserInfoCellViewDelegate, so callers
    // test the result.
    return dynamic_cast<EssenceUserInfoCellViewDelegate *>(delegate());
}

void EssenceUserInfoCellView::setRegionString(const QString &region)
{
    textLabel()->setText(region.isNull() ? QString(QLatin1String("")) : region);
    // isRegionShown reads this flag to decide whether the address takes taps, so the pin and the
    // text have to change together.
    m_indicatorImageView->setHidden(textLabel()->text().isEmpty());
    setNeedsLayout();
}

void EssenceUserInfoCellView::setReviewsCount(qint32 count)
{
    if (count == m_reviewsCount)
        return;
    m_reviewsCount = count;
    rebuildCounter();
}

QSizeF EssenceUserInfoCellView::accessorySize() const
{
    return accessoryType() == kCounterAccessoryType ? kCounterSize : UserInfoCellView::accessorySize();
}

void EssenceUserInfoCellView::reloadAccessoryButton()
{
    if (accessoryType() != kCounterAccessoryType) {
        // Takes away the comment icon set by rebuildCounter before the base dresses the button for
        // another type.
        if (pf::Button *button = accessoryButton())
            button->setImage(pf::Image());
        UserInfoCellView::reloadAccessoryButton();
        return;
    }
    rebuildCounter();
    // Added only when it sits elsewhere, so repeated reloads leave a button that is already in
    // place alone.
    if (pf::Button *button = accessoryButton(); button && button->superview() != this)
        addSubview(button);
}

void EssenceUserInfoCellView::rebuildCounter()
{
    pf::Button *button = accessoryButton();
    if (!button)
        return;
    // A count of 12 shows as "12"; zero or less leaves the icon alone.
    button->setTitle(m_reviewsCount > 0 ? QString::number(m_reviewsCount) : QString(QLatin1String("")));
    button->setTitleColor(skinColor(SkinPalette::b));
    button->titleLabel()->setFont(pf::Font::system(kRowFontSize));
    button->setContentHorizontalAlignment(pf::Control::HorizontalAlignment::Right);
    button->setImage(UIImageThemes::imageWithCurrentThemeNamed(CommentImageName));
    button->setImageEdgeInsets(QMarginsF(0, 0, 4, 0));
    button->setNeedsLayout();
}

void EssenceUserInfoCellView::accessoryButtonTapped(pf::Button *button)
{
    UserInfoCellView::accessoryButtonTapped(button);
    if (auto *rowDelegate = essenceDelegate())
        rowDelegate->cellViewDidClickCommentButton(this);
}

bool EssenceUserInfoCellView::isRegionShown() const
{
    return !m_indicatorImageView->isHidden() && !textLabel()->isHidden();
}

bool EssenceUserInfoCellView::gestureRecognizerShouldBegin(pf::GestureRecognizer *recognizer)
{
    if (recognizer->view() != this)
        return UserInfoCellView::gestureRecognizerShouldBegin(recognizer);
    // Cleared before any test, so a refused touch cannot leave an earlier target behind for
    // handleTap.
    m_tappedSubview = nullptr;
    const QPointF point = recognizer->locationInView(this);
    // The subviews sit in the content view, so their rects are converted to this view's
    // coordinates, the ones the point is in.
    const QRectF avatar = imageView()->convertRectTo(imageView()->bounds(), this);
    if (avatar.contains(point)) {
        QPainterPath circle;
        // With a radius of 15 on a 30-point side the path is a circle. A touch 1 point in from
        // both edges of a corner is about 19.8 from the centre and is refused, without going on to
        // the address test.
        circle.addRoundedRect(avatar, imageView()->cornerRadius(), imageView()->cornerRadius());
        if (imageView()->isHidden() || !circle.contains(point))
            return false;
        m_tappedSubview = imageView();
        return true;
    }
    const QRectF pin = m_indicatorImageView->convertRectTo(m_indicatorImageView->bounds(), this);
    const QRectF label = textLabel()->convertRectTo(textLabel()->bounds(), this);
    // The united rect also covers the gap between pin and text. A touch there is not inside the
    // pin, so it is noted as the label's; both lead to the same delegate call.
    if (!pin.united(label).contains(point) || !isRegionShown())
        return false;
    m_tappedSubview = pin.contains(point) ? static_cast<pf::View *>(m_indicatorImageView) : textLabel();
    return true;
}

void EssenceUserInfoCellView::handleTap()
{
    if (m_tappedSubview == imageView()) {
        UserInfoCellView::handleTap();
        return;
    }
    // Null after a refused touch, and also if the noted subview has since been deleted, as the
    // member is a QPointer.
    if (!m_tappedSubview)
        return;
    if (auto *rowDelegate = essenceDelegate())
        rowDelegate->cellViewDidClickRegionArea(this);
}

void EssenceUserInfoCellView::layoutSubviews()
{
    UserInfoCellView::layoutSubviews();
    // Read after the base has laid itself out, since the pin and the label are placed inside this
    // area. In an area 100 points wide the label gets at most 88.
    const QRectF texts = textsRect();
    m_indicatorImageView->setFrame(QRectF(QPointF(texts.x(), centredTop(texts, kPinSize.height())), kPinSize));
    const QRectF rest = texts.adjusted(kPinSlice, 0, 0, 0);
    const QSizeF region = naturalSizeWithin(textLabel(), rest.size());
    textLabel()->setFrame(QRectF(QPointF(rest.x(), centredTop(rest, region.height())), region));
}
