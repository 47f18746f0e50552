#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class JurvanArticle;
class JurvanAudioComment;
class JurvanMessage;

// The user centre's lists about one user: the comments they wrote, the answers to them, the
// articles they liked (their own or another user's), the administrators' messages and the message
// counts. Every call answers once with one result dictionary: "data" holds a typed list
// (AudioCommentList, ArticleList or MessageList), "next" a cursor where said, "error" a pf::Error.
//
// Three lists page with cursors kept in the application state, so a screen asks for the first
// page and then for "more" without holding the cursor; "more" at the end of a list (cursor "-1"
// or none) sends nothing, returns nullptr and answers {"data": empty list} on a later turn.
// The user's liked articles are also kept on the device and shown when a reply has no list.
// GUI thread only.
class JurvanSDLibraryUserCentre : public JurvanSDLibraryBase
{
public:
    using AudioCommentList = QList<std::shared_ptr<JurvanAudioComment>>;
    using ArticleList = QList<std::shared_ptr<JurvanArticle>>;
    using MessageList = QList<std::shared_ptr<JurvanMessage>>;

    // In the feeds folder: the last list of the user's liked articles.
    static inline const QString LikedArticlesFileName = QStringLiteral("userLikedArticles");

    JurvanSDLibraryUserCentre() = delete;

    // "user/comments": a reply that is not a list answers an empty result, without "data". The
    // userInfo arguments of this class play no part unless said.
    static OperationPtr getMyCommentedWithPage(const QString &page, const QVariant &userInfo,
                                               LegacyCompletion completion);
    static OperationPtr getOtherUserCommentedWithUserId(const QString &userId, const QString &page,
                                                        const QVariant &userInfo, LegacyCompletion completion);
    // "data" is the reply itself (a QJsonValue); a reply without a body answers an empty result.
    static OperationPtr getMyMessageCountsWithUserInfo(const QVariant &userInfo, LegacyCompletion completion);

    static OperationPtr getMyCommentsToMeWithOffset(const QString &offset, const QVariant &userInfo,
                                                    LegacyCompletion completion);
    static OperationPtr getMyCommentsToMeWithUserInfo(const QVariant &userInfo, LegacyCompletion completion);
    static OperationPtr getMoreMyCommentsToMeWithUserInfo(const QVariant &userInfo, LegacyCompletion completion);

    // The user's own liked articles: the result also carries "userInfo" (on a failure too) and
    // "next" (the reply's number).
    static OperationPtr getMyLikedArticlesWithOffset(const QString &offset, const QString &tagId,
                                                     const QVariant &userInfo, LegacyCompletion completion);
    static OperationPtr getMyLikedArticlesWithUserInfo(const QVariant &userInfo, const QString &tagId,
                                                       LegacyCompletion completion);
    static OperationPtr getMyLikedArticlesWithUserInfo(const QVariant &userInfo, LegacyCompletion completion);
    static OperationPtr getMoreMyLikedArticlesWithUserInfo(const QVariant &userInfo, const QString &tagId,
                                                           LegacyCompletion completion);
    static OperationPtr getMoreMyLikedArticlesWithUserInfo(const QVariant &userInfo, LegacyCompletion completion);

    // Another user's liked articles, with a cursor per user; not kept on the device.
    static OperationPtr getOtherUserLikedArticlesWithUserID(const QString &userId, const QString &offset,
                                                            const QVariant &userInfo, LegacyCompletion completion);
    static OperationPtr getOtherUserLikedArticlesWithUserIDUserInfo(const QString &userId, const QVariant &userInfo,
                                                                    LegacyCompletion completion);
    static OperationPtr getMoreOtherUserLikedArticlesWithUserId(const QString &userId, const QVariant &userInfo,
                                                                LegacyCompletion completion);

    // A reply without an "items" list answers the error "Get my messages error!".
    static OperationPtr getMyMessagesWithOffset(const QString &offset, const QVariant &userInfo,
                                                LegacyCompletion completion);
    static OperationPtr getMyMessagesWithUserInfo(const QVariant &userInfo, LegacyCompletion completion);
    static OperationPtr getMoreMyMessagesWithUserInfo(const QVariant &userInfo, LegacyCompletion completion);

    // The stored copy of the user's liked articles; nil when none was stored.
    static std::optional<ArticleList> storedLikedArticles();

private:
    static OperationPtr getCommented(const QVariantMap &parameters, LegacyCompletion completion);
    static ArticleList likedArticlesFromReply(const QJsonObject &reply, bool keepOnDevice);
    static void keepLikedArticles(const ArticleList &articles);
    static QString likedArticlesPath();
};
