#include "ViewControllers/Feed/FeedReply.h"

#include "Core/Model/Support/CodingList.h"
#include "Core/Model/JurvanArticle.h"

std::optional<FeedReply::ArticleList> FeedReply::articles(const QVariantMap &reply)
{
    return CodingList::fromVariant<JurvanArticle>(reply.value(DataKey));
}

std::optional<FeedReply::ArticleList> FeedReply::articlesUnlessFailed(const QVariantMap &reply)
{
    if (hasError(reply))
        return std::nullopt;
    return articles(reply);
}

QVariant FeedReply::dataValue(const ArticleList &articles)
{
    return CodingList::toVariantList(articles);
}

bool FeedReply::isForced(const QVariantMap &reply)
{
    return reply.value(UserInfoKey).toMap().value(ForcedKey).toBool();
}
