#pragma once

#include <QColor>
#include <QList>
#include <QString>

class JurvanUser;

// What another user's home shows for a user, without widgets: its sections in order (the
// user's group buys and shops only when there are some, then the entries to the user's posts,
// likes, comments and articles), whether more group buys can be listed, and the two buttons at
// the bottom by whether the signed-in user blocked this one.
class OtherUserHomeSections
{
public:
    enum class Kind { GroupBuys, Shops, Entries };
    enum class Entry { Posts, Liked, Comments, Articles };
    enum class Action { SendMessage, Block, Unblock };

    struct EntryRow {
        Entry entry;
        QString text;
        QString icon;
        bool operator==(const EntryRow &) const = default;
    };
    struct Section {
        Kind kind;
        QString title;                 // empty for the entries
        bool showsAll = false;         // the group buys' "查看全部" footer
        QList<EntryRow> entries;       // of the entries section
        bool operator==(const Section &) const = default;
    };
    struct FooterButton {
        QString title;
        Action action;
        bool enabled;
        QColor background;
        QColor titleColor;
        QColor borderColor;
    };

    static inline const QString GroupBuysTitle = QStringLiteral("TA发起的拼团");
    static inline const QString ShopsTitle = QStringLiteral("TA的店铺");
    static inline const QString ShowAllText = QStringLiteral("查看全部");
    static inline const QString PostsText = QStringLiteral("TA的发帖");
    static inline const QString LikedText = QStringLiteral("喜欢的文章");
    static inline const QString CommentsText = QStringLiteral("TA的评论");
    static inline const QString ArticlesText = QStringLiteral("TA的发文");
    static inline const QString SendMessageText = QStringLiteral("发消息");
    static inline const QString BlockText = QStringLiteral("拉入黑名单");
    static inline const QString UnblockText = QStringLiteral("取消拉黑");

    OtherUserHomeSections() = delete;

    // No sections without a user.
    static QList<Section> sectionsFor(const JurvanUser *user, qsizetype shopCount, bool hasForum);
    // More group buys follow a cursor that is there and is not "-1"; a missing or empty one ends
    // the list.
    static bool groupsGoOn(const QString &groupNext);
    static bool isBlockedByMe(const JurvanUser &user);
    static bool isBlockedByOther(const JurvanUser &user);
    static QList<FooterButton> footerButtonsFor(bool blockedByMe);
    // The shop's recorded calls one higher, as decimal text; text that is no number counts as 0.
    static QString raisedTimes(const QString &times);
};
