#include "ViewControllers/PersonalDetail/OtherUserPostsListRules.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanArticle.h"

#include <QJsonArray>
#include <QJsonObject>

std::optional<OtherUserPostsListRules::Articles> OtherUserPostsListRules::articlesOf(const QJsonValue &reply)
{
    const auto items = JurvanAPIUtil::arrayOrNilOfData(reply[QStringLiteral("items")]);
    if (!reply.isObject() || !items)
        return std::nullopt;
    Articles articles;
    for (const QJsonValue &element : *items) {
        auto article = JurvanArticle::fromDictionary(element);
        if (!article)
            continue;
        article->loadDetailInfoWithDictionary(element.toObject());
        articles.append(std::move(article));
    }
    return articles;
}

std::shared_ptr<JurvanArticle> OtherUserPostsListRules::articleAt(int row) const
{
    return row >= 0 && row < m_articles.size() ? m_articles.at(row) : nullptr;
}

QString OtherUserPostsListRules::nextOffset() const
{
    return m_paging.isNoMore() ? QString() : m_paging.next();
}

bool OtherUserPostsListRules::firstPageAnswered(const QJsonValue &reply)
{
    std::optional<Articles> page = articlesOf(reply);
    if (!page)
        return false;
    m_articles = std::move(*page);
    m_paging.reopen();
    takeNext(reply);
    return true;
}

bool OtherUserPostsListRules::nextPageAnswered(const QJsonValue &reply)
{
    std::optional<Articles> page = articlesOf(reply);
    if (!page)
        return false;
    m_articles.append(*page);
    takeNext(reply);
    return true;
}

void OtherUserPostsListRules::takeNext(const QJsonValue &reply)
{
    m_paging.takeCursor(JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("next")]));
}
