/*
 * Builds the requests that list, post, like and report, and interprets the reply to a posted
 * comment. The three list calls meet in getComments, which assembles the query. Comments on posts
 * and shops pass through commentEntity to commentArticleWithParameters, whose reply handler
 * forwards a transport error or lets deliverCommentReply judge the answer. Product comments use
 * the same posting path but skip that judging, so their caller sees the raw reply. Nothing is kept
 * between calls.
 */
#include "Core/API/Commerce/JurvanSDLibraryEntityComments.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/API/FacadeBase/JurvanRequestParameters.h"
#include "Core/Model/JurvanAudioComment.h"

#include <QJsonObject>

namespace {

const QString commentIdKey = QStringLiteral("commentId");
const QString commentPath = QStringLiteral("article/comment");
// Shared by the forum list and the product list; the product call adds an "entityType" so that the
// two can be told apart.
const QString threadedListPath = QStringLiteral("article/cmt");
// These three travel under TypeKey when a comment is posted. In a list, TypeKey already carries
// the caller's own type, which is why products are marked there with "entityType".
const QString postType = QStringLiteral("1");
const QString shopType = QStringLiteral("2");
const QString productType = QStringLiteral("3");
// The report of an article, beside those of a post ("1") and of a comment ("2").
const QString articleReportType = QStringLiteral("3");

} // namespace

// The common end of the three list calls, which differ in path, in the id they put under
// ArticleIdKey and in the extra parameters.
JurvanSDLibraryEntityComments::OperationPtr JurvanSDLibraryEntityComments::getComments(
    const QString &path, const QString &articleId, const QString &maxId, const QString &type, const QString &author,
    const QString &sort, const QVariantMap &extra, CompletionBlock completion)
{
    // The default for type is filled in before null values are dropped, so the type is present in
    // each list request. An empty type that is not null is not replaced by "0".
    QVariantMap parameters = FacadeParameters::withoutNil({{ArticleIdKey, articleId},
                                                           {QStringLiteral("maxId"), maxId},
                                                           {TypeKey, type.isNull() ? QStringLiteral("0") : type},
                                                           {QStringLiteral("author"), author},
                                                           {QStringLiteral("sort"), sort}});
    // Merged last, so an extra entry would replace a parameter of the same key. An empty map
    // changes nothing.
    parameters.insert(extra);
    return client().GETOperationOfPath(path, parameters, std::move(completion));
}

JurvanSDLibraryEntityComments::OperationPtr JurvanSDLibraryEntityComments::getArticleCommentsWithArticleId(
    const QString &articleId, const QString &maxId, const QString &type, const QString &author, const QString &sort,
    CompletionBlock completion)
{
    return getComments(QStringLiteral("article/comments"), articleId, maxId, type, author, sort, {},
                       std::move(completion));
}

JurvanSDLibraryEntityComments::OperationPtr JurvanSDLibraryEntityComments::getForumArticleCommentsWithArticleId(
    const QString &articleId, const QString &maxId, const QString &type, const QString &author, const QString &sort,
    CompletionBlock completion)
{
    return getComments(threadedListPath, articleId, maxId, type, author, sort, {}, std::move(completion));
}

// Products have no author option: the null text passed in its place is dropped in getComments. The
// product id goes out under ArticleIdKey.
JurvanSDLibraryEntityComments::OperationPtr JurvanSDLibraryEntityComments::getProductComments(
    const QString &productId, const QString &maxId, const QString &type, const QString &sort,
    CompletionBlock completion)
{
    return getComments(threadedListPath, productId, maxId, type, QString(), sort,
                       {{QStringLiteral("entityType"), productType}}, std::move(completion));
}

// Turns a reply into one of two outcomes: a comment with no text, or no comment with a text to
// show. For example, "result" "0" with a readable comment delivers the comment, "result" "1" with
// message "x" delivers "x", and "result" "0" without comment or message delivers
// CommentFailedText. The block is called without a check, so it must not be empty.
void JurvanSDLibraryEntityComments::deliverCommentReply(const QJsonValue &reply,
                                                        const CommentResultBlock &completion)
{
    // A reply that is not a JSON object converts to an empty one, so arrays, plain text and null
    // end in the general failure text too.
    const QJsonObject dictionary = reply.toObject();
    if (dictionary.isEmpty()) {
        completion(nullptr, CommentFailedText, std::nullopt);
        return;
    }
    // Servers that leave "result" out speak through "code"; an accepted reply must also carry the
    // comment, or the poster would be told of success with nothing to show.
    const QString resultKey = dictionary.contains(QStringLiteral("result")) ? QStringLiteral("result")
                                                                            : QStringLiteral("code");
    // When both keys are present "result" wins: "result" "1" beside "code" "0" is a refusal.
    const QString result = JurvanAPIUtil::stringOrNilOfData(dictionary.value(resultKey));
    // The first test holds only when neither key is there, since resultKey has then fallen back to
    // "code". Such a reply is judged by its comment alone.
    if (!dictionary.contains(resultKey) || result == QStringLiteral("0")) {
        const auto fields = JurvanAPIUtil::dictionaryOrNilOfData(dictionary.value(QStringLiteral("comment")));
        // Missing fields and a dictionary that yields no comment both leave this null, and control
        // falls through to the refusal below.
        const auto comment = fields ? JurvanAudioComment::fromDictionary(*fields) : nullptr;
        if (comment) {
            completion(comment, QString(), std::nullopt);
            return;
        }
    }
    // Also reached by accepted replies without a usable comment, so the server's message may be
    // shown even though its result was "0".
    const QString message = JurvanAPIUtil::stringOrNilOfData(dictionary.value(QStringLiteral("message")));
    completion(nullptr, message.isNull() ? CommentFailedText : message, std::nullopt);
}

// The judging wrapper for posts and shops, also open to callers that build their own parameters.
// It adds nothing to the map, so ids and type must already be in it.
JurvanSDLibraryEntityComments::OperationPtr JurvanSDLibraryEntityComments::commentArticleWithParameters(
    const QVariantMap &parameters, CommentResultBlock completion)
{
    return client().POSTOperationOfPath(
        commentPath, parameters,
        [completion = std::move(completion)](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            // Calling an empty std::function throws, so the check comes before either branch.
            if (!completion)
                return;
            // A transport error comes with a null text, which lets the caller tell it from a
            // refusal, where the text is set and the error is absent.
            if (error)
                completion(nullptr, QString(), error);
            else
                deliverCommentReply(reply, completion);
        });
}

// Posts and shops share this body and differ in entityType alone. Null texts are left out of the
// request, so commentId and imageStr may be null.
JurvanSDLibraryEntityComments::OperationPtr JurvanSDLibraryEntityComments::commentEntity(
    const QString &entityType, const QString &entityId, const QString &commentId, const QString &text, bool share,
    const QString &imageStr, CommentResultBlock completion)
{
    QVariantMap parameters = FacadeParameters::withoutNil({{ArticleIdKey, entityId},
                                                           {commentIdKey, commentId},
                                                           {QStringLiteral("text"), text},
                                                           {QStringLiteral("images"), imageStr},
                                                           {TypeKey, entityType}});
    JurvanRequestParameters::setFlag(parameters, share, QStringLiteral("share"));
    return commentArticleWithParameters(parameters, std::move(completion));
}

JurvanSDLibraryEntityComments::OperationPtr JurvanSDLibraryEntityComments::commentArticleWithArticleId(
    const QString &articleId, const QString &commentId, const QString &text, bool share, const QString &imageStr,
    CommentResultBlock completion)
{
    return commentEntity(postType, articleId, commentId, text, share, imageStr, std::move(completion));
}

JurvanSDLibraryEntityComments::OperationPtr JurvanSDLibraryEntityComments::commentShopWithShopId(
    const QString &shopId, const QString &commentId, const QString &text, bool share, const QString &imageStr,
    CommentResultBlock completion)
{
    return commentEntity(shopType, shopId, commentId, text, share, imageStr, std::move(completion));
}

// Here text comes before commentId, the reverse of the post and shop calls. Both are strings, so a
// swap compiles unnoticed. There is no share flag and no image.
JurvanSDLibraryEntityComments::OperationPtr JurvanSDLibraryEntityComments::commentProduct(const QString &productId,
                                                                                          const QString &text,
                                                                                          const QString &commentId,
                                                                                          CompletionBlock completion)
{
    return client().POSTOperationOfPath(commentPath,
                                        FacadeParameters::withoutNil({{ArticleIdKey, productId},
                                                                      {QStringLiteral("text"), text},
                                                                      {commentIdKey, commentId},
                                                                      {TypeKey, productType}}),
                                        std::move(completion));
}

// Likes and unlikes go out as a GET that changes something on the server, so it uses the sent-once
// call rather than the plain GET of the lists.
JurvanSDLibraryEntityComments::OperationPtr JurvanSDLibraryEntityComments::likeCommentWithAction(
    const QString &commentId, const QString &action, CompletionBlock completion)
{
    // The map below is built without dropping nulls, so a null id has to be turned away here,
    // before a request is made.
    if (commentId.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().GETOperationOfPathSentOnce(QStringLiteral("article/likeComment"),
                                       {{commentIdKey, commentId}, {QStringLiteral("action"), action}},
                                       std::move(completion));
}

JurvanSDLibraryEntityComments::OperationPtr JurvanSDLibraryEntityComments::likeComment(const QString &commentId,
                                                                                       CompletionBlock completion)
{
    // "0" is the like and "1" the unlike, the opposite of what an on/off reading would suggest.
    return likeCommentWithAction(commentId, QStringLiteral("0"), std::move(completion));
}

JurvanSDLibraryEntityComments::OperationPtr JurvanSDLibraryEntityComments::unlikeComment(const QString &commentId,
                                                                                         CompletionBlock completion)
{
    return likeCommentWithAction(commentId, QStringLiteral("1"), std::move(completion));
}

// Reports through the sent-once GET, as likes do. Neither id is required, and no check turns the
// call away.
JurvanSDLibraryEntityComments::OperationPtr JurvanSDLibraryEntityComments::informArticleId(const QString &articleId,
                                                                                           const QString &itemId,
                                                                                           CompletionBlock completion)
{
    const auto orEmpty = [](const QString &id) { return id.isNull() ? QStringLiteral("") : id; };
    // Both id keys are in the request whatever the caller passes, unlike the posting calls, which
    // leave null values out.
    const QVariantMap parameters{{TypeKey, articleReportType},
                                 {QStringLiteral("id"), orEmpty(articleId)},
                                 {QStringLiteral("itemId"), orEmpty(itemId)}};
    return client().GETOperationOfPathSentOnce(QStringLiteral("user/inform"), parameters, std::move(completion));
}
