#pragma once

#include "Core/API/Feeds/ClipPageRequest.h"
#include "Platform/Foundation/Error.h"

#include <QVariantMap>

#include <optional>

struct ClipPageReply;

// Keeps what one page of a column's article list brings (each article's file, the column's or
// tag's accumulated list, the cursor, the carousel headlines, the column's update time and newest
// item for the new-content marks) and makes the result dictionary the caller gets: "data",
// "error", and for some kinds "next" and "userInfo". GUI thread only.
class ClipPageStore
{
public:
    ClipPageStore() = delete;

    static QVariantMap keep(const ClipPageRequest &request, const std::optional<pf::Error> &error,
                            const ClipPageReply &page);

private:
    static bool isRefused(const ClipPageRequest &request, const ClipPageReply &page,
                          const std::optional<pf::Error> &error);
    static QVariantMap refusal(const ClipPageRequest &request, const std::optional<pf::Error> &error);
    static QString cachedListPath(const ClipPageRequest &request);
    static void keepArticles(const ClipPageRequest &request, const ClipPageReply &page, QVariantMap &result);
    static void keepCursor(const ClipPageRequest &request, const ClipPageReply &page);
    static void answerWithoutArticles(const ClipPageRequest &request, QVariantMap &result);
    static void keepHeadlines(const ClipPageRequest &request, const ClipPageReply &page);
};
