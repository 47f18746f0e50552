#include "ViewControllers/PersonalDetail/UserAddrSettingViewController.h"

#include "Core/API/Community/JurvanSDLibraryUserPoints.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanUser.h"
#include "UIUtils/FailureDiagnostic.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/PersonalDetail/UserInfoFieldRules.h"

JV_REGISTER_VIEW_CONTROLLER(UserAddrSettingViewController)

UserAddrSettingViewController::UserAddrSettingViewController(QObject *parent)
    : UserInfoSettingBaseViewController(WelmAppInfoManager::defaultManager().userAddr(),
                                        {WelmAppInfoManager::defaultManager().userAddr(), 10, false, kRowHeight,
                                         [](JurvanUser &user, const QString &text) { user.addr = text; }},
                                        parent)
{
}

UserAddrSettingViewController::UserAddrSettingViewController(const QString &value, QObject *parent)
    : UserAddrSettingViewController(parent)
{
    m_userAddr = value;
}

WelmRequestOperation::Ptr UserAddrSettingViewController::sendText(const QString &text, SaveCompletion completion)
{
    return JurvanSDLibraryUserPoints::setUserAddr(text, ReplyVerdict::judging([completion](const ReplyVerdict &verdict) {
        completion(verdict.accepted() ? QString() : QStringLiteral("上传失败"),
                   FailureDiagnostic::describe(verdict.reply(), verdict.error()));
    }));
}

UserInfoFieldRules::Prefill UserAddrSettingViewController::prefill() const
{
    return UserInfoFieldRules::addressPrefill(m_userAddr, WelmAppInfoManager::defaultManager().isDefaultUserAddr());
}
