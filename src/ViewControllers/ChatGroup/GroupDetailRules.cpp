#include "ViewControllers/ChatGroup/GroupDetailRules.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanGroup.h"


QStringList GroupDetailRules::sectionTitles(int standing)
{
    if (standing == Member)
        return {MembersSectionText, SettingsSectionText};
    return {MembersSectionText};
}

GroupDetailRules::Footer GroupDetailRules::footerFor(int standing)
{
    switch (standing) {
    case Member: return {EnterText, true, QString(), 140.5};
    case Applied: return {JoinText, false, WaitingText, 100};
    case Refused: return {JoinText, false, RefusedText, 100};
    default: return {JoinText, false, QString(), 75};
    }
}

QString GroupDetailRules::memberListText(const JurvanGroup &group)
{
    const auto count = [](quint64 value) {
        return value == quint64(JurvanGroup::unknownCount) ? quint64(0) : value;
    };
    return QStringLiteral("成员列表 %1/%2").arg(count(group.currentMember)).arg(count(group.maxMember));
}

bool GroupDetailRules::applySucceeded(const ReplyVerdict &verdict)
{
    return verdict.accepted();
}

QString GroupDetailRules::applyFailureText(const ReplyVerdict &verdict)
{
    const QString message = verdict.messageText();
    return message.isEmpty() ? ApplyFailedText : ApplyFailedText + QLatin1Char('\n') + message;
}
