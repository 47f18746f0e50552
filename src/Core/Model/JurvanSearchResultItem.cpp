/*
 * Reads one search hit from JSON, with its optional article, comment, column and user. The work
 * sits in the protected read, which fills an object the caller has already made, so that a derived
 * class can reuse it for its own type; fromDictionary wraps it for the plain item.
 */
#include "Core/Model/JurvanSearchResultItem.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/RecordReader.h"

std::shared_ptr<JurvanSearchResultItem> JurvanSearchResultItem::fromDictionary(const QJsonValue &value)
{
    auto item = std::make_shared<JurvanSearchResultItem>();
    return read(*item, value) ? item : nullptr;
}

bool JurvanSearchResultItem::read(JurvanSearchResultItem &item, const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    // Refused before any field is written, so the passed item keeps its earlier contents.
    if (!dictionary)
        return false;
    const RecordReader reader(*dictionary);
    if (const auto article = reader.dictionary(QStringLiteral("article"))) {
        // The article is filled in two passes over the same dictionary: first the basic record,
        // then the details. The first pass may give null, hence the check before the second.
        item.article = JurvanArticle::fromDictionary(*article);
        if (item.article)
            item.article->loadDetailInfoWithDictionary(*article);
    }
    item.comment = reader.record<JurvanAudioComment>(QStringLiteral("audioComment"));
    item.clip = reader.record<JurvanClip>(QStringLiteral("clip"));
    item.clipId = reader.string(QStringLiteral("clipId"));
    item.feedId = reader.string(QStringLiteral("feedId"));
    item.hot = reader.numberToBool(QStringLiteral("hot"));
    item.type = reader.numberToInt(QStringLiteral("type"));
    item.user = reader.record<JurvanUser>(QStringLiteral("user"));
    return true;
}
