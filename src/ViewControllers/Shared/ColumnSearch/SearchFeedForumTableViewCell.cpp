/*
 * Fills and lays out a search result row on top of the general post row. Setting an item fills the
 * author row, then the title and thumbnail, and asks for a new layout; the layout lets the base
 * class place everything first and then moves the two labels. The image view's hidden flag links
 * the two steps, since it decides whether the labels make room for a thumbnail.
 */
#include "ViewControllers/Shared/ColumnSearch/SearchFeedForumTableViewCell.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanSearchResultItem.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"
#include "ViewControllers/Shared/FeedCommon/FeedImageLoading.h"
#include "ViewControllers/Shared/FeedForum/JurvanFFTVCArticleBriefsView.h"

namespace {

constexpr qreal kTitleLift = 2.5;
constexpr qreal kGap = 10;

// One view, made on first use and kept for good, serves all measurements. Each one overwrites its
// article, so the height must be read before the next, and calls must stay on the GUI thread.
JurvanFFTVCArticleBriefsView &measuringBriefs()
{
    static auto *view = new JurvanFFTVCArticleBriefsView;
    return *view;
}

} // namespace

SearchFeedForumTableViewCell::SearchFeedForumTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : JurvanFeedForumTableViewCell(reuseIdentifier, parent)
{
    detailTextLabel()->setFont(pf::Font::system(13));
    detailTextLabel()->setTextColor(QColor(128, 128, 128));
    detailTextLabel()->setNumberOfLines(2);
    textLabel()->setFont(pf::Font::boldSystem(17));
    textLabel()->setTextColor(QColor(67, 67, 67));
    textLabel()->setNumberOfLines(1);
}

qreal SearchFeedForumTableViewCell::heightOfArticle(const std::shared_ptr<JurvanArticle> &article, qreal width,
                                                    const QMarginsF &textInset)
{
    Q_UNUSED(width);
    JurvanFFTVCArticleBriefsView &briefs = measuringBriefs();
    briefs.setArticle(article);
    briefs.sizeToFit();
    // With insets of 10 and 10 and an author row of 13, this gives 10 + 10 + 13 + 50 + 7 = 90.
    return textInset.top() + textInset.bottom() + briefs.frame().height() + kThumbnailSide + 7;
}

void SearchFeedForumTableViewCell::setSearchResultItem(const std::shared_ptr<JurvanSearchResultItem> &item)
{
    // The same object again is ignored, which saves loading the image anew when a reused cell gets
    // the item it already shows.
    if (item == m_searchResultItem)
        return;
    m_searchResultItem = item;
    const auto article = item ? item->article : nullptr;
    articleBriefsView()->setSearchResultArticle(article);
    showArticle(article);
}

// Shared with the promoted row, which fills its own author row before calling this. A null article
// clears the title and hides the image.
void SearchFeedForumTableViewCell::showArticle(const std::shared_ptr<JurvanArticle> &article)
{
    textLabel()->setText(article ? article->title : QString());
    const QString imageId = article ? article->imageId : QString();
    imageView()->setHidden(imageId.isEmpty());
    if (!imageId.isEmpty())
        FeedImageLoading::load(imageView(), ImageURLs::imageURLWithImageId(imageId, QSizeF(kThumbnailSide, kThumbnailSide)),
                               QSizeF(kThumbnailSide, kThumbnailSide));
    setNeedsLayout();
}

void SearchFeedForumTableViewCell::layoutSubviews()
{
    // Must come first: the title height read below for rows with a thumbnail is the one the base
    // layout has just set.
    JurvanFeedForumTableViewCell::layoutSubviews();
    const QRectF r = contentRect();
    const bool withImage = !imageView()->isHidden();
    // A content rect starting at 10 and 300 wide gives labels at 70 with a width of 240 beside a
    // thumbnail, and the full 300 from 10 without one.
    const qreal x = withImage ? r.x() + kThumbnailSide + kGap : r.x();
    const qreal width = withImage ? r.width() - kThumbnailSide - kGap : r.width();
    if (!textLabel()->text().isEmpty()) {
        const qreal height = withImage ? textLabel()->frame().height() : textLabel()->sizeThatFits(QSizeF(width, 0)).height();
        FeedGeometry::setFrame(textLabel(), QRectF(x, r.y() - kTitleLift, width, height));
    } else {
        FeedGeometry::setFrame(textLabel(), QRectF());
    }
    if (!detailTextLabel()->text().isEmpty()) {
        const qreal height = detailTextLabel()->sizeThatFits(QSizeF(width, 0)).height();
        // Hangs from the title's bottom edge, so the title's frame has to be settled before this.
        FeedGeometry::setFrame(detailTextLabel(), QRectF(x, textLabel()->frame().bottom() + 5, width, height));
    } else {
        FeedGeometry::setFrame(detailTextLabel(), QRectF());
    }
}
