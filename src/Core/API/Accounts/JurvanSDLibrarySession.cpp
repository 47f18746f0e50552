/*
 * Sends the session requests and the small calls beside them, mostly passing the caller's blocks
 * straight to the client. Sign-out is the exception: its reply goes through storeSignedOutUser,
 * which replaces the user, drops the token and clears the social sign-ins before the caller hears
 * the outcome. Sign-in stores no account here; its reply goes to the caller as it comes.
 */
#include "Core/API/Accounts/JurvanSDLibrarySession.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/API/FacadeBase/FailureBlockAdapter.h"
#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Feeds/JurvanSDLibraryColumns.h"
#include "Core/Config/WeiboStatusNotice.h"
#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Config/VIPStatus.h"
#include "Core/Config/WXLibrary.h"
#include "Core/Model/JurvanUser.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Vendors/Weibo/SinaWeibo.h"

#include <QJsonObject>

QString JurvanSDLibrarySession::mainHostURL(const QString &path)
{
    return client().baseURL().resolved(QUrl(path)).toString();
}

JurvanSDLibrarySession::OperationPtr JurvanSDLibrarySession::loginWithUserName(const QString &userName,
                                                                               const QString &password,
                                                                               CompletionBlock completion)
{
    // Null is refused without a request; an empty name or password is still sent.
    if (userName.isNull() || password.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().POSTOperationOfPath(
        mainHostURL(QStringLiteral("/login/check")),
        {{QStringLiteral("username"), userName}, {QStringLiteral("password"), password}}, std::move(completion));
}

JurvanSDLibrarySession::OperationPtr JurvanSDLibrarySession::logoutWithCompletionBlock(ResultBlock result)
{
    return client().GETOperationOfPath(
        mainHostURL(QStringLiteral("/login/logout")), {},
        [result = std::move(result)](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            // The error is tested first, so a failed request never reaches storeSignedOutUser and
            // the current user and token stay. The notice and the end of VIP below follow in
            // either case.
            const bool succeeded = !error && storeSignedOutUser(reply);
            WeiboStatusNotice::postWithoutObject();
            // Stored as well, so that a restart does not make the signed-out device VIP again.
            VIPStatus::changeVIPStaus(false);
            // The block is optional, and calling an empty std::function would throw. It comes
            // last, so the caller sees the finished state.
            if (result)
                result(succeeded, error);
        });
}

// Makes the device's signed-out state from the reply. Returns false for a reply that is not an
// object, before anything has changed; logoutWithCompletionBlock passes that on as a failed
// sign-out, without an error object.
bool JurvanSDLibrarySession::storeSignedOutUser(const QJsonValue &reply)
{
    if (!reply.isObject())
        return false;
    JurvanSDLibraryColumns::clipsWithColumnsData(reply[QStringLiteral("columns")]);
    const QJsonValue userData = reply[QStringLiteral("user")];
    std::shared_ptr<JurvanUser> user;
    // An empty object counts as no user, just like a missing one; in both cases the vendors are
    // not updated either.
    if (userData.isObject() && !userData.toObject().isEmpty()) {
        user = JurvanUser::fromDictionary(userData);
        SocialVendors::didGetVendorsData(userData[QStringLiteral("vendors")]);
    }
    // Also catches user data that fromDictionary could not turn into a user. The flag is set only
    // on this locally made user; one from the server stays as it was read.
    if (!user) {
        user = std::make_shared<JurvanUser>();
        user->isAnoymous = true;
    }
    // Cleared for a user from the server as well, and before setUser, because that call stores the
    // user and may notify observers.
    user->userName = QString();
    user->userAvatar = QString();
    // The empty token makes the account forget the stored one, so later requests no longer carry
    // the old sign-in.
    JurvanSDLibraryAccount::setUser(user, QString());
    // Services without a microblog client (tests, stripped builds) have nothing to sign out.
    if (const auto weibo = JurvanAppDelegateServices::current()->sinaweibo())
        weibo->logOut();
    WXLibrary::wirteObject(QVariant());
    return true;
}

JurvanSDLibrarySession::OperationPtr JurvanSDLibrarySession::getStartupInfoWithParameters(const QStringList &parts,
                                                                                          CompletionBlock completion)
{
    // The list travels as one parameter: the parts "a" and "b" are sent as "a;b", and an empty
    // list as an empty text.
    return client().GETOperationOfPath(QStringLiteral("app/startup"),
                                       {{QStringLiteral("p"), parts.join(QLatin1Char(';'))}}, std::move(completion));
}

JurvanSDLibrarySession::OperationPtr JurvanSDLibrarySession::informPostId(const QString &postId, ResultBlock result)
{
    return inform(postId, QStringLiteral("1"), std::move(result));
}

JurvanSDLibrarySession::OperationPtr JurvanSDLibrarySession::informCommentId(const QString &commentId,
                                                                             ResultBlock result)
{
    return inform(commentId, QStringLiteral("2"), std::move(result));
}

// Both kinds of report share this path and differ only in type, "1" for a post and "2" for a
// comment. The type is dropped together with a null id, but the request is still sent.
JurvanSDLibrarySession::OperationPtr JurvanSDLibrarySession::inform(const QString &id, const QString &type,
                                                                    ResultBlock result)
{
    QVariantMap parameters;
    if (!id.isNull())
        parameters = {{QStringLiteral("id"), id}, {QStringLiteral("type"), type}};
    return client().POSTOperationOfPathWithResultBlock(QStringLiteral("user/inform"), parameters, std::move(result));
}

JurvanSDLibrarySession::OperationPtr JurvanSDLibrarySession::getAppCountsWithCompletionBlock(
    CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("app/counts"), {{QStringLiteral("user"), QStringLiteral("1")}},
                                       std::move(completion));
}

JurvanSDLibrarySession::OperationPtr JurvanSDLibrarySession::getShareTextWithCompletionBlock(
    CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("share/appText"), {}, std::move(completion));
}

JurvanSDLibrarySession::OperationPtr JurvanSDLibrarySession::postArticleToClipId(
    const QString &clipId, const QString &title, const QString &imageId, const QString &note, const QString &text,
    const QString &loc, WelmRequestOperation::SuccessBlock success, WelmRequestOperation::FailureBlock failure)
{
    const QVariantMap parameters = FacadeParameters::withoutNil({{QStringLiteral("clipId"), clipId},
                                                                 {QStringLiteral("title"), title},
                                                                 {QStringLiteral("imageId"), imageId},
                                                                 {QStringLiteral("note"), note},
                                                                 {QStringLiteral("text"), text},
                                                                 {QStringLiteral("loc"), loc}});
    return client().POST(QStringLiteral("clip/post"), parameters, std::move(success), std::move(failure));
}

JurvanSDLibrarySession::OperationPtr JurvanSDLibrarySession::destroyPost(const QString &postId,
                                                                         WelmRequestOperation::SuccessBlock success,
                                                                         WelmRequestOperation::FailureBlock failure)
{
    // refuseMissingArgument expects a single completion block, so the failure block is adapted to
    // that form; the success block is simply dropped.
    if (postId.isNull())
        return refuseMissingArgument(FailureBlockAdapter::completionBlock(std::move(failure)));
    return client().GETSentOnce(QStringLiteral("contrib/destroy"), {{QStringLiteral("contribId"), postId}},
                                std::move(success), std::move(failure));
}
