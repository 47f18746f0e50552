#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

#include "Platform/Foundation/JsonDom.h"

class JurvanArticle;
class JurvanClip;
class JurvanHeadline;

// What one page of a column's article list ("clip/items", "clip/images") says, read into
// records without touching any shared state, so that it may be read on a worker. The records
// are read from simdjson's document of the reply as the transport checked it, or from Qt's value
// where there is only that; the same records either way.
struct ClipPageReply
{
    using ArticleList = QList<std::shared_ptr<JurvanArticle>>;
    using HeadlineList = QList<std::shared_ptr<JurvanHeadline>>;

    // How strict the reading is: the image-column list takes articles and headlines only from
    // non-empty arrays.
    enum class Strictness { ArraysMayBeEmpty, ArraysMustHaveEntries };

    QString updateTime; // the column's "updateTime" as text
    std::shared_ptr<JurvanClip> clip; // every article of the page belongs to it
    std::optional<ArticleList> articles; // nil when the reply brings no article list
    QJsonValue newestItemId; // "itemId" of the first unpinned article (else the first)
    std::optional<HeadlineList> headlines; // those with a picture; nil when there is no list
    std::optional<double> next; // only a numeric cursor counts
    // The reply itself when it brings no article list (a reply with one is always a
    // dictionary): the tag list answers it in the list's place. Null for no reply.
    QJsonValue replyWithoutArticles;

    static ClipPageReply read(const QJsonValue &reply, Strictness strictness);
    static ClipPageReply read(const pf::JsonDom &reply, Strictness strictness);
    // The carousel entries of a feed page that have a picture.
    static HeadlineList headlinesWithPictures(const QJsonArray &elements);

    // The reply was a dictionary.
    bool isDictionary() const { return articles || replyWithoutArticles.isObject(); }
};
