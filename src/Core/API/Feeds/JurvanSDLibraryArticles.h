#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class JurvanArticle;

// One article and what is done to it: its body (from the article's file when a feed page or an
// earlier body call left it with its detail), likes, comments, and the share reports of
// articles, shops and the app. Every call answers once, on the main queue.
class JurvanSDLibraryArticles : public JurvanSDLibraryBase
{
public:
    using ArticleBlock
        = std::function<void(const std::shared_ptr<JurvanArticle> &article, const std::optional<pf::Error> &error)>;

    static constexpr int ArticleShareType = 1;
    static constexpr int ShopShareType = 2;

    // The article kept in the article's file; nil when there is none (or the id names no file).
    static std::shared_ptr<JurvanArticle> cachedArticleForId(const QString &articleId);
    // Served from the file without a request (nullptr returned) when the kept article has its
    // detail; otherwise fetched and kept under the requested id. A reply that is not an article
    // is reported as an error and never kept.
    static OperationPtr getArticleWithArticleId(const QString &articleId, ArticleBlock block);
    static OperationPtr getNoCachingArticleBodyOfId(const QString &articleId, CompletionBlock completion);

    static OperationPtr likeArticle(const QString &articleId, const QString &itemId, ResultBlock result);
    // Takes a like back.
    static OperationPtr resetArticle(const QString &articleId, ResultBlock result);

    static OperationPtr getCommentsWithArticleId(const QString &articleId, int type, CompletionBlock completion);
    // "data": the posted comment (absent when the server sends none); "error": the call's error,
    // or for the server's refusal the 10002 error with its message under "error". The parameters
    // stop at the first nil of article id, text, answered comment id.
    static OperationPtr executeArticleComment(const QString &articleId, const QString &text,
                                              const QString &replyCommentId, LegacyCompletion completion);

    static OperationPtr shareArticle(const QString &articleId, const QString &itemId, const QString &targets,
                                     const QString &text, const QString &imageId, int articleType,
                                     CompletionBlock completion);
    static OperationPtr shareArticle(const QString &articleId, const QString &itemId, const QString &targets,
                                     const QString &text, const QString &imageId, CompletionBlock completion);
    static OperationPtr shareShop(const QString &shopId, const QString &targets, const QString &text,
                                  const QString &imageId, CompletionBlock completion);
    static OperationPtr shareAppWithText(const QString &text, const QString &targets, CompletionBlock completion);

private:
    static void keepFetchedArticle(const QString &articleId, const QJsonValue &reply,
                                   const std::optional<pf::Error> &error, const ArticleBlock &block);
    static QVariantMap commentResult(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
