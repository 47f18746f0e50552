#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

class JurvanClip;
class JurvanClipTag;
class JurvanUser;
class ReplyVerdict;
class JurvanSegmentedItem;

// The feed screen's rules that need no views: the layout its content controller takes, which
// bar buttons and tags show, the title by source, the tag bar's items, who may post or delete,
// what a removal's reply says, and where a login page and a search open by navigation style. Source types are the screen's
// (0 home, 1 column, 2 liked). GUI thread for tagItems (it measures), any thread for the rest.
class FeedScreenRules
{
public:
    enum class PostGate { AskLogin, AskWeiboBinding, Post };
    // The view a content controller's search expands over.
    enum class SearchHost { ParentView, DrawerRoot, None };

    // What a reply to removing an article means: whether the article went, and the toast.
    struct Removal
    {
        bool removed = false;
        QString toast;
    };

    struct Title
    {
        QString text;
        // The column's icon id, shown before the text; empty for none.
        QString imageId;
        // The skin's title picture stands in for the text when it exists.
        bool usesPicture = false;
    };

    static constexpr int kColumnFeed = 1;
    static constexpr int kHomeFeed = 0;
    static constexpr int kLikedArticles = 2;
    // The gap after each tag's title but the last.
    static constexpr qreal kTagGap = 25;

    FeedScreenRules() = delete;

    // A column's feed takes the column's layout; any other source the screen's layout type.
    static int contentLayout(int sourceType, const JurvanClip *clip, int layoutType);
    // Only a column's feed whose column takes posts.
    static bool showsContributeButton(int sourceType, const JurvanClip *clip);
    // Only a column's feed whose column has tags.
    static bool showsTagBar(int sourceType, const JurvanClip *clip);
    // The column's shown tag at a position; null out of range or without a column.
    static std::shared_ptr<JurvanClipTag> tagAt(const JurvanClip *clip, int position);
    // One item per shown tag with a name, as wide as its title plus the gap (the last tag of
    // the list gets none).
    static QList<std::shared_ptr<JurvanSegmentedItem>> tagItems(const JurvanClip &clip);
    // "我喜欢的" for the liked list; the column's name and icon, with the title picture when the
    // configuration shows it and the column is the user's first; the application's name, with
    // the picture when shown, for the home feed; nothing for any other source.
    static Title title(int sourceType, const JurvanClip *clip, const QString &appName, bool showsTitlePicture,
                       bool isFirstUserColumn);
    // A login type other than 0 lets a VIP post and asks others without an account to sign in;
    // login type 0 asks anyone without an account to bind a microblog account.
    static PostGate postGate(qint32 loginType, bool anonymous, bool vipNow);
    // Only an editor (role 1) is offered the deletion of an article.
    static bool offersDeletion(const JurvanUser *user);
    // "删除成功" for a reply that says it succeeded; else the reply's "message", or "删除失败" for
    // none and for a failed request.
    static Removal removalOf(const ReplyVerdict &verdict);
    // Navigation styles 3 and 4 present the login page from the root stack.
    static bool presentsLoginFromRoot(qint32 naviStyle);
    static SearchHost searchHost(qint32 naviStyle);
};
