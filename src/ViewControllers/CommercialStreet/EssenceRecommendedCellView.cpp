/*
 * Arranges an owner row, a text part and an expand button in one block, and reports taps to a
 * delegate. Values go down through the setters into the two inner cells; taps come up from the
 * owner row, or from the button, and are passed on with this block as the sender. Measuring and
 * layout both rest on measure(), so the height a list reserves matches the frames set later. The
 * expand tap changes nothing here: the text opens only when setShowsFullContent is called.
 */
#include "ViewControllers/CommercialStreet/EssenceRecommendedCellView.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "ViewControllers/CommercialStreet/EssenceContentInfoCellView.h"
#include "ViewControllers/CommercialStreet/EssenceUserInfoCellView.h"

namespace {

// (left, top, right, bottom)
const QMarginsF kBlockInsets(10, 10, 8, 8);
constexpr qreal kArrowTopInset = 16;

// The disclosure arrow turned to point down.
pf::Image downArrow()
{
    // The orientation turns the same bitmap when it is drawn, so no second image is needed. A null
    // image is returned as it is, before its bitmap is touched.
    const pf::Image arrow = UIImageThemes::imageWithCurrentThemeNamed(JurvanCellView::DisclosureImageName);
    if (arrow.isNull())
        return arrow;
    return pf::Image(arrow.bitmap(), arrow.scale(), pf::Image::Orientation::Right);
}

} // namespace

EssenceRecommendedCellView::EssenceRecommendedCellView(const QRectF &frame, QWidget *parent)
    : JurvanCellView(frame, parent), m_userInfoCellView(new EssenceUserInfoCellView(QRectF(), contentView())),
      m_contentInfoCellView(new EssenceContentInfoCellView(QRectF(), contentView())),
      m_moreContentIndicatorButton(new pf::Button(contentView()))
{
    setContentInsets(kBlockInsets);
    topSeparator()->setHidden(true);
    bottomSeparator()->setHidden(true);
    // Makes the row's three taps arrive at the cellViewDidClick methods below.
    m_userInfoCellView->setDelegate(this);
    m_moreContentIndicatorButton->imageView()->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_moreContentIndicatorButton->setClipsToBounds(true);
    m_moreContentIndicatorButton->setImage(downArrow());
    // The button is 28 high and its top 10 lie over the text; an inset of 16 leaves the lower 12
    // for the arrow, clear of the last line.
    m_moreContentIndicatorButton->setImageEdgeInsets(QMarginsF(0, kArrowTopInset, 0, 0));
    m_moreContentIndicatorButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
        // The delegate is looked up at the moment of the tap, so one set later still counts, and a
        // tap without a delegate is dropped.
        if (auto *blockDelegate = m_delegate.get())
            blockDelegate->cellViewDidClickExpandButton(this);
    });
}

void EssenceRecommendedCellView::setAvatar(const QString &imageId)
{
    m_userInfoCellView->setImage(imageId.isEmpty() ? JurvanImageSource() : JurvanImageSource(imageId));
}

void EssenceRecommendedCellView::setRegionString(const QString &region)
{
    m_userInfoCellView->setRegionString(region);
}

void EssenceRecommendedCellView::setReviewsCount(qint32 count)
{
    m_userInfoCellView->setReviewsCount(count);
}

void EssenceRecommendedCellView::setTitle(const QString &title)
{
    m_contentInfoCellView->setTitle(title);
}

void EssenceRecommendedCellView::setAttributedContent(const std::optional<AttributedText> &content)
{
    m_contentInfoCellView->setAttributedContent(content);
}

bool EssenceRecommendedCellView::showsFullContent() const
{
    return m_contentInfoCellView->showsFullContent();
}

void EssenceRecommendedCellView::setShowsFullContent(bool shows)
{
    m_contentInfoCellView->setShowsFullContent(shows);
}

void EssenceRecommendedCellView::setNeedsLayout()
{
    // The base call marks only this block, so the inner cells are marked one by one.
    JurvanCellView::setNeedsLayout();
    m_userInfoCellView->setNeedsLayout();
    m_contentInfoCellView->setNeedsLayout();
}

EssenceRecommendedCellView::Parts EssenceRecommendedCellView::measure(qreal innerWidth) const
{
    Parts parts;
    parts.row = m_userInfoCellView->sizeThatFits(QSizeF(innerWidth, 0));
    parts.content = m_contentInfoCellView->sizeThatFits(QSizeF(innerWidth, 0));
    // Asked with the same inner width as the sizes above, because the width decides how the text
    // wraps and so whether lines are left over.
    parts.expandable = m_contentInfoCellView->hasMoreContentInSize(QSizeF(innerWidth, 0));
    return parts;
}

QSizeF EssenceRecommendedCellView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = fittingWidth(size.width());
    // The insets take 10 and 8 off the sides, so a block 320 wide measures its parts at 302.
    const Parts parts = measure(width - kBlockInsets.left() - kBlockInsets.right());
    // The gap belongs between two parts; if either has no height, it is left out. The layout below
    // repeats this test and has to stay in step with it.
    const bool bothShown = parts.row.height() > 0 && parts.content.height() > 0;
    qreal height = kBlockInsets.top() + kBlockInsets.bottom() + parts.row.height() +
                   (bothShown ? kPartsGap : 0) + parts.content.height();
    // The button adds 28 - 10 = 18. A row of 40 and a text of 50 give 18 + 40 + 8 + 50 = 116, or
    // 134 with the arrow.
    if (parts.expandable)
        height += ExpandButtonSize.height() - kExpandButtonOverlap;
    return QSizeF(width, height);
}

void EssenceRecommendedCellView::layoutSubviews()
{
    JurvanCellView::layoutSubviews();
    const QRectF content = contentRect();
    const Parts parts = measure(content.width());
    m_userInfoCellView->setFrame(QRectF(content.topLeft(), parts.row));
    const bool bothShown = parts.row.height() > 0 && parts.content.height() > 0;
    const QRectF text(QPointF(content.left(), content.top() + parts.row.height() + (bothShown ? kPartsGap : 0)),
                      parts.content);
    m_contentInfoCellView->setFrame(text);
    if (!parts.expandable) {
        // An empty frame clears the place the button had if the cell showed a cut text before.
        m_moreContentIndicatorButton->setFrame(QRectF());
        return;
    }
    // Centred across the content and raised by the overlap, so it ends 18 below the text, just
    // what sizeThatFits added.
    m_moreContentIndicatorButton->setFrame(QRectF(content.center().x() - ExpandButtonSize.width() / 2,
                                                  text.bottom() - kExpandButtonOverlap, ExpandButtonSize.width(),
                                                  ExpandButtonSize.height()));
}

void EssenceRecommendedCellView::cellViewDidClickAvatar(UserInfoCellView *)
{
    // The inner row is not handed on: the receiver gets the block, which is the cell it knows.
    if (auto *blockDelegate = m_delegate.get())
        blockDelegate->cellViewDidClickAvatar(this);
}

void EssenceRecommendedCellView::cellViewDidClickCommentButton(UserInfoCellView *)
{
    if (auto *blockDelegate = m_delegate.get())
        blockDelegate->cellViewDidClickCommentButton(this);
}

void EssenceRecommendedCellView::cellViewDidClickRegionArea(UserInfoCellView *)
{
    if (auto *blockDelegate = m_delegate.get())
        blockDelegate->cellViewDidClickRegionArea(this);
}
