#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// Binding a social-platform account ("user/bind"), which turns the device's anonymous user into
// a signed-in one. The block gets the reply's keys with "me" as a JurvanUser and "vendors" as
// the stored vendor list, or the refusal with the 10002 error; a refused or unusable reply
// stores nothing.
class JurvanSDLibrarySocialBinding : public JurvanSDLibraryBase
{
public:
    using BindingBlock = std::function<void(const QVariantMap &result, const std::optional<pf::Error> &error)>;

    static inline const QString WeChatProvider = QStringLiteral("16");

    static bool isPhoneBindingNeededData(const QJsonValue &value);
    static OperationPtr ssoBindProviderWithParameters(const QVariantMap &parameters, BindingBlock completion);
    // All arguments are required.
    static OperationPtr executeSsoBindProvider(const QString &provider, const QString &expire, const QString &token,
                                               BindingBlock completion);
    static OperationPtr executeSsoBindProvider(const QString &provider, const QString &userJson, const QString &openId,
                                               const QString &token, const QString &expireTime,
                                               BindingBlock completion);
    // Each value is sent only when given.
    static OperationPtr ssoBindWeChatOpenId(const QString &openId, const QString &name, const QString &avatar,
                                            BindingBlock completion);

private:
    static OperationPtr refuseBinding(BindingBlock completion);
};
