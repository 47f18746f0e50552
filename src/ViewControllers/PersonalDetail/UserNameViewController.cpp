#include "ViewControllers/PersonalDetail/UserNameViewController.h"

#include "Core/API/Community/JurvanSDLibraryProfile.h"
#include "Core/Model/JurvanUser.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/PersonalDetail/UserInfoFieldRules.h"

JV_REGISTER_VIEW_CONTROLLER(UserNameViewController)

UserNameViewController::UserNameViewController(QObject *parent)
    : UserInfoSettingBaseViewController(QStringLiteral("编辑昵称"),
                                        {QStringLiteral("昵称"), 30, true, kRowHeight,
                                         [](JurvanUser &user, const QString &text) { user.userName = text; }},
                                        parent)
{
}

UserNameViewController::UserNameViewController(const QString &value, QObject *parent) : UserNameViewController(parent)
{
    m_userName = value;
}

WelmRequestOperation::Ptr UserNameViewController::sendText(const QString &text, SaveCompletion completion)
{
    return JurvanSDLibraryProfile::executeChangeUserName(text, QString(), QVariant(), [completion](const QVariantMap &result) {
        const QString failure = result.contains(JurvanSDLibraryProfile::ErrorKey)
            ? UserInfoFieldRules::failureText(result.value(JurvanSDLibraryProfile::ErrorKey), UserInfoFieldRules::ChangeFailedText)
            : QString();
        completion(failure, failure);
    });
}

UserInfoFieldRules::Prefill UserNameViewController::prefill() const
{
    return {m_userName, m_userName.size()};
}
