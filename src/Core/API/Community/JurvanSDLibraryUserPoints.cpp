/*
 * Sends the user, score and member requests, one fixed path and verb per method, through the
 * inherited client(). No state is kept and no reply is read here: the completion is moved into the
 * request, and the returned operation is the caller's handle on it, which DraftPostSearch uses to
 * cancel. Readers such as UserPostsReply::pageOf make sense of the reply afterwards.
 */
#include "Core/API/Community/JurvanSDLibraryUserPoints.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/Model/Support/NSMutableDictionaryUtility.h"

using UserPointsArea = JurvanSDLibraryUserPoints;

UserPointsArea::OperationPtr UserPointsArea::setUserAddr(const QString &addr, CompletionBlock completion)
{
    return client().POSTOperationOfPath(QStringLiteral("user/setAddr"),
                                        FacadeParameters::withoutNil({{QStringLiteral("addr"), addr}}),
                                        std::move(completion));
}

UserPointsArea::OperationPtr UserPointsArea::getPostsWithUserId(const QString &userId, const QString &offset,
                                                                qint32 size, CompletionBlock completion)
{
    // DraftPostSearch asks for the first page with a null offset and for each later one with the
    // "next" of the page before.
    QVariantMap parameters
        = FacadeParameters::withoutNil({{QStringLiteral("userId"), userId}, {QStringLiteral("offset"), offset}});
    // DraftPostSearch passes 0, so its request carries no "size" at all, while 20 would be added
    // under that key. Negative values are left out like 0.
    if (size > 0)
        NSMutableDictionaryUtility::setIntStr(parameters, size, QStringLiteral("size"));
    return client().GETOperationOfPath(QStringLiteral("user/posts"), parameters, std::move(completion));
}

UserPointsArea::OperationPtr UserPointsArea::getUserScoreWithCompletionBlock(CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("user/score"), {}, std::move(completion));
}

UserPointsArea::OperationPtr UserPointsArea::getScoreRulesWithCompletionBlock(CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("score/rules"), {}, std::move(completion));
}

UserPointsArea::OperationPtr UserPointsArea::userSignWithCompletionBlock(CompletionBlock completion)
{
    // A sign-in is an action although it is a GET, so it takes the sent-once variant; the plain
    // GET of the neighbouring methods is no substitute.
    return client().GETOperationOfPathSentOnce(QStringLiteral("user/sign"), {}, std::move(completion));
}

UserPointsArea::OperationPtr UserPointsArea::getMemberInfoWithCompletionBlock(CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("member/info"), {}, std::move(completion));
}

UserPointsArea::OperationPtr UserPointsArea::checkMemberWithCode(const QString &code, CompletionBlock completion)
{
    return client().POSTOperationOfPath(QStringLiteral("member/check"),
                                        FacadeParameters::withoutNil({{QStringLiteral("code"), code}}),
                                        std::move(completion));
}

UserPointsArea::OperationPtr UserPointsArea::memberConfirmWithNickName(const QString &nick, const QString &password,
                                                                       const QString &code, const QString &avatar,
                                                                       CompletionBlock completion)
{
    // The password travels in these parameters, and this is the one method that uses the SECPOST
    // variant; the plain POST of checkMemberWithCode is not interchangeable with it.
    return client().SECPOSTOperationOfPath(QStringLiteral("member/confirm"),
                                           FacadeParameters::withoutNil({{QStringLiteral("nick"), nick},
                                                                    {QStringLiteral("password"), password},
                                                                    {QStringLiteral("code"), code},
                                                                    {QStringLiteral("avatar"), avatar}}),
                                           std::move(completion));
}
