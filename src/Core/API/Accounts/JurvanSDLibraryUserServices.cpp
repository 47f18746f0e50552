#include "Core/API/Accounts/JurvanSDLibraryUserServices.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Archives/JurvanSDLibraryArchives.h"
#include "Core/API/Feeds/JurvanSDLibraryColumns.h"
#include "Core/Config/WeiboStatusNotice.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/Support/NSMutableDictionaryUtility.h"
#include "Core/API/Accounts/SocialVendors.h"

#include <QJsonObject>

JurvanSDLibraryUserServices::OperationPtr JurvanSDLibraryUserServices::getUserMeWithCompletionBlock(ResultBlock result)
{
    return client().GETOperationOfPath(
        QStringLiteral("user/me"), {},
        [result = std::move(result)](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            const bool succeeded = !error && storeRefreshedUser(reply);
            if (result)
                result(succeeded, error);
        });
}

bool JurvanSDLibraryUserServices::storeRefreshedUser(const QJsonValue &reply)
{
    if (!reply.isObject() || reply.toObject().contains(QStringLiteral("code")))
        return false;
    // A reply without a usable user would sign the user out while reporting success.
    auto user = JurvanUser::fromDictionary(reply);
    if (!user)
        return false;
    JurvanSDLibraryAccount::setUser(user);
    SocialVendors::didGetVendorsData(reply[QStringLiteral("vendors")]);
    WeiboStatusNotice::post(JurvanSDLibraryColumns::clipsWithColumnsData(reply[QStringLiteral("navi")]));
    return true;
}

JurvanSDLibraryUserServices::OperationPtr JurvanSDLibraryUserServices::getVendorsWithCompletionBlock(
    CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("vendors"), {}, std::move(completion));
}

JurvanSDLibraryUserServices::OperationPtr JurvanSDLibraryUserServices::unbindTarget(const QString &target,
                                                                                    ResultBlock result)
{
    QVariantMap parameters{{QStringLiteral("logout"), QStringLiteral("0")}};
    NSMutableDictionaryUtility::safeSetObject(parameters, target, QStringLiteral("target"));
    return client().POSTOperationOfPathWithResultBlock(
        QStringLiteral("unbind"), parameters,
        [result = std::move(result)](bool succeeded, const std::optional<pf::Error> &error) {
            if (!succeeded) {
                if (result)
                    result(false, error);
                return;
            }
            getUserMeWithCompletionBlock(result);
            if (WelmAppInfoManager::defaultManager().loginType() != 0)
                JurvanSDLibraryArchives::clearPublics();
        });
}

JurvanSDLibraryUserServices::OperationPtr JurvanSDLibraryUserServices::feedbackWithContent(const QString &content,
                                                                                           ResultBlock result)
{
    return client().POSTOperationOfPathWithResultBlock(
        QStringLiteral("feedback"), {{QStringLiteral("content"), content.isNull() ? QStringLiteral("") : content}},
        std::move(result));
}

JurvanSDLibraryUserServices::OperationPtr JurvanSDLibraryUserServices::getAppItemsWithCompletionBlock(
    CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("app/navi"), {}, std::move(completion));
}

JurvanSDLibraryUserServices::OperationPtr JurvanSDLibraryUserServices::searchArticlesWithKeywordFull(
    const QString &keyword, const QString &size, const QString &offset, const QString &full, CompletionBlock completion)
{
    const QVariantMap parameters = FacadeParameters::withoutNil({{QStringLiteral("keyword"), keyword},
                                                                 {QStringLiteral("size"), size},
                                                                 {QStringLiteral("offset"), offset},
                                                                 {QStringLiteral("full"), full}});
    return client().GETOperationOfPath(QStringLiteral("search/article"), parameters, std::move(completion));
}
