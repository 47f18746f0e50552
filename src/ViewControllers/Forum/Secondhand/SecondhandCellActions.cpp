/*
 * Turns the taps on a second-hand card into pushed pages, a share panel, a sheet or a like, all on
 * behalf of the screen that shows the card. The handlers read the post from the tapped cell, and a
 * cell without one leads to nothing. Pages go through FeedScreenRouting; likes go to
 * SecondhandLikes, whose callbacks come back here to redraw the cards or show a toast.
 */
#include "ViewControllers/Forum/Secondhand/SecondhandCellActions.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Article/Albums/ArticleAlbumViewController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Forum/Secondhand/JurvanFSArticleTableViewCell.h"
#include "ViewControllers/Forum/Secondhand/SecondhandLikes.h"
#include "ViewControllers/Forum/Secondhand/SecondhandMoreSheet.h"
#include "ViewControllers/Forum/Secondhand/SecondhandPostActions.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenRouting.h"
#include "ViewControllers/Shared/Share/JurvanSAArticleView.h"
#include "ViewControllers/Shared/Share/SharableArticleViewController.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"

#include <limits>

// The screen is this object's QObject parent, and this object is the parent of the likes. That
// order of ownership is what lets the callbacks capture this and the screen be kept as a plain
// reference.
SecondhandCellActions::SecondhandCellActions(SharableArticleViewController &screen)
    : QObject(&screen),
      m_screen(screen),
      m_likes(new SecondhandLikes({[this](const std::shared_ptr<JurvanArticle> &article) { redrawCards(m_screen.view(), article->articleId); },
                                   [this](const QString &text) { showToast(text); }},
                                  this))
{
}

SecondhandCellActions::~SecondhandCellActions() = default;

pf::ActionSheet *SecondhandCellActions::moreSheet() const
{
    return m_moreSheet;
}

void SecondhandCellActions::jurvanSHArticleTableViewCellUserAreaTapped(JurvanFSArticleTableViewCell *cell)
{
    const auto author = cell->article() ? cell->article()->creator : nullptr;
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    // With nobody signed in there is no own post to rule out, so the author's home still opens. A
    // post without an author opens nothing.
    if (!author || (user && user->userId == author->userId))
        return;
    FeedScreenRouting::push(&m_screen, UserHomeOpener::otherUserHome(author));
}

void SecondhandCellActions::jurvanSHArticleTableViewCellLikeButtonTapped(JurvanFSArticleTableViewCell *cell)
{
    // No check for a missing post is needed here, since tap() ignores null.
    m_likes->tap(cell->article());
}

void SecondhandCellActions::jurvanSHArticleTableViewCellCommentButtonTapped(JurvanFSArticleTableViewCell *cell)
{
    openComments(cell->article(), true);
}

void SecondhandCellActions::jurvanSHArticleTableViewCellCommentsViewTapped(JurvanFSArticleTableViewCell *cell)
{
    openComments(cell->article(), false);
}

void SecondhandCellActions::openComments(const std::shared_ptr<JurvanArticle> &article, bool showsKeyboard)
{
    if (!article)
        return;
    // The page is made and filled by name, so the compiler does not check the class name or the
    // property names below against the page. If no page comes back, the tap does nothing.
    auto list = ScreenByName::make(QStringLiteral("CommentListViewController"));
    if (!list)
        return;
    // The page must be fully set before the push, because the push takes it over and list is not
    // to be used afterwards.
    list->setHidesBottomBarWhenPushed(true);
    ScreenByName::set(list.get(), "articleId", article->articleId);
    ScreenByName::set(list.get(), "commentsCount", article->commentsCount);
    ScreenByName::set(list.get(), "showsKeyboardWhenDidAppear", showsKeyboard);
    FeedScreenRouting::push(&m_screen, std::move(list));
}

void SecondhandCellActions::jurvanSHArticleTableViewCellShareButtonTapped(JurvanFSArticleTableViewCell *cell)
{
    if (!cell->article())
        return;
    auto *panel = new JurvanSAArticleView;
    // The panel reports to the screen, not to this object.
    panel->setDelegate(&m_screen);
    panel->setArticle(cell->article());
    panel->setTitle(ShareTitle);
    panel->showOverWindowOf(m_screen.view());
}

void SecondhandCellActions::jurvanSHArticleTableViewCellDidSelectImageAtIndex(JurvanFSArticleTableViewCell *cell,
                                                                               quint64 index)
{
    if (!cell->article())
        return;
    auto album = std::make_unique<ArticleAlbumViewController>(cell->article());
    // The grid's "no picture" is the largest index.
    album->setCurrentPageIndex(index == std::numeric_limits<quint64>::max() ? 0 : int(index), false);
    FeedScreenRouting::push(&m_screen, std::move(album));
}

void SecondhandCellActions::jurvanSHArticleTableViewCellMoreButtonTapped(JurvanFSArticleTableViewCell *cell)
{
    // The post is copied out of the cell and captured below, because the cell may show another
    // post by the time a choice is made.
    const std::shared_ptr<JurvanArticle> article = cell->article();
    if (!article)
        return;
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    // A choice can arrive after this object has been deleted with its screen; the guarded pointer
    // then turns it into nothing.
    QPointer<SecondhandCellActions> self(this);
    // A sheet from an earlier tap goes first, so this object keeps at most one. The QPointer is
    // null once that sheet has gone by itself, and deleting null does nothing.
    delete m_moreSheet;
    m_moreSheet = SecondhandMoreSheet::show(m_screen.view(), SecondhandMoreSheet::readerOf(*article, user.get()),
                                            [self, article](SecondhandMoreSheet::Action action) {
                                                if (!self)
                                                    return;
                                                // Whatever is not Delete is handled as a report, so
                                                // a further action in the sheet would need its own
                                                // branch here.
                                                if (action == SecondhandMoreSheet::Action::Delete)
                                                    SecondhandPostActions::remove(article, self->m_screen.view());
                                                else
                                                    SecondhandPostActions::inform(article, self->m_screen.view());
                                            });
}

void SecondhandCellActions::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(m_screen.view(), text, 2.0f, JVSDUtilitiesToast::kGravityCenter);
}

void SecondhandCellActions::redrawCards(pf::View *view, const QString &articleId)
{
    if (!view)
        return;
    // findChildren searches the whole tree below the view, so cards nested inside a table are
    // found, and if several cards show the post, they are all refreshed.
    for (auto *cell : view->findChildren<JurvanFSArticleTableViewCell *>()) {
        if (cell->article() && cell->article()->articleId == articleId)
            cell->refreshCounts();
    }
}
