/*
 * Decides what another user's home page offers, as plain values computed from the user record and
 * a few flags. The sections and the footer buttons are built independently, so after a block or
 * unblock the buttons can be rebuilt alone.
 */
#include "ViewControllers/Shared/UserParts/OtherUserHomeSections.h"

#include "Core/Model/JurvanUser.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"

QList<OtherUserHomeSections::Section> OtherUserHomeSections::sectionsFor(const JurvanUser *user, qsizetype shopCount,
                                                                         bool hasForum)
{
    if (!user)
        return {};
    QList<Section> sections;
    // The group list may be absent as well as empty; both leave the section out. Its showsAll flag
    // comes from the paging cursor, not from the number of groups.
    if (user->groups && !user->groups->isEmpty())
        sections.append({Kind::GroupBuys, GroupBuysTitle, groupsGoOn(user->groupNext), {}});
    if (shopCount > 0)
        sections.append({Kind::Shops, ShopsTitle, false, {}});
    QList<EntryRow> entries;
    if (hasForum)
        entries.append({Entry::Posts, PostsText, QStringLiteral("icon_userHome_myPost")});
    if (user->showLike)
        entries.append({Entry::Liked, LikedText, QStringLiteral("icon_userHome_myLiked")});
    // Comments and articles are added unconditionally, so for a non-null user the entries section
    // exists and comes last, even when there are no groups, shops or forum.
    entries.append({Entry::Comments, CommentsText, QStringLiteral("icon_userHome_myCommented")});
    entries.append({Entry::Articles, ArticlesText, QStringLiteral("icon_userHome_myHistory")});
    sections.append({Kind::Entries, QString(), false, entries});
    return sections;
}

bool OtherUserHomeSections::groupsGoOn(const QString &groupNext)
{
    return !groupNext.isEmpty() && groupNext != QStringLiteral("-1");
}

bool OtherUserHomeSections::isBlockedByMe(const JurvanUser &user)
{
    // An absent flag counts as not blocked; a non-zero value counts as blocked.
    return user.blockedByMe.value_or(0) != 0;
}

bool OtherUserHomeSections::isBlockedByOther(const JurvanUser &user)
{
    return user.blockedByOther.value_or(0) != 0;
}

QList<OtherUserHomeSections::FooterButton> OtherUserHomeSections::footerButtonsFor(bool blockedByMe)
{
    const QColor white(Qt::white);
    // While the user is blocked the message button stays in place but is disabled, and the second
    // button offers the way back.
    if (blockedByMe)
        return {{SendMessageText, Action::SendMessage, false, white, skinColor(SkinPalette::c), skinColor(SkinPalette::k)},
                {UnblockText, Action::Unblock, true, skinColor(SkinPalette::e), white, skinColor(SkinPalette::e)}};
    return {{SendMessageText, Action::SendMessage, true, skinColor(SkinPalette::f), white, skinColor(SkinPalette::f)},
            {BlockText, Action::Block, true, white, skinColor(SkinPalette::e), skinColor(SkinPalette::k)}};
}

QString OtherUserHomeSections::raisedTimes(const QString &times)
{
    // The whole text must be a number: "12" becomes "13", while "" and "12a" both read as 0 and
    // become "1".
    return QString::number(times.toLongLong() + 1);
}
