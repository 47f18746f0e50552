/*
 * Guards each like with a set of post ids: tap() enters the id, and the toggle's last callback
 * takes it out again.
 */
#include "ViewControllers/Forum/Secondhand/SecondhandLikes.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Utilities/UtilHelper.h"
#include "ViewControllers/Article/ArticleDetail/ArticleLikeToggle.h"

SecondhandLikes::SecondhandLikes(Handlers handlers, QObject *parent) : QObject(parent), m_handlers(std::move(handlers))
{
}

SecondhandLikes::Tap SecondhandLikes::tap(const std::shared_ptr<JurvanArticle> &article)
{
    if (!article || isPending(*article))
        return Tap::Ignored;
    if (!UtilHelper::isNetWorkReachabled()) {
        if (m_handlers.toast)
            m_handlers.toast(OfflineText);
        return Tap::Offline;
    }
    const QString articleId = article->articleId;
    // Entered before the toggle starts: were the last callback to run at once, a later insert
    // would leave the post pending for good.
    m_pending.insert(articleId);
    ArticleLikeToggle::toggle(
        article, this,
        [this, article](ArticleLikeToggle::Change) {
            if (m_handlers.changed)
                m_handlers.changed(article);
            if (m_handlers.toast)
                m_handlers.toast(ArticleLikeToggle::FailedText);
        },
        [this, articleId] { m_pending.remove(articleId); });
    // Redraws without waiting for the answer; a refusal redraws again through the callback above.
    if (m_handlers.changed)
        m_handlers.changed(article);
    return Tap::Sent;
}

bool SecondhandLikes::isPending(const JurvanArticle &article) const
{
    return m_pending.contains(article.articleId);
}
