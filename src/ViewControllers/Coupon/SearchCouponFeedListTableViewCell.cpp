/*
 * Shows a search result's article as a picture on the left and its title on the right. Setting an
 * item fills the label and starts or cancels the picture load, then asks for layout, which
 * computes the frames by hand. The constraint methods build no constraints; they gather update
 * requests into one counted pass that also ends in a layout.
 */
#include "ViewControllers/Coupon/SearchCouponFeedListTableViewCell.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanSearchResultItem.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/HexColor.h"
#include "UICategories/UIImageViewExtensions.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"

namespace {

constexpr qreal kMargin = 10;
constexpr qreal kNameTop = 8;

} // namespace

SearchCouponFeedListTableViewCell::SearchCouponFeedListTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_couponImageView(new pf::ImageView(contentView())),
      m_textContainer(new pf::View(contentView())),
      m_couponNameLabel(new pf::Label(m_textContainer))
{
    setSelectionStyle(SelectionStyle::None);
    setBorderWidth(0.25);
    setBorderColor(pf::HexColor::fromRgb(0x808080));
    m_couponImageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_couponImageView->setClipsToBounds(true);
    m_couponImageView->setBackgroundColor(pf::HexColor::fromRgb(0xFAFAFA));
    m_couponNameLabel->setTextColor(pf::HexColor::fromRgb(0x434343));
}

void SearchCouponFeedListTableViewCell::setSearchResultItem(const std::shared_ptr<JurvanSearchResultItem> &item)
{
    // Items are compared by pointer, so setting the same object again does not pick up changes
    // made inside it.
    if (item == m_searchResultItem)
        return;
    m_searchResultItem = item;
    const auto article = item ? item->article : nullptr;
    m_couponNameLabel->setText(article ? article->title : QString());
    const QString imageId = article ? article->imageId : QString();
    if (!imageId.isEmpty()) {
        UIImageViewExtensions::setImage(m_couponImageView, imageId, kPictureSide, kPictureSide);
    } else {
        // Also drops a picture of the previous item still on its way.
        m_couponImageView->cancelImageLoad();
        m_couponImageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("coupon_nopic")));
    }
    setNeedsLayout();
}

void SearchCouponFeedListTableViewCell::setNeedsUpdateConstraints()
{
    m_needsConstraintUpdate = true;
}

void SearchCouponFeedListTableViewCell::updateConstraintsIfNeeded()
{
    // Several requests before this call count as one update, and a call without a request does
    // nothing.
    if (!m_needsConstraintUpdate)
        return;
    m_needsConstraintUpdate = false;
    ++m_constraintUpdates;
    setNeedsLayout();
}

void SearchCouponFeedListTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    const QRectF picture(kMargin, kMargin, kPictureSide, kPictureSide);
    FeedGeometry::setFrame(m_couponImageView, picture);
    // The text begins 10 points after the picture, at kPictureSide + 20, and stops 10 points
    // before the right edge.
    const qreal x = picture.right() + kMargin;
    FeedGeometry::setFrame(m_textContainer, QRectF(x, picture.y(), content.width() - x - kMargin, picture.height()));
    // The height is measured without a width limit; the label then gets the container's full
    // width.
    const qreal nameHeight = m_couponNameLabel->sizeThatFits(QSizeF()).height();
    FeedGeometry::setFrame(m_couponNameLabel, QRectF(0, kNameTop, m_textContainer->frame().width(), nameHeight));
}
