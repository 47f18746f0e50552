#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QString>
#include <QStringList>

// Signing in with a user name and password, signing out, the start-up call, and the small calls
// beside them: reports, the application counts, the share text and two older posting calls.
// Sign-in and sign-out go to the API's host outside the API base; the password travels only in
// the POST body.
class JurvanSDLibrarySession : public JurvanSDLibraryBase
{
public:
    // Both arguments are required.
    static OperationPtr loginWithUserName(const QString &userName, const QString &password, CompletionBlock completion);
    // The device returns to an anonymous user without name or avatar, and without token; the
    // microblog client signs out and the stored WeChat sign-in is cleared. VIP ends (also when
    // the request fails).
    static OperationPtr logoutWithCompletionBlock(ResultBlock result);
    // The part names are sent joined by ";".
    static OperationPtr getStartupInfoWithParameters(const QStringList &parts, CompletionBlock completion);
    // Without an id the report goes without parameters.
    static OperationPtr informPostId(const QString &postId, ResultBlock result);
    static OperationPtr informCommentId(const QString &commentId, ResultBlock result);
    static OperationPtr getAppCountsWithCompletionBlock(CompletionBlock completion);
    static OperationPtr getShareTextWithCompletionBlock(CompletionBlock completion);
    // Each value is sent only when given; the blocks are called as the operation ends.
    static OperationPtr postArticleToClipId(const QString &clipId, const QString &title, const QString &imageId,
                                            const QString &note, const QString &text, const QString &loc,
                                            WelmRequestOperation::SuccessBlock success,
                                            WelmRequestOperation::FailureBlock failure);
    // The post id is required; without it only the failure block is called, once.
    static OperationPtr destroyPost(const QString &postId, WelmRequestOperation::SuccessBlock success,
                                    WelmRequestOperation::FailureBlock failure);

    // The path on the API's host: "http://<main host><path>".
    static QString mainHostURL(const QString &path);

private:
    static bool storeSignedOutUser(const QJsonValue &reply);
    static OperationPtr inform(const QString &id, const QString &type, ResultBlock result);
};
