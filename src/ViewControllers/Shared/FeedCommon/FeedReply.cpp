#include "ViewControllers/Shared/FeedCommon/FeedReply.h"

#include "Core/Model/Support/CodingList.h"
#include "Core/Model/JurvanArticle.h"

// The liked list's call answers its records as a typed list, the others as a list of records.
std::optional<FeedReply::ArticleList> FeedReply::articles(const QVariantMap &reply)
{
    const QVariant data = reply.value(DataKey);
    if (data.typeId() == qMetaTypeId<ArticleList>())
        return data.value<ArticleList>();
    return CodingList::fromVariant<JurvanArticle>(data);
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
