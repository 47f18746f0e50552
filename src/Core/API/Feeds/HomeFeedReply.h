#pragma once

#include <QJsonValue>
#include <QList>

#include <memory>
#include <optional>

class JurvanArticle;
class JurvanHeadline;

// What one page of the home feed ("user/feeds") says, read into records without touching any
// shared state, so that it may be read on a worker. An item's article belongs to the column the
// feed's column list names by the item's "clipId", else to the item's own column when the item
// is marked as a column item.
struct HomeFeedReply
{
    using ArticleList = QList<std::shared_ptr<JurvanArticle>>;
    using HeadlineList = QList<std::shared_ptr<JurvanHeadline>>;

    std::optional<ArticleList> articles; // nil when the reply brings no item list
    std::optional<HeadlineList> headlines; // those with a picture; nil when there is no list
    std::optional<double> next; // only a numeric cursor counts

    static HomeFeedReply read(const QJsonValue &reply);
};
