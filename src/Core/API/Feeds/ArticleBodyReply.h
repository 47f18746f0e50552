#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>

#include <memory>
#include <optional>

class JurvanArticle;
class ReplyVerdict;

// What "article/body" without the cache gives a screen about to open an article: the article
// the reply is, with its detail read too when it names no form (a form's page reads its own).
class ArticleBodyReply
{
public:
    ArticleBodyReply() = delete;

    // None after an error or for a reply that makes no article.
    static std::shared_ptr<JurvanArticle> articleOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // The same, and none for a refusal too (a "result" or "code" other than 0,
    // `JurvanServiceRefusal`).
    static std::shared_ptr<JurvanArticle> servedArticleOf(const QJsonValue &reply,
                                                          const std::optional<pf::Error> &error);
    // The same of a judged verdict, for a reply that carries a record (`ReplyVerdict::carriesRecord`:
    // no "code" or an accepted one).
    static std::shared_ptr<JurvanArticle> carriedArticleOf(const ReplyVerdict &verdict);
};
