/*
 * Turns a picked share target into a filled ShareContent and passes it to the share flow. shareTo
 * asks the page for its article and chooses a picture id by target; shareArticle, which a page can
 * override, then fills in the link, the texts and the message and mail forms. Here a missing
 * article ends the share without a word to the flow.
 */
#include "ViewControllers/Shared/Share/SharableArticleViewController.h"

#include "Core/Model/JurvanArticle.h"
#include "ViewControllers/Shared/Share/JVSDUtilitiesShare.h"

namespace {

bool sharesShownPicture(SharableArticleViewController::ShareTarget target)
{
    using Target = SharableArticleViewController::ShareTarget;
    return target == Target::Weibo || target == Target::QQWeibo || target == Target::Renren;
}

} // namespace

SharableArticleViewController::SharableArticleViewController(const QString &nibName, QObject *parent)
    : JVBaseViewController(nibName, parent), ShareFlow(this, this)
{
}

std::shared_ptr<JurvanArticle> SharableArticleViewController::theArticleForShareActionView(pf::View *)
{
    return nullptr;
}

QString SharableArticleViewController::imageIdForArticle(const JurvanArticle &article) const
{
    // The list may be null as well as empty, and both give an empty id. With no id of its own and
    // a list of "a" and "b", the article gives "a".
    if (!article.imageId.isEmpty())
        return article.imageId;
    return article.imageIds && !article.imageIds->isEmpty() ? article.imageIds->first() : QString();
}

void SharableArticleViewController::shareTo(ShareTarget target, pf::View *shareActionView)
{
    const std::shared_ptr<JurvanArticle> article = theArticleForShareActionView(shareActionView);
    QString imageId;
    // The shown picture comes from the page and needs no article; the other branch dereferences
    // the article, hence its check. SMS matches neither and keeps the empty id.
    if (sharesShownPicture(target))
        imageId = currentImageId();
    else if (target != ShareTarget::SMS && article)
        imageId = imageIdForArticle(*article);
    shareArticle(target, article, imageId);
}

// The vendors' compose screen preselects the picture; the chats send it.
void SharableArticleViewController::shareArticle(ShareTarget target, const std::shared_ptr<JurvanArticle> &article,
                                                 const QString &imageId)
{
    if (!article)
        return;
    // A list's record has no share text of its own (only the article's page brings one): it
    // shares under its title rather than with an empty subject.
    const QString text = article->shareText.isEmpty() ? article->title : article->shareText;
    ShareContent content;
    content.link = article->welmUrl;
    content.title = article->title;
    content.text = text;
    content.imageId = imageId;
    content.entity = std::shared_ptr<JurvanSharableEntity>(article);
    content.smsBody = JVSDUtilitiesShare::smsBody(article->welmUrl);
    // Uses the text chosen above, so a mail falls back to the title too.
    content.mailLink = JVSDUtilitiesShare::mailLink(text, article->welmUrl);
    content.composeImageId = imageId;
    carryOutShare(target, content);
}
