/*
 * Binds an article to the single-picture row, works out the row's height for either side and loads
 * the picture at that side's size. A load follows a new article or a change of side, since the two
 * sides use different sizes. The direction given to heightForArticle has to match the one set on
 * the row.
 */
#include "ViewControllers/Feed/ListMode/JurvanFLSIArticleTableViewCell.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Utilities/ImageURLs.h"
#include "ViewControllers/Shared/FeedCommon/FeedImageLoading.h"

JurvanFLSIArticleTableViewCell::JurvanFLSIArticleTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : JurvanFLSingleImageTableViewCell(reuseIdentifier, parent)
{
}

qreal JurvanFLSIArticleTableViewCell::heightForArticle(const JurvanArticle &article, quint32 direction,
                                                       const QMarginsF &contentInset)
{
    if (direction == Left)
        return heightForLeftArticle(article, contentInset);
    if (direction == Right)
        return heightForRightArticle(article, contentInset);
    // A direction other than the two known ones gives a row of no height.
    return 0;
}

namespace {

// Only picture and note count. With insets of 10 and 10, a left picture of 50.5 and a note 15
// high, the row is 20 + 50.5 + 15 + 2 = 87.5.
qreal heightBelowImage(const JurvanArticle &article, const QMarginsF &inset, qreal imageHeight)
{
    const qreal note = JurvanFeedsListTableViewCell::noteHeight(article.note, JurvanFeedsListTableViewCell::contentWidth(inset));
    return inset.top() + inset.bottom() + imageHeight + (note > 0 ? note + JurvanFeedsListTableViewCell::kNoteGap : 0);
}

} // namespace

qreal JurvanFLSIArticleTableViewCell::heightForLeftArticle(const JurvanArticle &article, const QMarginsF &contentInset)
{
    return heightBelowImage(article, contentInset, kLeftImageSize.height());
}

qreal JurvanFLSIArticleTableViewCell::heightForRightArticle(const JurvanArticle &article, const QMarginsF &contentInset)
{
    return heightBelowImage(article, contentInset, kRightImageSize.height());
}

void JurvanFLSIArticleTableViewCell::setArticle(const std::shared_ptr<JurvanArticle> &article)
{
    if (bindArticle(m_article, article))
        loadImage();
}

void JurvanFLSIArticleTableViewCell::setDirection(quint32 newDirection)
{
    // Compared before the base call, which stores the new direction; afterwards the two would be
    // equal and the picture would not be reloaded.
    const bool changed = newDirection != direction();
    JurvanFLSingleImageTableViewCell::setDirection(newDirection);
    // Without an article there is nothing to load yet; setArticle will use the direction in force
    // by then.
    if (changed && m_article)
        loadImage();
}

void JurvanFLSIArticleTableViewCell::loadImage()
{
    // Any direction but Right falls back to the left size.
    const QSizeF size = direction() == Right ? kRightImageSize : kLeftImageSize;
    FeedImageLoading::load(imageView(), ImageURLs::imageURLWithImageId(m_article ? m_article->imageId : QString(), size),
                           size);
}

void JurvanFLSIArticleTableViewCell::handleLongPressGesture(pf::GestureRecognizer *recognizer)
{
    postDeleteRequest(recognizer);
}
