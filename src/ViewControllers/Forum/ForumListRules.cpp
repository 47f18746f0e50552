/*
 * Decides from plain values what the forum's lists show and do, keeping no state and leaving
 * loading and drawing to the caller. The menu's row number ties the parts together: it indexes
 * menuTitles and picks the case in modeForRow, so the two must change together. The mode that
 * results then selects the empty text, the reminder and whether an empty page is skipped.
 */
#include "ViewControllers/Forum/ForumListRules.h"

#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanPostRemind.h"

#include <QJsonArray>

#include <algorithm>
#include <limits>

bool ForumListRules::isRestricted(bool anonymous, int loginType, bool vipNow)
{
    return anonymous && !(loginType != 0 && vipNow);
}

QStringList ForumListRules::menuTitles(bool restricted)
{
    // The short menu is the start of the full one, so rows 0 to 2 mean the same in both and
    // titleForRow can read the full list for either.
    if (restricted)
        return {ActiveTitle, AllTitle, EssenceTitle};
    return {ActiveTitle, AllTitle, EssenceTitle, ByMeTitle, TakenPartTitle, ActivityTitle, BlockListTitle};
}

std::optional<ForumListMode> ForumListRules::modeForRow(int row, const ForumListMode &current)
{
    // Rows 3 and 6 change only the kind: from type 2 and filter 0, row 3 gives ByMe with 2 and 0
    // still set. The user id is dropped, as only ByUser needs it.
    ForumListMode mode = current;
    mode.userId.clear();
    switch (row) {
    case 0:
        return ForumListMode::posts(0, 1);
    case 2:
        return ForumListMode::posts(2, 0);
    case 3:
        mode.kind = ForumListMode::Kind::ByMe;
        return mode;
    case 4:
        return ForumListMode::posts(0, 2);
    case kActivityRow:
        return std::nullopt;
    case 6:
        mode.kind = ForumListMode::Kind::BlockList;
        return mode;
    // Row 1, all posts, lands here, and so does a row outside the menu.
    default:
        return ForumListMode::posts(0, 0);
    }
}

QString ForumListRules::titleForRow(int row, const QString &originalTitle)
{
    if (row == 0)
        return originalTitle;
    return menuTitles(false).value(row, originalTitle);
}

QString ForumListRules::emptyText(const ForumListMode &mode)
{
    switch (mode.kind) {
    case ForumListMode::Kind::ByMe:
    case ForumListMode::Kind::ByUser:
        return QStringLiteral("还没有发布的帖子");
    case ForumListMode::Kind::BlockList:
        return QStringLiteral("没有屏蔽任何人");
    case ForumListMode::Kind::Posts:
        break;
    }
    if (mode.postType == 0 && (mode.postFilterType == 0 || mode.postFilterType == 1))
        return QStringLiteral("还没有帖子");
    if (mode.postType == 2 && mode.postFilterType == 0)
        return QStringLiteral("还没有精华");
    if (mode.postType == 0 && mode.postFilterType == 2)
        return QStringLiteral("还没有参与的讨论");
    return {};
}

bool ForumListRules::isEnd(const QString &next)
{
    // Spaces around the number are ignored, and text that is not an integer reads as 0, which goes
    // on.
    return next.isNull() || next.trimmed().toLongLong() == -1;
}

bool ForumListRules::loadsNextAfterEmptyPage(const ForumListMode &mode, const QString &next)
{
    return mode.kind == ForumListMode::Kind::Posts && !isEnd(next);
}

bool ForumListRules::showsReminder(const ForumListMode &mode, const JurvanPostRemind *remind)
{
    if (!remind)
        return false;
    switch (mode.kind) {
    case ForumListMode::Kind::Posts:
        return true;
    case ForumListMode::Kind::ByMe:
        return remind->remindLikes.value_or(0) != 0 || remind->remindComments.value_or(0) != 0;
    case ForumListMode::Kind::BlockList:
    case ForumListMode::Kind::ByUser:
        break;
    }
    return false;
}

double ForumListRules::likeCountAfter(std::optional<double> count, bool liked)
{
    // A count that is missing, not above 0, or 2147483647 and more starts from 0, so a like gives
    // 1 and a withdrawal 0. A count of 5 becomes 6 or 4.
    const double shown = count && *count > 0 && *count < std::numeric_limits<qint32>::max() ? *count : 0;
    return liked ? shown + 1 : std::max(0.0, shown - 1);
}

int ForumListRules::albumPageIndex(const QVariant &currentIndex)
{
    bool isNumber = false;
    const qlonglong index = currentIndex.toLongLong(&isNumber);
    // The type test is needed because toLongLong also converts a string such as "3", which is no
    // index here. The upper bound keeps the cast within int.
    if (!isNumber || currentIndex.typeId() == QMetaType::QString || index < 0
        || index >= std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(index);
}

QString ForumListRules::shareTitle(const JurvanPost &post)
{
    return post.postCommunityTitle.isEmpty() ? post.postText : post.postCommunityTitle;
}

QString ForumListRules::shareImageId(const JurvanPost &post)
{
    if (!post.postImageId.isEmpty())
        return post.postImageId;
    if (post.postImageIdsArray && !post.postImageIdsArray->isEmpty())
        return post.postImageIdsArray->first().toString();
    return {};
}
