#pragma once

#include "Platform/UI/Controls/ActionSheet.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class ForumCell;
class ForumPostsViewController;
class JurvanPost;
class JurvanUser;

namespace pf {
class ViewController;
} // namespace pf

// What the buttons of a forum list's cards do, for the discussion area and one user's posts
// alike: like (kept only once the server agrees, else undone with a toast), comments, share,
// the more sheet by the reader's role (delete, report, block the author, publish to a column),
// the album of a tapped picture. Each action works on the post it was started for, never on
// what a reused cell holds later. GUI thread.
class ForumPostActions
{
public:
    // Where the two screens differ.
    struct Options
    {
        QString deliverEditorClass; // the editor "发布到栏目" opens
        int deliverPostType = 0;
        bool opensAuthorHome = false; // an avatar tap opens the author's home
    };

    static inline const QString ShareTitle = QStringLiteral("分享帖子");
    static inline const QString LikeFailedText = QStringLiteral("操作失败，请稍后重试");

    ForumPostActions(ForumPostsViewController &screen, Options options);

    void like(ForumCell *cell, bool liked);
    void comment(const std::shared_ptr<JurvanPost> &post, bool showsKeyboard);
    void share(const std::shared_ptr<JurvanPost> &post);
    void more(const std::shared_ptr<JurvanPost> &post);
    void openAlbum(const std::shared_ptr<JurvanPost> &post, const QVariant &currentIndex);
    void openAuthorHome(const std::shared_ptr<JurvanPost> &post);
    void openUserHome(const std::shared_ptr<JurvanUser> &user);

    // The sheet's answers, for the post captured when the sheet opened.
    void destroyPost(const std::shared_ptr<JurvanPost> &post);
    void informPost(const std::shared_ptr<JurvanPost> &post);
    void blockUserWithPost(const std::shared_ptr<JurvanPost> &post);
    void deliverPost(const std::shared_ptr<JurvanPost> &post);

private:
    void push(std::unique_ptr<pf::ViewController> screen);
    void likeAnswered(const std::shared_ptr<JurvanPost> &post, bool liked, bool accepted);

    ForumPostsViewController &m_screen;
    Options m_options;
    QPointer<pf::ActionSheet> m_moreSheet;
    QSet<QString> m_pendingLikes;
};
