#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryCommerceBase.h"

#include <functional>
#include <memory>
#include <optional>

#include <QJsonValue>
#include <QString>
#include <QVariantMap>

class JurvanAudioComment;

// Comments on forum posts, shops and products (one posting path and one threaded list, told
// apart by a type), likes of comments and the report of an article. Posting a post's or a shop's
// comment answers with the comment record or the text to show: a reply is accepted only when its
// "result" (or, without one, its "code") is 0 or absent and it holds a comment.
class JurvanSDLibraryEntityComments : public JurvanSDLibraryCommerceBase
{
public:
    // (the posted comment, nil when the reply held none; the text to show for a refusal; a
    // transport error). A refusal never arrives as an error.
    using CommentResultBlock = std::function<void(const std::shared_ptr<JurvanAudioComment> &comment,
                                                  const QString &errorText, const std::optional<pf::Error> &error)>;

    static inline const QString CommentFailedText = QStringLiteral("评论失败请重试");

    JurvanSDLibraryEntityComments() = delete;

    // A nil type asks for "0"; the other options are sent when given.
    static OperationPtr getArticleCommentsWithArticleId(const QString &articleId, const QString &maxId,
                                                        const QString &type, const QString &author,
                                                        const QString &sort, CompletionBlock completion);
    static OperationPtr getForumArticleCommentsWithArticleId(const QString &articleId, const QString &maxId,
                                                             const QString &type, const QString &author,
                                                             const QString &sort, CompletionBlock completion);
    static OperationPtr getProductComments(const QString &productId, const QString &maxId, const QString &type,
                                           const QString &sort, CompletionBlock completion);

    // Posts the parameters as they are. With a nil block the comment is still posted.
    static OperationPtr commentArticleWithParameters(const QVariantMap &parameters, CommentResultBlock completion);
    static OperationPtr commentArticleWithArticleId(const QString &articleId, const QString &commentId,
                                                    const QString &text, bool share, const QString &imageStr,
                                                    CommentResultBlock completion);
    static OperationPtr commentShopWithShopId(const QString &shopId, const QString &commentId, const QString &text,
                                              bool share, const QString &imageStr, CommentResultBlock completion);
    // The product's comment reply goes to the block unchanged.
    static OperationPtr commentProduct(const QString &productId, const QString &text, const QString &commentId,
                                       CompletionBlock completion);

    static OperationPtr likeComment(const QString &commentId, CompletionBlock completion);
    static OperationPtr unlikeComment(const QString &commentId, CompletionBlock completion);
    // A nil id is sent as the empty text.
    static OperationPtr informArticleId(const QString &articleId, const QString &itemId, CompletionBlock completion);

private:
    static OperationPtr getComments(const QString &path, const QString &articleId, const QString &maxId,
                                    const QString &type, const QString &author, const QString &sort,
                                    const QVariantMap &extra, CompletionBlock completion);
    static OperationPtr commentEntity(const QString &entityType, const QString &entityId, const QString &commentId,
                                      const QString &text, bool share, const QString &imageStr,
                                      CommentResultBlock completion);
    static void deliverCommentReply(const QJsonValue &reply, const CommentResultBlock &completion);
    static OperationPtr likeCommentWithAction(const QString &commentId, const QString &action,
                                              CompletionBlock completion);
};
