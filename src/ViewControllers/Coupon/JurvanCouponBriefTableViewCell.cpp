/*
 * Lays out and fills the coupon row that carries a title, an optional picture marker and a date
 * line. The constructor sets everything that stays the same from coupon to coupon. setCoupon then
 * changes the texts and the marker's visibility and asks for a layout. layoutSubviews takes widths
 * and heights from subtitleFrames and replaces the vertical positions with its own, so the
 * marker's hidden flag is the one piece of state passed from setCoupon to the layout.
 */
#include "ViewControllers/Coupon/JurvanCouponBriefTableViewCell.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Text/ColoredLineText.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"

namespace {

constexpr qreal kTitleTop = 8.5;
constexpr qreal kDetailGap = 5.5;
constexpr qreal kMarkerGap = 2;
constexpr qreal kTextLeft = 15;

// Where the two labels of a subtitle row stand before this row moves them: from the left
// margin, each as wide as its text up to the content's edge, one line high, centred together.
struct SubtitleFrames
{
    QRectF title;
    QRectF detail;
};

// Measures both labels against the room right of the left margin: content 320 wide leaves 305.
// There is no right margin, so a long text runs to the content's edge. qMax keeps the room at 0
// for a cell narrower than 15, as before its first real layout.
SubtitleFrames subtitleFrames(const QRectF &content, const pf::Label *title, const RLBAttributedLabel *detail)
{
    const qreal room = qMax<qreal>(0, content.width() - kTextLeft);
    const qreal titleHeight = pf::Font::lineHeight(title->font());
    const qreal detailHeight = pf::Font::lineHeight(detail->font());
    const qreal top = (content.height() - titleHeight - detailHeight) / 2;
    const qreal titleWidth = qMin(room, title->sizeThatFits(QSizeF()).width());
    const qreal detailWidth = qMin(room, detail->sizeThatFits(QSizeF(room, 0)).width());
    return {QRectF(kTextLeft, top, titleWidth, titleHeight), QRectF(kTextLeft, top + titleHeight, detailWidth, detailHeight)};
}

} // namespace

JurvanCouponBriefTableViewCell::JurvanCouponBriefTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_textLabel(new pf::Label(contentView())),
      m_detailTextLabel(new RLBAttributedLabel(contentView())),
      m_textLabelIndicatorImageView(new pf::ImageView(contentView()))
{
    auto &skins = JurvanSDSkinManager::sharedInstance();
    setBackgroundColor(Qt::white);
    setSelectionStyle(SelectionStyle::None);
    setAccessoryType(AccessoryType::DisclosureIndicator);
    // The labels copy the cell's colour, so the cell's own background has to be set before this.
    m_textLabel->setBackgroundColor(backgroundColor());
    m_textLabel->setTextColor(skins.getSkinColor(SkinPalette::a));
    m_textLabel->setFont(pf::Font::boldSystem(17));
    m_detailTextLabel->setBackgroundColor(backgroundColor());
    m_detailTextLabel->setTextColor(skins.getSkinColor(SkinPalette::b));
    m_detailTextLabel->setFont(pf::Font::system(13));
    m_detailTextLabel->setNumberOfLines(1);
    m_textLabelIndicatorImageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_imageIndicator")));
    m_textLabelIndicatorImageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
}

void JurvanCouponBriefTableViewCell::setCoupon(const std::shared_ptr<JurvanCoupon> &coupon)
{
    m_coupon = coupon;
    // A null coupon hides the marker and empties both texts, so a reused cell keeps nothing of its
    // former coupon.
    m_textLabelIndicatorImageView->setHidden(!coupon || !coupon->hasImages());
    m_textLabel->setText(coupon ? coupon->title : QString());
    m_detailTextLabel->setAttributedText(coupon ? ColoredLineText::attributedText(coupon->dateAttributedString())
                                                : AttributedText());
    // The title's width and the marker's place both depend on what was just set.
    setNeedsLayout();
}

void JurvanCouponBriefTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const SubtitleFrames standard = subtitleFrames(contentView()->bounds(), m_textLabel, m_detailTextLabel);
    QRectF title = standard.title;
    // Only the left edge, width and height of the standard frame survive; the centred top is
    // dropped.
    title.moveTop(kTitleTop);
    const bool marked = !m_textLabelIndicatorImageView->isHidden();
    // The 14 points taken off are the gap of 2 plus the marker's 12, so the marker ends where the
    // title ended. A title 300 wide spans 15 to 315; it shrinks to 286, ends at 301, and the
    // marker takes 303 to 315. At 269 the title keeps its width and the marker follows it.
    if (marked && title.width() >= kNarrowingWidth)
        title.setWidth(title.width() - kNarrowing);
    FeedGeometry::setFrame(m_textLabel, title);
    FeedGeometry::setFrame(m_textLabelIndicatorImageView,
                           marked ? QRectF(title.right() + kMarkerGap, title.top() + (title.height() - kMarkerSide) / 2,
                                           kMarkerSide, kMarkerSide)
                                  : QRectF());
    QRectF detail = standard.detail;
    detail.moveTop(title.bottom() + kDetailGap);
    FeedGeometry::setFrame(m_detailTextLabel, detail);
}
