#include "ViewControllers/PersonalDetail/UserDescSettingViewController.h"

#include "Core/API/Community/JurvanSDLibraryProfile.h"
#include "Core/Model/JurvanUser.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/PersonalDetail/UserInfoFieldRules.h"

JV_REGISTER_VIEW_CONTROLLER(UserDescSettingViewController)

UserDescSettingViewController::UserDescSettingViewController(QObject *parent)
    : UserInfoSettingBaseViewController(QStringLiteral("编辑个人简介"),
                                        {QStringLiteral("个人简介"), 50, false, kContentTextHeight,
                                         [](JurvanUser &user, const QString &text) { user.desc = text; }},
                                        parent)
{
}

UserDescSettingViewController::UserDescSettingViewController(const QString &value, QObject *parent) : UserDescSettingViewController(parent)
{
    m_userDesc = value;
}

WelmRequestOperation::Ptr UserDescSettingViewController::sendText(const QString &text, SaveCompletion completion)
{
    return JurvanSDLibraryProfile::executeUserDescription(text, QVariant(), [completion](const QVariantMap &result) {
        const QString failure = result.contains(JurvanSDLibraryProfile::ErrorKey)
            ? UserInfoFieldRules::failureText(result.value(JurvanSDLibraryProfile::ErrorKey), UserInfoFieldRules::ChangeFailedText)
            : QString();
        completion(failure, failure);
    });
}

UserInfoFieldRules::Prefill UserDescSettingViewController::prefill() const
{
    return {m_userDesc, m_userDesc.size()};
}
