#pragma once

#include "Platform/Foundation/Error.h"

#include <QString>
#include <QVariantMap>

#include <optional>

struct HomeFeedReply;

// Keeps what one page of the home feed brings (each article's file, the accumulated feed and its
// file, the cursor, the carousel headlines) and makes the result dictionary the caller gets:
// "data", "error", "next". GUI thread only.
class HomeFeedStore
{
public:
    HomeFeedStore() = delete;

    static QVariantMap keep(const QString &offset, const std::optional<pf::Error> &error, const HomeFeedReply &page);

private:
    static void keepArticles(const QString &offset, const HomeFeedReply &page);
    static void keepHeadlines(const HomeFeedReply &page);
};
