#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanArticle;
class JurvanClip;
class JurvanHeadline;

// What one page of a column's article list ("clip/items", "clip/images") says, read into
// records without touching any shared state, so that it may be read on a worker.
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

    static ClipPageReply read(const QJsonValue &reply, Strictness strictness);
    // The carousel entries of a feed page that have a picture.
    static HeadlineList headlinesWithPictures(const QJsonArray &elements);
};
