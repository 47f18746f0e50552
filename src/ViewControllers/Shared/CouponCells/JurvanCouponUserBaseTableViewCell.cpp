/*
 * Lays out and styles a person row whose contents subclasses supply. The constructor makes the
 * views and wires the icon's tap to the delegate, loadAvatar requests the picture, and
 * attributedTextWithHintText builds a coloured line. layoutSubviews computes the frames from the
 * content inset and three gaps, whose setters store the value and ask for a new pass. Text widths
 * are what remains between avatar and icon, so a change to either side moves the limit for both
 * lines.
 */
#include "ViewControllers/Shared/CouponCells/JurvanCouponUserBaseTableViewCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/RichText/RichTextLayoutCache.h"
#include "ViewControllers/Shared/CouponCells/JurvanCouponUserTableViewCellDelegate.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr qreal kAvatarBorderWidth = 0.5;

// Measured by the label's own layout, which its drawing then reuses, so that a reused row lays
// its texts out once rather than once to measure and again to draw.
QSizeF fitted(const pf::View &label, qreal width)
{
    // The height is left open so that the label reports what it needs, while the width is held to
    // the given limit. Rounding up keeps a fraction from cutting the text: 87.2 x 17.9 becomes 88
    // x 18.
    const QSizeF size = label.sizeThatFits(QSizeF(width, std::numeric_limits<qreal>::max()));
    return {std::ceil(std::min(size.width(), width)), std::ceil(size.height())};
}

} // namespace

JurvanCouponUserBaseTableViewCell::JurvanCouponUserBaseTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_imageView(new pf::ImageView(contentView())),
      m_textLabel(new pf::Label(contentView())),
      m_detailTextLabel(new pf::Label(contentView())),
      m_subdetailTextLabel(new RLBAttributedLabel(contentView())),
      m_messageIconView(new pf::ImageView(contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    m_imageView->setBorderWidth(kAvatarBorderWidth);
    m_imageView->setBorderColor(skinColor(SkinPalette::k));
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_textLabel->setFont(pf::Font::system(15));
    m_textLabel->setTextColor(skinColor(SkinPalette::a));
    m_detailTextLabel->setFont(pf::Font::system(12));
    m_detailTextLabel->setTextColor(skinColor(SkinPalette::b));
    // Font and colour are copied from the detail label, so these two lines must come after that
    // label is styled. A later change to the detail label does not carry over.
    m_subdetailTextLabel->setFont(m_detailTextLabel->font());
    m_subdetailTextLabel->setTextColor(m_detailTextLabel->textColor());
    m_subdetailTextLabel->setNumberOfLines(1);
    // Rows of a long list show the same few lines again ("加入日期: " and a day): a reused row
    // takes the kept layout rather than laying the line out anew.
    m_subdetailTextLabel->setLayoutCache(&RichTextLayoutCache::shared());

    m_messageIconView->setImage(pf::ImageCatalog::shared().named(MessageIconImage));
    m_messageIconView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
    // The icon must accept interaction for the tap recogniser below to receive its touches.
    m_messageIconView->setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer(m_messageIconView);
    tap->addAction([this](pf::GestureRecognizer *recognizer) { handleMessageViewTap(recognizer); });
    m_messageIconView->addGestureRecognizer(tap);
}

void JurvanCouponUserBaseTableViewCell::setContentInset(const QMarginsF &inset)
{
    m_contentInset = inset;
    setNeedsLayout();
}

// The gap shifts both texts to the right and also takes the same amount from their width, see
// textWidth.
void JurvanCouponUserBaseTableViewCell::setImageViewRightGap(qreal gap)
{
    m_imageViewRightGap = gap;
    setNeedsLayout();
}

void JurvanCouponUserBaseTableViewCell::setGapBetweenTexts(qreal gap)
{
    m_gapBetweenTexts = gap;
    setNeedsLayout();
}

// Moves both lines, because the second one is placed from the bottom of the name.
void JurvanCouponUserBaseTableViewCell::setTextLabelTopGap(qreal gap)
{
    m_textLabelTopGap = gap;
    setNeedsLayout();
}

// Null and empty differ for the text: a null one becomes "无", an empty one stays empty. So the
// hint "加入日期: " with a null text gives "加入日期: 无". The hint is left out in both cases.
AttributedText JurvanCouponUserBaseTableViewCell::attributedTextWithHintText(const QString &hint, const QString &text,
                                                                             const QColor &textColor)
{
    AttributedText result;
    if (!hint.isEmpty())
        result.append(hint, {{AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::c)}});
    // A default QColor is invalid, which is how callers ask for the skin's colour.
    const QColor color = textColor.isValid() ? textColor : skinColor(SkinPalette::b);
    result.append(text.isNull() ? QStringLiteral("无") : text, {{AttributedText::ForegroundColorAttribute, color}});
    return result;
}

// The row passes itself, so the delegate can tell which person was tapped. Without a delegate the
// tap has no effect.
void JurvanCouponUserBaseTableViewCell::handleMessageViewTap(pf::GestureRecognizer *recognizer)
{
    (void)recognizer;
    if (m_delegate)
        m_delegate->couponUserTableViewCellDidClickMessageIcon(this);
}

void JurvanCouponUserBaseTableViewCell::loadAvatar(const QString &avatarId)
{
    // Made on the first call and shared by all rows afterwards, so filling a row does not look the
    // picture up again.
    static const pf::Image placeholder =
        pf::ImageCatalog::shared().named(QStringLiteral("image_placeholder")).resizableWithCapInsets(QMarginsF());
    pf::RemoteImageSlot::Request request;
    request.url = ImageURLs::imageURLWithUserAvatar(avatarId);
    request.placeholder = placeholder;
    // The avatar's size in the layout, 40 x 40 points; the constant keeps request and frame in
    // step.
    request.displaySize = QSizeF(kAvatarSide, kAvatarSide);
    request.options = pf::ImageLoader::Option::RetryFailed;
    m_imageView->loadImage(request);
}

// For a row 320 wide with the default metrics: the content is 320 - 10 - 15 = 295 wide, and 295 -
// (40 + 9.5) - 30 leaves 215.5 for the texts.
qreal JurvanCouponUserBaseTableViewCell::textWidth(const QRectF &content) const
{
    return content.width() - (kAvatarSide + m_imageViewRightGap) - kMessageIconSide;
}

void JurvanCouponUserBaseTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF bounds = contentView()->bounds();
    const QRectF content = bounds.marginsRemoved(m_contentInset);

    const QRectF avatar(content.left(), content.top(), kAvatarSide, kAvatarSide);
    // Radius and clipping depend on the avatar's size alone, so they are set again only when the
    // frame changes. Half of 40 gives a radius of 20, a full circle.
    if (avatar != m_imageView->frame()) {
        m_imageView->setFrame(avatar);
        m_imageView->setCornerRadius(avatar.width() / 2);
        m_imageView->setClipsToBounds(true);
    }
    // Centred on the whole row and not on the inset content: in a row 65 high the icon starts at
    // (65 - 30) / 2 = 17.5, whatever the top and bottom insets are.
    FeedGeometry::setFrame(m_messageIconView,
                           QRectF(content.right() - kMessageIconSide, (bounds.height() - kMessageIconSide) / 2,
                                  kMessageIconSide, kMessageIconSide));

    const qreal width = textWidth(content);
    // With the defaults 10 + 40 + 9.5 = 59.5. Adding the 215.5 of textWidth ends the texts at 275,
    // just where the icon of a 320-point row begins.
    const qreal textLeft = content.left() + kAvatarSide + m_imageViewRightGap;
    const QRectF name(QPointF(textLeft, content.top() + m_textLabelTopGap),
                      fitted(*m_textLabel, width));
    // The second line starts from the bottom of this frame. With the defaults the name's top is 10
    // + 3 = 13; at a height of 18 it ends at 31, and the next line begins at 34.5.
    FeedGeometry::setFrame(m_textLabel, name);
    // An empty frame keeps this label out of sight and out of the stacking of the two visible
    // lines.
    FeedGeometry::setFrame(m_detailTextLabel, QRectF());
    FeedGeometry::setFrame(m_subdetailTextLabel,
                           QRectF(QPointF(textLeft, name.bottom() + m_gapBetweenTexts),
                                  fitted(*m_subdetailTextLabel, width)));
}
