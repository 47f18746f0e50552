#include "Core/API/Community/JurvanSDLibraryUserPoints.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/Model/Support/NSMutableDictionaryUtility.h"

using Self = JurvanSDLibraryUserPoints;

Self::OperationPtr Self::setUserAddr(const QString &addr, CompletionBlock completion)
{
    return client().POSTOperationOfPath(QStringLiteral("user/setAddr"),
                                        FacadeParameters::withoutNil({{QStringLiteral("addr"), addr}}),
                                        std::move(completion));
}

Self::OperationPtr Self::getPostsWithUserId(const QString &userId, const QString &offset, qint32 size,
                                            CompletionBlock completion)
{
    QVariantMap parameters
        = FacadeParameters::withoutNil({{QStringLiteral("userId"), userId}, {QStringLiteral("offset"), offset}});
    if (size > 0)
        NSMutableDictionaryUtility::setIntStr(parameters, size, QStringLiteral("size"));
    return client().GETOperationOfPath(QStringLiteral("user/posts"), parameters, std::move(completion));
}

Self::OperationPtr Self::getUserScoreWithCompletionBlock(CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("user/score"), {}, std::move(completion));
}

Self::OperationPtr Self::getScoreRulesWithCompletionBlock(CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("score/rules"), {}, std::move(completion));
}

Self::OperationPtr Self::userSignWithCompletionBlock(CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("user/sign"), {}, std::move(completion));
}

Self::OperationPtr Self::getMemberInfoWithCompletionBlock(CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("member/info"), {}, std::move(completion));
}

Self::OperationPtr Self::checkMemberWithCode(const QString &code, CompletionBlock completion)
{
    return client().POSTOperationOfPath(QStringLiteral("member/check"),
                                        FacadeParameters::withoutNil({{QStringLiteral("code"), code}}),
                                        std::move(completion));
}

Self::OperationPtr Self::memberConfirmWithNickName(const QString &nick, const QString &password, const QString &code,
                                                   const QString &avatar, CompletionBlock completion)
{
    return client().SECPOSTOperationOfPath(QStringLiteral("member/confirm"),
                                           FacadeParameters::withoutNil({{QStringLiteral("nick"), nick},
                                                                    {QStringLiteral("password"), password},
                                                                    {QStringLiteral("code"), code},
                                                                    {QStringLiteral("avatar"), avatar}}),
                                           std::move(completion));
}
