/*
 * Turns a "user/posts" reply into a page of articles, refusing the whole page on an error or a
 * wrong shape but only skipping single elements that make no article.
 */
#include "Core/API/Community/UserPostsReply.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanArticle.h"

#include <QJsonArray>
#include <QJsonObject>

std::optional<UserPostsReply::Page> UserPostsReply::pageOf(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    // Qt yields Undefined when a non-object is indexed, so "items" may be read before the shape is
    // tested.
    const auto items = JurvanAPIUtil::arrayOrNilOfData(reply[QStringLiteral("items")]);
    if (error || !reply.isObject() || !items)
        return std::nullopt;
    Page page;
    for (const QJsonValue &element : *items) {
        auto article = JurvanArticle::fromDictionary(element);
        if (!article)
            continue;
        article->loadDetailInfoWithDictionary(element.toObject());
        page.records.append(std::move(article));
    }
    page.next = JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("next")]);
    return page;
}
