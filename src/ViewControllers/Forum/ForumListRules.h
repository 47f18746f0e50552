#pragma once

#include "ViewControllers/Forum/ForumListMode.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class JurvanPost;
class JurvanPostRemind;

// The rules of the forum's lists that need no screen: the discussion menu by user, the mode and
// title a menu row sets, the empty texts, where paging ends, when a reminder shows, the like
// count, the album page of an image tap and what a post shares. Any thread.
class ForumListRules
{
public:
    static inline const QString ActiveTitle = QStringLiteral("活跃讨论");
    static inline const QString AllTitle = QStringLiteral("全部帖子");
    static inline const QString EssenceTitle = QStringLiteral("只看精华");
    static inline const QString ByMeTitle = QStringLiteral("我发布的");
    static inline const QString TakenPartTitle = QStringLiteral("我参与的");
    static inline const QString ActivityTitle = QStringLiteral("全部动态");
    static inline const QString BlockListTitle = QStringLiteral("屏蔽列表");
    static constexpr int kAllPostsRow = 1;
    static constexpr int kActivityRow = 5;

    ForumListRules() = delete;

    // Anonymous users are restricted, unless the application signs in by its own accounts
    // (login type other than 0) and the device has an active VIP state.
    static bool isRestricted(bool anonymous, int loginType, bool vipNow);
    static QStringList menuTitles(bool restricted);
    // The mode a menu row sets; none for the activity row, which opens a screen instead.
    static std::optional<ForumListMode> modeForRow(int row, const ForumListMode &current);
    // The first row keeps the title the screen was opened with; the others show their text.
    static QString titleForRow(int row, const QString &originalTitle);

    // What an empty first page says; empty for a type and filter the menu never sets.
    static QString emptyText(const ForumListMode &mode);
    // A missing cursor, or one whose integer value is -1, ends the paging.
    static bool isEnd(const QString &next);
    // Only the forum's post lists skip an empty page whose cursor goes on.
    static bool loadsNextAfterEmptyPage(const ForumListMode &mode, const QString &next);
    // The post lists show a reminder of new activity; the own posts only for likes or comments.
    static bool showsReminder(const ForumListMode &mode, const JurvanPostRemind *remind);

    // The like count after the server accepted a like or its withdrawal: never below 0.
    static double likeCountAfter(std::optional<double> count, bool liked);
    // The album page of an image tap: 0 for a missing, non-numeric, negative or sentinel index.
    static int albumPageIndex(const QVariant &currentIndex);

    // A post shares under its title, else its text, with its picture, else its first one.
    static QString shareTitle(const JurvanPost &post);
    static QString shareImageId(const JurvanPost &post);
};
