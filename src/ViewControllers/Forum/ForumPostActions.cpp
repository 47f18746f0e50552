/*
 * Carries out the card buttons of a forum list on behalf of its screen, which lends its table,
 * view, toast and navigation controller. A like goes to the server and comes back through
 * likeAnswered, which updates the shared post and redraws the table. The more sheet's answers are
 * passed on to PostDetailActions, and new screens go through push. Requests and sheets outlast the
 * call that started them, so their callbacks hold the post itself and check that the screen still
 * exists before they touch this object.
 */
#include "ViewControllers/Forum/ForumPostActions.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/Error.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/NavigationController.h"
#include "ViewControllers/Article/PostDetail/PostDetailActions.h"
#include "ViewControllers/Article/PostDetail/PostDetailMoreMenu.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Forum/ForumCell.h"
#include "ViewControllers/Forum/ForumListRules.h"
#include "ViewControllers/Forum/ForumPostsViewController.h"
#include "ViewControllers/Forum/PostAlbumViewController.h"
#include "ViewControllers/Shared/Share/JurvanSAPostView.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"

#include <QPointer>

using Action = PostDetailMoreMenu::Action;

ForumPostActions::ForumPostActions(ForumPostsViewController &screen, Options options)
    : m_screen(screen), m_options(std::move(options))
{
}

// The card already shows the new state; the post changes only when the server agrees, and a
// refusal redraws the card from the unchanged post. A second tap while one is on its way is
// undone at once.
void ForumPostActions::like(ForumCell *cell, bool liked)
{
    const auto post = cell ? cell->post() : nullptr;
    if (!post)
        return;
    cell->setLikeButtonEnabled(true);
    // One request per post at a time: the id stays in the set from here until likeAnswered, and a
    // tap in between only reloads the table, which puts the card back to the post's state.
    if (m_pendingLikes.contains(post->postId)) {
        m_screen.tableView()->reloadData();
        return;
    }
    m_pendingLikes.insert(post->postId);
    // The answer may come after the screen is gone; m_screen is a plain reference and cannot tell,
    // so this pointer is tested before anything else is used.
    QPointer<ForumPostsViewController> screen(&m_screen);
    auto answered = [this, screen, post, liked](bool succeeded, const std::optional<pf::Error> &error) {
        if (screen)
            likeAnswered(post, liked, succeeded && !error);
    };
    if (liked)
        JurvanSDLibraryArticles::likeArticle(post->postId, QStringLiteral(""), answered);
    else
        JurvanSDLibraryArticles::resetArticle(post->postId, answered);
}

void ForumPostActions::likeAnswered(const std::shared_ptr<JurvanPost> &post, bool liked, bool accepted)
{
    // Removed for either outcome; an id left in the set would have every later tap on that post
    // undone.
    m_pendingLikes.remove(post->postId);
    if (accepted) {
        post->postIsLiked = liked ? 1 : 0;
        // The count moves by one from the post's present value: 4 becomes 5 for a like and 3 for a
        // withdrawal.
        post->postLike = ForumListRules::likeCountAfter(post->postLike, liked);
    } else {
        m_screen.toast(LikeFailedText);
    }
    // Needed both ways: after a success it brings in the new count, after a refusal it takes back
    // the state the card showed early.
    m_screen.tableView()->reloadData();
}

void ForumPostActions::comment(const std::shared_ptr<JurvanPost> &post, bool showsKeyboard)
{
    if (!post)
        return;
    auto list = ScreenByName::make(QStringLiteral("CommentListViewController"));
    if (!list)
        return;
    list->setHidesBottomBarWhenPushed(true);
    ScreenByName::set(list.get(), "articleId", post->postId);
    ScreenByName::set(list.get(), "post", QVariant::fromValue<pf::CodingPtr>(post));
    // A missing or negative count is passed as 0, and 12.0 as 12; the clamp comes before the cast
    // to an integer.
    ScreenByName::set(list.get(), "commentsCount", qint64(std::max(0.0, post->postComments.value_or(0))));
    ScreenByName::set(list.get(), "showsKeyboardWhenDidAppear", showsKeyboard);
    push(std::move(list));
}

void ForumPostActions::share(const std::shared_ptr<JurvanPost> &post)
{
    if (!post)
        return;
    auto *panel = new JurvanSAPostView;
    // The panel reports to the screen, not to this object, so the screen must implement the
    // panel's delegate.
    panel->setDelegate(&m_screen);
    panel->setPost(post);
    panel->setTitle(ShareTitle);
    panel->showOverWindowOf(m_screen.view());
}

void ForumPostActions::more(const std::shared_ptr<JurvanPost> &post)
{
    if (!post)
        return;
    // At most one sheet is kept. The QPointer turns null when a sheet is destroyed elsewhere, so
    // this never deletes one twice.
    delete m_moreSheet;
    QPointer<ForumPostsViewController> screen(&m_screen);
    // The post is captured by shared pointer, so the chosen action still has it if the list
    // reloads while the sheet is open.
    m_moreSheet = PostDetailActions::showMoreSheet(*post, m_screen.view(), [this, screen, post](Action action) {
        if (!screen)
            return;
        switch (action) {
        case Action::Destroy:
            destroyPost(post);
            break;
        case Action::Inform:
            informPost(post);
            break;
        case Action::Block:
            blockUserWithPost(post);
            break;
        case Action::Deliver:
            deliverPost(post);
            break;
        }
    });
}

// The row goes when the page's notification comes back, as for a delete on the post page.
void ForumPostActions::destroyPost(const std::shared_ptr<JurvanPost> &post)
{
    PostDetailActions::destroyPost(post, m_screen.view(), {});
}

void ForumPostActions::informPost(const std::shared_ptr<JurvanPost> &post)
{
    PostDetailActions::informPost(post, m_screen.view());
}

void ForumPostActions::blockUserWithPost(const std::shared_ptr<JurvanPost> &post)
{
    PostDetailActions::blockUserWithPost(post, m_screen.view());
}

void ForumPostActions::deliverPost(const std::shared_ptr<JurvanPost> &post)
{
    PostDetailActions::presentDeliverEditor(&m_screen, m_options.deliverEditorClass, post, m_options.deliverPostType);
}

void ForumPostActions::openAlbum(const std::shared_ptr<JurvanPost> &post, const QVariant &currentIndex)
{
    if (!post)
        return;
    auto album = std::make_unique<PostAlbumViewController>(post);
    // A tap without a usable index opens the album at page 0 instead of failing.
    album->setCurrentPageIndex(ForumListRules::albumPageIndex(currentIndex), false);
    push(std::move(album));
}

void ForumPostActions::openAuthorHome(const std::shared_ptr<JurvanPost> &post)
{
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    // The signed-in user's own avatar opens nothing. With no user signed in there is nobody to
    // compare with, so the home opens.
    if (!m_options.opensAuthorHome || !post || (user && user->userId == post->postUserId))
        return;
    push(UserHomeOpener::otherUserHome(post->postUserId));
}

void ForumPostActions::openUserHome(const std::shared_ptr<JurvanUser> &blocked)
{
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    if (!m_options.opensAuthorHome || !blocked || (user && user->userId == blocked->userId))
        return;
    // Hands over the whole user where openAuthorHome has only the id from the post.
    push(UserHomeOpener::otherUserHome(blocked));
}

// Takes ownership of the screen. It is released to the navigation controller only after both
// checks; without a navigation controller the unique_ptr destroys it and nothing opens.
void ForumPostActions::push(std::unique_ptr<pf::ViewController> screen)
{
    auto *navigation = m_screen.navigationController();
    if (!screen || !navigation)
        return;
    screen->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(screen.release(), true);
}
