#include "Core/API/Feeds/HomeFeedReply.h"

#include "Core/API/Feeds/ClipPageReply.h"
#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/API/Feeds/JurvanSDLibraryContentMarkup.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanClip.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

namespace {

using ColumnMap = QHash<QString, std::shared_ptr<JurvanClip>>;

ColumnMap columnMapOf(const QJsonValue &columns)
{
    ColumnMap map;
    for (const QJsonValue &element : columns.toArray()) {
        auto clip = JurvanClip::fromDictionary(element);
        if (clip && !clip->clipId.isEmpty())
            map.insert(clip->clipId, std::move(clip));
    }
    return map;
}

std::shared_ptr<JurvanArticle> articleOf(const QJsonObject &item, const ColumnMap &columns)
{
    const QJsonValue data = item.value(QStringLiteral("article"));
    auto article = JurvanArticle::fromDictionary(data);
    if (!article)
        return nullptr;
    article->isInClip = JurvanAPIUtil::numberOrNilOfData(item.value(QStringLiteral("type"))).value_or(0) != 0;
    if (article->isInClip)
        article->clip = JurvanClip::fromDictionary(item.value(QStringLiteral("clip")));
    JurvanSDLibraryContentMarkup::loadArticleDetailInfo(*article, data.toObject());
    if (auto comment = JurvanAudioComment::fromDictionary(item.value(QStringLiteral("audioComment"))))
        article->audiocomment = std::move(comment);
    const auto clipId = JurvanAPIUtil::numberOrNilOfData(item.value(QStringLiteral("clipId")));
    if (clipId && columns.contains(JsonNumber::text(*clipId)))
        article->clip = columns.value(JsonNumber::text(*clipId));
    return article;
}

} // namespace

HomeFeedReply HomeFeedReply::read(const QJsonValue &reply)
{
    HomeFeedReply page;
    const QJsonObject dictionary = reply.toObject();
    const QJsonValue items = dictionary.value(QStringLiteral("items"));
    if (items.isArray()) {
        const ColumnMap columns = columnMapOf(dictionary.value(QStringLiteral("columns")));
        ArticleList articles;
        for (const QJsonValue &item : items.toArray()) {
            if (auto article = articleOf(item.toObject(), columns))
                articles.append(std::move(article));
        }
        page.articles = articles;
    }
    const QJsonValue headlineData = dictionary.value(QStringLiteral("headlines"));
    if (headlineData.isArray())
        page.headlines = ClipPageReply::headlinesWithPictures(headlineData.toArray());
    page.next = JurvanAPIUtil::numberOrNilOfData(dictionary.value(QStringLiteral("next")));
    return page;
}
