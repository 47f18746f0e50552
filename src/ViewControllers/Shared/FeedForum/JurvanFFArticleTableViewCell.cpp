/*
 * Fills a forum post row from an article and works out the row's height before a row exists. The
 * height comes from the base class's heightWithTitle and is kept in JurvanCellHelper, so a later
 * request with the same key skips the measuring. The row is the delegate of its own author view
 * and passes that view's taps on to its own delegate, adding itself as the sender.
 */
#include "ViewControllers/Shared/FeedForum/JurvanFFArticleTableViewCell.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/CellCache/JurvanCellHelper.h"
#include "ViewControllers/Shared/FeedCommon/FeedImageLoading.h"
#include "ViewControllers/Shared/FeedForum/JurvanFFArticleTableViewCellDelegate.h"
#include "ViewControllers/Shared/FeedForum/JurvanFFTVCArticleBriefsView.h"

namespace {

const QString kCellClass = QStringLiteral("JurvanFFArticleTableViewCell");

// The brief view every measurement gives its post to; made once.
JurvanFFTVCArticleBriefsView &measuringBriefs()
{
    // Never deleted, so no view is torn down at exit, when the application object may already be
    // gone.
    static auto *view = new JurvanFFTVCArticleBriefsView;
    return *view;
}

qsizetype pictureCount(const JurvanArticle &article)
{
    return article.appropriateImageIds().value_or(QStringList()).size();
}

} // namespace

JurvanFFArticleTableViewCell::JurvanFFArticleTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : JurvanFeedForumTableViewCell(reuseIdentifier, parent)
{
    articleBriefsView()->setDelegate(this);
}

qreal JurvanFFArticleTableViewCell::heightOfArticle(const std::shared_ptr<JurvanArticle> &article, qreal width,
                                                    const QMarginsF &textInset)
{
    if (!article)
        return 0;
    // The key holds what the height depends on. Author, time and comment count are left out
    // because the author row is 13 points high whatever it shows. Anything new that changes the
    // height must join both the key and the paths, or rows would get a stale height.
    const quint64 pictures = quint64(pictureCount(*article));
    // The title goes last, so that a "+" in it cannot make two keys alike.
    const QVariantMap key{{QStringLiteral("width"), width},
                          {QStringLiteral("inset"), QStringLiteral("%1,%2,%3,%4")
                                                        .arg(textInset.top())
                                                        .arg(textInset.left())
                                                        .arg(textInset.bottom())
                                                        .arg(textInset.right())},
                          {QStringLiteral("pictures"), pictures},
                          {QStringLiteral("title"), article->title}};
    const QStringList paths{QStringLiteral("width"), QStringLiteral("inset"), QStringLiteral("pictures"),
                            QStringLiteral("title")};
    const QVariant kept = JurvanCellHelper::objectForCellClass(kCellClass, key, paths);
    if (kept.isValid())
        return kept.toReal();
    JurvanFFTVCArticleBriefsView &briefs = measuringBriefs();
    // The shared view holds on to this post until a different one is measured.
    briefs.setArticle(article);
    const qreal height = heightWithTitle(article->title, width, textInset, &briefs, pictures);
    JurvanCellHelper::setObject(height, kCellClass, key, paths);
    return height;
}

void JurvanFFArticleTableViewCell::setArticle(const std::shared_ptr<JurvanArticle> &article)
{
    // Compared before m_article is replaced. The author view is told even when the posts are
    // equal, because it then refreshes the comment count; the title and thumbnail are left alone,
    // so the picture is not loaded again.
    const bool sameRecord = article == m_article || (article && m_article && *article == *m_article);
    articleBriefsView()->setArticle(article);
    if (sameRecord)
        return;
    m_article = article;
    textLabel()->setText(article ? article->title : QString());
    const QString imageId = article ? article->appropriateImageId() : QString();
    // Layout reads this hidden flag to decide whether the title starts beside the thumbnail or at
    // the left edge, hence the setNeedsLayout at the end.
    imageView()->setHidden(imageId.isNull());
    if (!imageId.isNull()) {
        const QSizeF side(kThumbnailSide, kThumbnailSide);
        FeedImageLoading::load(imageView(), ImageURLs::imageURLWithImageId(imageId, side), side);
    }
    const qsizetype pictures = article ? pictureCount(*article) : 0;
    // One picture shows the thumbnail alone; two show "共2张" over it. The label is hidden again for
    // smaller counts because a reused row may still show an old one.
    imagesCountLabel()->setHidden(pictures < 2);
    if (pictures >= 2)
        imagesCountLabel()->setText(QStringLiteral("共%1张").arg(pictures));
    setNeedsLayout();
}

void JurvanFFArticleTableViewCell::gridImageTapped(int index, const QStringList &images)
{
    if (m_delegate)
        m_delegate->jurvanFFArticleTableViewCellDidSelectImageAtIndex(this, index, images);
}

void JurvanFFArticleTableViewCell::articleBriefsViewDidClickCommentArea(JurvanFFTVCArticleBriefsView *)
{
    if (m_delegate)
        m_delegate->jurvanFFArticleTableViewCellDidClickCommentArea(this);
}

void JurvanFFArticleTableViewCell::articleBriefsViewDidClickUserArea(JurvanFFTVCArticleBriefsView *)
{
    if (m_delegate)
        m_delegate->jurvanFFArticleTableViewCellDidClickUserArea(this);
}
