#pragma once

#include <QList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class JurvanArticle;

// The feed reply dictionary that every feed completion and content-controller call carries:
// "data" the page's articles (absent after a failure; empty when nothing more follows), "error"
// only on failure (an error value or the server's text), "next" the cursor, "userInfo" the
// request's {"forced": bool}.
class FeedReply
{
public:
    using ArticleList = QList<std::shared_ptr<JurvanArticle>>;

    static inline const QString DataKey = QStringLiteral("data");
    static inline const QString ErrorKey = QStringLiteral("error");
    static inline const QString NextKey = QStringLiteral("next");
    static inline const QString UserInfoKey = QStringLiteral("userInfo");
    static inline const QString ForcedKey = QStringLiteral("forced");

    FeedReply() = delete;

    static bool hasError(const QVariantMap &reply) { return reply.contains(ErrorKey); }
    // The page's articles; nil when "data" is absent or not a list (entries of another kind are
    // left out). A typed list of articles counts as well.
    static std::optional<ArticleList> articles(const QVariantMap &reply);
    // "data" unless the reply carries "error".
    static std::optional<ArticleList> articlesUnlessFailed(const QVariantMap &reply);
    static QVariant dataValue(const ArticleList &articles);
    static QVariantMap userInfo(bool forced) { return {{ForcedKey, forced}}; }
    // "userInfo" → "forced"; false when missing.
    static bool isForced(const QVariantMap &reply);
};
