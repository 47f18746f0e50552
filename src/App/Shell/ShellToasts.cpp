#include "App/Shell/ShellToasts.h"

#include "Core/Application/DraftUploadQueueHooks.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Model/JurvanScoreRule.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Window.h"
#include "UICommon/Toasts/JurvanToast.h"
#include "UICommon/Toasts/JurvanToastScoreRules.h"
#include "UIUtils/JVSDUtilitiesToast.h"

ShellToasts::ShellToasts(QObject *parent) : QObject(parent)
{
    auto &center = pf::NotificationCenter::defaultCenter();
    center.addObserver(this, DraftPostFinishedNotification, [this](const pf::Notification &) { draftPostFinished(); });
    center.addObserver(this, DraftPostFailedNotification,
                       [this](const pf::Notification &notification) { draftPostFailed(notification); });
    center.addObserver(this, DraftPostManagerNetworkFailedNotification,
                       [this](const pf::Notification &) { showToast(NetworkFailedText); });
    center.addObserver(this, UserLevelDidChangeNotification,
                       [this](const pf::Notification &notification) { userLevelDidChange(notification); });
}

void ShellToasts::showDraftsWaitingIfAny()
{
    const auto queue = DraftUploadQueueHooks::current();
    if (queue && queue->hasDrafts())
        showToast(DraftsWaitingText);
}

void ShellToasts::draftPostFinished()
{
    const auto rule = JurvanScoreRule::scoreRuleWithType(JurvanScoreRuleTypePost);
    if (!rule || !rule->shouldShowToast()) {
        showToast(UploadedText);
        return;
    }
    rule->setHasShownToast();
    QPointer<ShellToasts> self(this);
    JurvanToastScoreRules::showAlertedToastWithTitle(rule->message, rule->score, ToastSeconds, [self] {
        if (self)
            self->showToast(UploadedText);
    });
}

void ShellToasts::draftPostFailed(const pf::Notification &notification)
{
    const QString message = notification.userInfo().value(QStringLiteral("message")).toString();
    showToast(message.isEmpty() ? UploadFailedText : message);
}

void ShellToasts::userLevelDidChange(const pf::Notification &notification)
{
    const QVariantMap user = notification.userInfo();
    const int level = user.value(QStringLiteral("level")).toInt();
    const int levelGap = user.value(QStringLiteral("levelGap")).toInt();
    AttributedText title(QStringLiteral("恭喜您已升级到"), JurvanToast::commonAttributesWithColor());
    title.append(QStringLiteral("%1级").arg(level), JurvanToast::markedAttributesWithColor());
    const AttributedText text(QStringLiteral("距离下一等级还差%1点经验值\n再接再厉").arg(levelGap),
                              JurvanToast::commonAttributesWithColor());
    JurvanToast::showAlertedToastWithAttributedTitle(title, text, AttributedText(), ToastSeconds);
}

void ShellToasts::showToast(const QString &text)
{
    if (m_window)
        JVSDUtilitiesToast::showToastInView(m_window, text, ToastSeconds, JVSDUtilitiesToast::kGravityCenter);
}
