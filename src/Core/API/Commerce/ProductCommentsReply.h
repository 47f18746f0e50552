#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class ProductComment;

// A page of a product's messages ("comment/list" of a product), read once below the screen. Only a
// dictionary with "code" 0 is a page; anything else, or an error, is none, and the screen says the
// reply's message.
class ProductCommentsReply
{
public:
    using Comments = QList<std::shared_ptr<ProductComment>>;

    struct Page
    {
        // The "items" that make messages, in order, each with the name and avatar of the matching
        // entry of "users" (ids compared as exact text).
        Comments comments;
        // A missing or unreadable "next" ends paging ("-1"), so the first page is never asked for
        // again as if it were the next one.
        QString next;
        // All messages of the product ("total").
        qint32 total = 0;
    };

    ProductCommentsReply() = delete;

    static std::optional<Page> pageOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // A count read as text, then as a whole number; missing or unreadable gives 0.
    static qint32 countOf(const QJsonValue &value);
};
