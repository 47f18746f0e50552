#include "Core/API/Feeds/ArticleBodyReply.h"

#include "Core/API/FacadeBase/JurvanServiceRefusal.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanArticle.h"

#include <QJsonObject>

std::shared_ptr<JurvanArticle> ArticleBodyReply::articleOf(const QJsonValue &reply,
                                                           const std::optional<pf::Error> &error)
{
    auto article = error ? nullptr : JurvanArticle::fromDictionary(reply);
    if (article && article->formId.isEmpty())
        article->loadDetailInfoWithDictionary(reply.toObject());
    return article;
}

std::shared_ptr<JurvanArticle> ArticleBodyReply::servedArticleOf(const QJsonValue &reply,
                                                                 const std::optional<pf::Error> &error)
{
    return JurvanServiceRefusal::isRefusal(reply) ? nullptr : articleOf(reply, error);
}

std::shared_ptr<JurvanArticle> ArticleBodyReply::carriedArticleOf(const ReplyVerdict &verdict)
{
    return verdict.carriesRecord() ? articleOf(verdict.reply(), verdict.error()) : nullptr;
}
