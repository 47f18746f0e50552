/*
 * Makes a new article from an audio comment and keeps no state between calls. The id, title,
 * pictures, content and share text come from the comment; the flags, comment count and link do not
 * depend on it.
 */
#include "ViewControllers/Shop/JurvanAudioCommentAlbumArticle.h"

#include "Core/Config/AppDownloadPage.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Utilities/ImageCacheAccess.h"
#include "Platform/UI/Screen.h"

namespace {

// Only the file's header is read: the article is made on the GUI thread.
std::optional<QSizeF> cachedImageSize(const QString &imageId)
{
    if (const std::optional<QSize> size = ImageCacheAccess::cachedImageSizeForId(imageId))
        return QSizeF(*size);
    return std::nullopt;
}

} // namespace

std::shared_ptr<JurvanArticle> JurvanAudioCommentAlbumArticle::article(const JurvanAudioComment &comment)
{
    // A comment may have no picture list at all. The sizes and content then work on an empty list,
    // while imageIds takes the optional value as it is.
    const QStringList ids = comment.images.value_or(QStringList());
    auto article = std::make_shared<JurvanArticle>();
    article->articleId = comment.commentId;
    // A null name gives "(null)的评论"; an empty but non-null one gives just "的评论".
    article->title = QStringLiteral("%1的评论").arg(comment.commentUserName.isNull() ? QStringLiteral("(null)")
                                                                                  : comment.commentUserName);
    article->isHtmlContent = false;
    article->imageIds = comment.images;
    article->imageSizes = JurvanPost::imageSizesWithImageIds(ids, cachedImageSize, pf::Screen::main().scale());
    article->content = JurvanPost::contentWithText(comment.commentText, ids);
    article->isShareable = article->cmtAble = article->likeAble = true;
    article->commentsCount = 0;
    article->shareText = comment.commentText;
    article->welmUrl = AppDownloadPage::appDownURL();
    return article;
}
