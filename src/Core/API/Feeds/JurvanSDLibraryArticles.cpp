#include "Core/API/Feeds/JurvanSDLibraryArticles.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/API/Feeds/FeedArchive.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/API/Feeds/JurvanSDLibraryContentMarkup.h"
#include "Core/Config/PerAppSettings.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Platform/Foundation/MainQueue.h"

#include <QJsonObject>

namespace {

const QString textKey = QStringLiteral("text");

// The server's refusal: the 10002 error carrying its message (the text to show) under "error".
pf::Error refusalError(const QJsonValue &reply)
{
    const QString message = JurvanAPIUtil::stringOrNilOfData(reply.toObject().value(QStringLiteral("message")));
    return pf::Error(JurvanUnsucceedErrorDomain, JurvanSDLibraryBase::UnsucceedErrorCode,
                     {{QStringLiteral("error"), message.isNull() ? QStringLiteral("") : message}});
}

} // namespace

std::shared_ptr<JurvanArticle> JurvanSDLibraryArticles::cachedArticleForId(const QString &articleId)
{
    if (articleId.isNull())
        return nullptr;
    return std::dynamic_pointer_cast<JurvanArticle>(
        FeedArchive::read(FeedArchive::articlePath(articleId)).value<pf::CodingPtr>());
}

JurvanSDLibraryArticles::OperationPtr JurvanSDLibraryArticles::getArticleWithArticleId(const QString &articleId,
                                                                                       ArticleBlock block)
{
    if (auto cached = cachedArticleForId(articleId); cached && cached->hasDetailInfoLoaded) {
        pf::MainQueue::post([cached, block = std::move(block)] {
            if (block)
                block(cached, std::nullopt);
        });
        return nullptr;
    }
    return getNoCachingArticleBodyOfId(
        articleId,
        [articleId, block = std::move(block)](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            keepFetchedArticle(articleId, reply, error, block);
        });
}

void JurvanSDLibraryArticles::keepFetchedArticle(const QString &articleId, const QJsonValue &reply,
                                                 const std::optional<pf::Error> &error, const ArticleBlock &block)
{
    std::shared_ptr<JurvanArticle> article;
    std::optional<pf::Error> failure = error;
    if (!error) {
        article = JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply) ? JurvanArticle::fromDictionary(reply)
                                                                            : nullptr;
        if (article && !article->articleId.isEmpty()) {
            JurvanSDLibraryContentMarkup::loadArticleDetailInfo(*article, reply.toObject());
            FeedArchive::writeArticle(article, articleId);
        } else {
            article.reset();
            failure = refusalError(reply);
        }
    }
    pf::MainQueue::post([article, failure, block] {
        if (block)
            block(article, failure);
    });
}

JurvanSDLibraryArticles::OperationPtr JurvanSDLibraryArticles::getNoCachingArticleBodyOfId(const QString &articleId,
                                                                                           CompletionBlock completion)
{
    return client().GETOperationOfPath(
        QStringLiteral("article/body"),
        FacadeParameters::withoutNil(
            {{QStringLiteral("type"), QStringLiteral("textwithimage")}, {ArticleIdKey, articleId}}),
        std::move(completion));
}

JurvanSDLibraryArticles::OperationPtr JurvanSDLibraryArticles::likeArticle(const QString &articleId,
                                                                           const QString &itemId, ResultBlock result)
{
    // A like is also shared when the sharing settings' switch is on.
    const bool autoShare = PerAppSettings::autoShare();
    return client().POSTOperationOfPathWithResultBlock(
        QStringLiteral("article/like"),
        FacadeParameters::withoutNil({{ArticleIdKey, articleId},
                                      {QStringLiteral("share"), autoShare ? QStringLiteral("1") : QStringLiteral("0")},
                                      {ItemIdKey, itemId}}),
        std::move(result));
}

JurvanSDLibraryArticles::OperationPtr JurvanSDLibraryArticles::resetArticle(const QString &articleId,
                                                                            ResultBlock result)
{
    return client().POSTOperationOfPathWithResultBlock(
        QStringLiteral("article/reset"), FacadeParameters::withoutNil({{ArticleIdKey, articleId}}), std::move(result));
}

JurvanSDLibraryArticles::OperationPtr
JurvanSDLibraryArticles::getCommentsWithArticleId(const QString &articleId, int type, CompletionBlock completion)
{
    return client().GETOperationOfPath(
        QStringLiteral("article/comments"),
        FacadeParameters::withoutNil({{QStringLiteral("type"), QString::number(type)}, {ArticleIdKey, articleId}}),
        std::move(completion));
}

JurvanSDLibraryArticles::OperationPtr JurvanSDLibraryArticles::executeArticleComment(const QString &articleId,
                                                                                     const QString &text,
                                                                                     const QString &replyCommentId,
                                                                                     LegacyCompletion completion)
{
    return client().POSTOperationOfPath(
        QStringLiteral("article/comment"),
        FacadeParameters::untilFirstNil(
            {{ArticleIdKey, articleId}, {textKey, text}, {QStringLiteral("commentId"), replyCommentId}}),
        [completion = std::move(completion)](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            const QVariantMap result = commentResult(reply, error);
            pf::MainQueue::post([completion, result] {
                if (completion)
                    completion(result);
            });
        });
}

// A call that failed on its way (time-out, cancellation) keeps its own error; only a reply the
// server sent can be its refusal.
QVariantMap JurvanSDLibraryArticles::commentResult(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    QVariantMap result;
    if (error || !JurvanAPIUtil::isExecutionSucceedByCheckReturnResult(reply)) {
        result.insert(ErrorKey, QVariant::fromValue(error.value_or(refusalError(reply))));
        return result;
    }
    const QJsonObject comment = reply.toObject().value(QStringLiteral("comment")).toObject();
    if (comment.isEmpty())
        return result;
    const auto built = JurvanAudioComment::fromDictionary(comment);
    result.insert(DataKey, built ? QVariant::fromValue(pf::CodingPtr(built)) : QVariant::fromValue(reply));
    return result;
}

JurvanSDLibraryArticles::OperationPtr JurvanSDLibraryArticles::shareArticle(const QString &articleId,
                                                                            const QString &itemId,
                                                                            const QString &targets, const QString &text,
                                                                            const QString &imageId, int articleType,
                                                                            CompletionBlock completion)
{
    return client().POSTOperationOfPath(
        QStringLiteral("share/article"),
        FacadeParameters::withoutNil({{ArticleIdKey, articleId},
                                      {QStringLiteral("target"), targets},
                                      {textKey, text},
                                      {QStringLiteral("imageId"), imageId},
                                      {QStringLiteral("comment"), QStringLiteral("1")},
                                      {ItemIdKey, itemId},
                                      {QStringLiteral("type"), QString::number(articleType)}}),
        std::move(completion));
}

JurvanSDLibraryArticles::OperationPtr
JurvanSDLibraryArticles::shareArticle(const QString &articleId, const QString &itemId, const QString &targets,
                                      const QString &text, const QString &imageId, CompletionBlock completion)
{
    return shareArticle(articleId, itemId, targets, text, imageId, ArticleShareType, std::move(completion));
}

JurvanSDLibraryArticles::OperationPtr JurvanSDLibraryArticles::shareShop(const QString &shopId, const QString &targets,
                                                                         const QString &text, const QString &imageId,
                                                                         CompletionBlock completion)
{
    return shareArticle(shopId, shopId, targets, text, imageId, ShopShareType, std::move(completion));
}

JurvanSDLibraryArticles::OperationPtr
JurvanSDLibraryArticles::shareAppWithText(const QString &text, const QString &targets, CompletionBlock completion)
{
    return client().POSTOperationOfPath(
        QStringLiteral("share/app"),
        FacadeParameters::withoutNil({{QStringLiteral("targets"), targets}, {textKey, text}}), std::move(completion));
}
