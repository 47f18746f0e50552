#pragma once

#include "ViewControllers/BaseViewController/FetchTexts.h"

#include <QString>
#include <QStringList>

#include <memory>

class JurvanGroup;
class ReplyVerdict;

// What the chat-group detail shows for the user's standing in a group, and how it reads the
// server's answers about groups. Plain rules, tested without widgets.
class GroupDetailRules
{
public:
    // JurvanGroup::visibleState().
    enum Standing { NotMember = 0, Member = 1, Applied = 2, Refused = 3 };

    // The buttons under the last section and the line under them.
    struct Footer
    {
        QString primaryTitle;
        bool offersQuit = false;
        QString statusText; // empty: none
        double height = 0;
    };

    static inline const QString MembersSectionText = QStringLiteral("群成员");
    static inline const QString SettingsSectionText = QStringLiteral("群设置");
    static inline const QString PushRowText = QStringLiteral("群消息是否推送");
    static inline const QString JoinText = QStringLiteral("申请加入");
    static inline const QString EnterText = QStringLiteral("进群聊天");
    static inline const QString QuitText = QStringLiteral("退出此群");
    static inline const QString WaitingText = QStringLiteral("审核中…");
    static inline const QString RefusedText = QStringLiteral("被拒绝");
    static inline const QString FetchingText = FetchTexts::Busy;
    static inline const QString FetchFailedText = FetchTexts::Failed;
    static inline const QString ApplyingText = QStringLiteral("申请中…");
    static inline const QString ApplyFailedText = QStringLiteral("申请失败");
    static inline const QString QuitFailedText = QStringLiteral("退出失败");
    static constexpr double kSectionHeaderHeight = 43;
    static constexpr double kRowHeight = 45;
    // Under "群成员" when "群设置" follows it.
    static constexpr double kBetweenSectionsFooterHeight = 0.1;

    GroupDetailRules() = delete;

    // The sections shown in this standing, in order.
    static QStringList sectionTitles(int standing);
    static Footer footerFor(int standing);
    // "成员列表 current/max"; an unknown count reads 0.
    static QString memberListText(const JurvanGroup &group);

    // "mp/apply" went through: no transport error and "code" 0.
    static bool applySucceeded(const ReplyVerdict &verdict);
    // "申请失败", then a line break and the server's "message" when it has one.
    static QString applyFailureText(const ReplyVerdict &verdict);
};
