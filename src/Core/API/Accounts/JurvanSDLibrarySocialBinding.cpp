/*
 * Binds an account of a social platform to the application's user and reports the outcome. The
 * public calls differ only in the parameters they gather; they meet in
 * ssoBindProviderWithParameters, which posts them and lets a SocialBindingReply interpret and
 * store the answer. Calls that lack a required value end in refuseBinding, so the caller's block
 * has the same form on every path.
 */
#include "Core/API/Accounts/JurvanSDLibrarySocialBinding.h"

#include "Core/API/Accounts/SocialBindingReply.h"
#include "Core/Model/Support/NSMutableDictionaryUtility.h"

bool JurvanSDLibrarySocialBinding::isPhoneBindingNeededData(const QJsonValue &value)
{
    return SocialBindingReply::isPhoneBindingNeededData(value);
}

JurvanSDLibrarySocialBinding::OperationPtr JurvanSDLibrarySocialBinding::ssoBindProviderWithParameters(
    const QVariantMap &parameters, BindingBlock completion)
{
    return client().POSTOperationOfPath(
        QStringLiteral("user/bind"), parameters,
        [completion = std::move(completion)](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            SocialBindingReply binding(reply, error);
            // Storing comes before the caller's block, which can therefore rely on it being done.
            // It also runs when no block was given, and for failed requests, whose error the
            // binding object received above.
            binding.store();
            if (completion)
                completion(binding.result(), binding.error());
        });
}

JurvanSDLibrarySocialBinding::OperationPtr JurvanSDLibrarySocialBinding::executeSsoBindProvider(
    const QString &provider, const QString &expire, const QString &token, BindingBlock completion)
{
    if (provider.isNull() || expire.isNull() || token.isNull())
        return refuseBinding(std::move(completion));
    return ssoBindProviderWithParameters({{QStringLiteral("provider"), provider},
                                          {QStringLiteral("expireTime"), expire},
                                          {QStringLiteral("token"), token}},
                                         std::move(completion));
}

// Mind the order: here the token comes before the expiry, while the three-value form takes the
// expiry first. All are strings, so the compiler does not notice a swap.
JurvanSDLibrarySocialBinding::OperationPtr JurvanSDLibrarySocialBinding::executeSsoBindProvider(
    const QString &provider, const QString &userJson, const QString &openId, const QString &token,
    const QString &expireTime, BindingBlock completion)
{
    if (provider.isNull() || userJson.isNull() || openId.isNull() || token.isNull() || expireTime.isNull())
        return refuseBinding(std::move(completion));
    return ssoBindProviderWithParameters({{QStringLiteral("provider"), provider},
                                          {QStringLiteral("user"), userJson},
                                          {QStringLiteral("openId"), openId},
                                          {QStringLiteral("token"), token},
                                          {QStringLiteral("expireTime"), expireTime}},
                                         std::move(completion));
}

JurvanSDLibrarySocialBinding::OperationPtr JurvanSDLibrarySocialBinding::ssoBindWeChatOpenId(
    const QString &openId, const QString &name, const QString &avatar, BindingBlock completion)
{
    // Only the provider is certain to be sent. A null openId, name or avatar does not refuse the
    // call, unlike in the two forms above.
    QVariantMap parameters{{QStringLiteral("provider"), WeChatProvider}};
    NSMutableDictionaryUtility::safeSetObject(parameters, openId, QStringLiteral("openId"));
    NSMutableDictionaryUtility::safeSetObject(parameters, name, QStringLiteral("name"));
    NSMutableDictionaryUtility::safeSetObject(parameters, avatar, QStringLiteral("avatar"));
    return ssoBindProviderWithParameters(parameters, std::move(completion));
}

JurvanSDLibrarySocialBinding::OperationPtr JurvanSDLibrarySocialBinding::refuseBinding(BindingBlock completion)
{
    // Bridges two block types: the reply is ignored and the caller gets an empty result with the
    // error. CompletionBlock is spelled out because refuseMissingArgument is also used with other
    // block types.
    return refuseMissingArgument(CompletionBlock(
        [completion = std::move(completion)](const QJsonValue &, const std::optional<pf::Error> &error) {
            if (completion)
                completion({}, error);
        }));
}
