#pragma once

#include <QJsonValue>
#include <QList>

#include <memory>
#include <optional>

class AdSearchResultItem;
class JurvanSearchResultItem;

// Reads one page of a column search reply: the promoted items and the results under "article".
// A reply whose "article" is no object holding "ads" or "items" is odd and reads as nothing; a
// list of another kind counts as empty, and entries that are no item are skipped. Any thread.
class ColumnSearchReply
{
public:
    using ItemList = QList<std::shared_ptr<JurvanSearchResultItem>>;
    using AdItemList = QList<std::shared_ptr<AdSearchResultItem>>;

    struct Page
    {
        AdItemList ads;
        ItemList items;
    };

    ColumnSearchReply() = delete;

    static std::optional<Page> read(const QJsonValue &reply);
};
