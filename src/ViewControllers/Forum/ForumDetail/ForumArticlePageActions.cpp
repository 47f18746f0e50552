/*
 * Turns the reader's taps on a forum post page into requests, and their answers into toasts, page
 * updates and notifications. A request about the post as a whole is marked in m_pending before it
 * is sent and unmarked when the answer comes, so a second tap in between does nothing; floor
 * deletions are marked by comment id in m_deletingFloors instead. The post is taken from m_page
 * when an action starts, and the trade and floor answers take it again, because the page may hold
 * another one by then. Taps in the pop-up menu arrive through the delegate methods at the end,
 * which hide the menu and then call the same actions.
 */
#include "ViewControllers/Forum/ForumDetail/ForumArticlePageActions.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Accounts/JurvanSDLibrarySession.h"
#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/API/Feeds/FeedArchive.h"
#include "Core/API/Feeds/JurvanSDLibraryContent.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Pasteboard.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewAnimation.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Article/Albums/ArticleAlbumViewController.h"
#include "ViewControllers/Article/ArticleDetail/ArticleLikeToggle.h"
#include "ViewControllers/Article/ArticleDetail/ArticleReport.h"
#include "ViewControllers/Article/PostDetail/PostDetailActions.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/SharePanelByName.h"
#include "ViewControllers/Forum/ForumDetail/CustomeButton.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleDetailViewController.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticlePopUpRules.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticlePopUpView.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleRules.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"

#include <QJsonValue>
#include <QVariant>

#include <chrono>

ForumArticlePageActions::ForumArticlePageActions(ForumArticleDetailViewController &page, QObject *parent)
    : QObject(parent), m_page(page)
{
}

// Null until the page's view is loaded; the toasts and the pop-up methods test for that and then
// do nothing.
pf::View *ForumArticlePageActions::pageView() const
{
    return m_page.isViewLoaded() ? m_page.view() : nullptr;
}

void ForumArticlePageActions::toast(const QString &text, float seconds)
{
    if (pf::View *view = pageView())
        JVSDUtilitiesToast::showToastInView(view, text, seconds, JVSDUtilitiesToast::kGravityCenter);
}

// Gives no duration, unlike toast(), so the answer to the request has to take this toast down with
// removeToastFromParentView before it shows the outcome.
void ForumArticlePageActions::busyToast(const QString &text)
{
    if (pf::View *view = pageView())
        JVSDUtilitiesToast::showToastInView(view, text, JVSDUtilitiesToast::kGravityCenter);
}

// Puts the page itself in the notification, as a QObject pointer; the trade notification carries
// the changed post instead and is therefore posted directly.
void ForumArticlePageActions::postFromPage(const QString &name)
{
    pf::NotificationCenter::defaultCenter().post(name, QVariant::fromValue<QObject *>(&m_page));
}

// Like.

void ForumArticlePageActions::likeArticle()
{
    const auto article = m_page.article();
    if (!article || isPending(Pending::Like))
        return;
    // Written back before the toggle runs, so that the toggle starts from the number shownCount
    // gives and not from the raw one.
    article->likesCount = ForumArticleRules::shownCount(article->likesCount);
    // Marked before the toggle starts, so the last lambda finds an entry to remove however soon it
    // runs.
    m_pending.insert(Pending::Like);
    QPointer<ForumArticlePageActions> self(this);
    const auto change = ArticleLikeToggle::toggle(
        article, this,
        [self](ArticleLikeToggle::Change) {
            self->m_page.refreshArticleCounts();
            self->toast(ArticleLikeToggle::FailedText);
        },
        [self] { self->m_pending.remove(Pending::Like); });
    // Runs as soon as toggle returns, without waiting for the answer; the first lambda above
    // refreshes the counts again if the change did not hold.
    m_page.refreshArticleCounts();
    toast(change == ArticleLikeToggle::Change::Liked ? ArticleLikeToggle::LikedText : ArticleLikeToggle::UnlikedText, 1);
}

// Trade.

void ForumArticlePageActions::changeTransactionSate()
{
    const auto article = m_page.article();
    if (!article || isPending(Pending::Trade))
        return;
    m_pending.insert(Pending::Trade);
    // The direction is fixed here and travels with the answer, because the post may be replaced
    // meanwhile. With closed false, closing is true: closeTradeWithItemId is called and the answer
    // picks between ClosedTradeText and CloseFailedText.
    const bool closing = !article->closed;
    QPointer<ForumArticlePageActions> self(this);
    auto answered = [self, closing](const QJsonValue &reply, const std::optional<pf::Error> &error) {
        if (self)
            self->tradeAnswered(closing, reply, error.has_value());
    };
    // Just one branch runs, so moving the callback in both is sound.
    if (closing)
        JurvanSDLibraryContent::closeTradeWithItemId(article->itemId, std::move(answered));
    else
        JurvanSDLibraryContent::openTradeWithItemId(article->itemId, std::move(answered));
}

void ForumArticlePageActions::tradeAnswered(bool closing, const QJsonValue &reply, bool failed)
{
    // Removed before the outcome is looked at, so the reader can try again after a failure as
    // well.
    m_pending.remove(Pending::Trade);
    const auto article = m_page.article();
    // Null stands for three cases alike: the request failed, the page has no post now, or the
    // reply does not hold the changed post. In each the page keeps what it shows.
    const auto changed = failed || !article ? nullptr : ForumArticleRules::tradeChangedPost(reply, *article);
    if (!changed) {
        toast(closing ? CloseFailedText : OpenFailedText);
        return;
    }
    toast(closing ? ClosedTradeText : OpenedTradeText);
    // The post from the reply, not the old one edited in place, goes to the page, the archive and
    // the notification, so all three are given the same trade state.
    m_page.reloadArticle(changed);
    FeedArchive::writeArticle(changed, changed->articleId);
    pf::NotificationCenter::defaultCenter().post(ForumArticleDetailViewController::DidChangeTradeStateNotification,
                                                 QVariant::fromValue<pf::CodingPtr>(changed));
}

// Block, report, delete.

void ForumArticlePageActions::blockAuthor()
{
    if (const auto article = m_page.article())
        blockUserWithPUserId(ForumArticleRules::creatorId(*article));
}

// Takes any user id, not just the author's. The three texts are handed to
// PostDetailActions::blockUser, so no toast is shown from here; this method keeps the pending mark
// and leaves the page on success.
void ForumArticlePageActions::blockUserWithPUserId(const QString &userId)
{
    if (isPending(Pending::Block))
        return;
    m_pending.insert(Pending::Block);
    QPointer<ForumArticlePageActions> self(this);
    PostDetailActions::blockUser(userId, pageView(), {BlockingText, BlockedText, BlockFailedText}, [self](bool blocked) {
        if (!self)
            return;
        self->m_pending.remove(Pending::Block);
        if (!blocked)
            return;
        // Posted before the dismissal, since the notification names the page and the page should
        // still be there for whoever receives it. A failed block returns above and leaves the page
        // open.
        self->postFromPage(ForumArticleDetailViewController::DidBlockUserNotification);
        self->m_page.dismiss();
    });
}

void ForumArticlePageActions::informArticle()
{
    const auto article = m_page.article();
    if (!article || isPending(Pending::Report))
        return;
    m_pending.insert(Pending::Report);
    // Stays up until the answer, which removes it and shows the result for one second.
    busyToast(ReportingText);
    QPointer<ForumArticlePageActions> self(this);
    ArticleReport::report(article->articleId, article->itemId, this, [self](bool accepted) {
        self->m_pending.remove(Pending::Report);
        JVSDUtilitiesToast::removeToastFromParentView();
        self->toast(accepted ? ArticleReport::ReportedText : ReportFailedText, 1);
    });
}

void ForumArticlePageActions::deleteArticle()
{
    // Tested before the question so that no alert appears while a deletion is already running.
    if (!m_page.article() || isPending(Pending::Delete))
        return;
    auto *alert = new pf::AlertView(QString(), DeleteQuestion, nullptr, QStringLiteral("取消"), {QStringLiteral("确认")});
    QPointer<ForumArticlePageActions> self(this);
    // Just the first other button, 确认, leads on to the deletion; the cancel button ends here
    // without a trace. The alert outlives no guarantee about the page, hence the test of self.
    alert->setDismissHandler([self, alert](int index) {
        if (self && index == alert->firstOtherButtonIndex())
            self->deleteArticleConfirmed();
    });
    alert->show();
}

void ForumArticlePageActions::deleteArticleConfirmed()
{
    const auto article = m_page.article();
    // Tested again because time passes while the alert is open: the post may have gone, or another
    // confirmed alert may have started the deletion.
    if (!article || isPending(Pending::Delete))
        return;
    m_pending.insert(Pending::Delete);
    busyToast(DeletingPostText);
    QPointer<ForumArticlePageActions> self(this);
    JurvanSDLibrarySettings::removeArticleWithId(
        article->itemId, ReplyVerdict::judging([self](const ReplyVerdict &verdict) {
            if (!self)
                return;
            self->m_pending.remove(Pending::Delete);
            // The busy toast goes before the outcome is shown; in the other order the removal
            // could take the outcome with it.
            JVSDUtilitiesToast::removeToastFromParentView();
            if (!verdict.accepted()) {
                // Two kinds of failure: a verdict with an error gets the fixed text, while a reply
                // that was understood but refused gets the text refusalText draws from the
                // verdict.
                self->toast(verdict.error() ? ForumArticleRules::DeleteFailedText : ForumArticleRules::refusalText(verdict));
                return;
            }
            self->toast(DeletedText);
            self->postFromPage(ForumArticleDetailViewController::DidDeleteArticleNotification);
            // The page gets its own guard because the delayed call uses nothing else: it may be
            // closed by the reader within the 200 milliseconds, and then there is nothing to
            // dismiss. The delay lets the success toast be seen first.
            QPointer<ForumArticleDetailViewController> page(&self->m_page);
            pf::MainQueue::postAfter(std::chrono::milliseconds(kLeaveAfterDeleteMilliseconds), [page] {
                if (page)
                    page->dismiss();
            });
        }));
}

void ForumArticlePageActions::shareArticle()
{
    SharePanelByName::show(SharePanelByName::ShareActionView, pageView(), &m_page, {{QStringLiteral("title"), ShareTitle}});
}

// Floors.

void ForumArticlePageActions::showFloorMenu(const std::shared_ptr<JurvanAudioComment> &floor)
{
    if (!floor)
        return;
    const auto reader = JurvanSDLibraryAccount::getCurrentUser();
    const auto action = ForumArticleRules::floorAction(reader.get(), *floor);
    const QString destructive = action == ForumArticleRules::FloorAction::Delete ? QStringLiteral("删除")
                                                                                  : QStringLiteral("举报");
    // At most one floor sheet exists at a time. The QPointer is null if the earlier sheet is
    // already gone, and deleting null does nothing.
    delete m_floorMenu;
    // A voice floor has no text to copy, so its sheet has just the destructive and cancel buttons.
    m_floorMenu = new pf::ActionSheet(QString(), nullptr, QStringLiteral("取消"), destructive,
                                      floor->isAudio ? QStringList() : QStringList{CopyTitle});
    QPointer<ForumArticlePageActions> self(this);
    pf::ActionSheet *sheet = m_floorMenu;
    // The action is captured along with the floor, so the button does what its title said even if
    // the current user changes while the sheet is open.
    m_floorMenu->setDismissHandler([self, sheet, floor, action](int index) {
        if (!self)
            return;
        // Indexes are compared with the sheet's own, not with fixed numbers. The copy branch tests
        // isAudio again because a voice floor's sheet was given no other button to match.
        if (index == sheet->destructiveButtonIndex()) {
            if (action == ForumArticleRules::FloorAction::Delete)
                self->deleteComment(floor);
            else
                self->informComment(floor);
        } else if (!floor->isAudio && index == sheet->firstOtherButtonIndex()) {
            self->copyComment(floor);
        }
    });
    m_floorMenu->showInView(pageView());
}

pf::ActionSheet *ForumArticlePageActions::floorMenu() const
{
    return m_floorMenu;
}

void ForumArticlePageActions::deleteComment(const std::shared_ptr<JurvanAudioComment> &floor)
{
    // Guarded per floor and not by one Pending value, so different floors can be deleted at the
    // same time while a second tap on one of them is ignored.
    if (!floor || m_deletingFloors.contains(floor->commentId))
        return;
    busyToast(DeletingFloorText);
    // A floor the page no longer lists is reported as failed without sending a request.
    if (m_page.floors().rowOf(floor) < 0) {
        toast(ForumArticleRules::DeleteFailedText);
        return;
    }
    // Marked after the check above, so that its early return leaves no id behind to block later
    // attempts.
    m_deletingFloors.insert(floor->commentId);
    QPointer<ForumArticlePageActions> self(this);
    JurvanSDLibrarySettings::removeCommentWithId(
        floor->commentId, ReplyVerdict::judging([self, floor](const ReplyVerdict &verdict) {
            if (!self)
                return;
            // Unmarked for success and failure alike, which lets a refused deletion be tried
            // again.
            self->m_deletingFloors.remove(floor->commentId);
            JVSDUtilitiesToast::removeToastFromParentView();
            if (!verdict.accepted()) {
                self->toast(verdict.error() ? ForumArticleRules::DeleteFailedText : ForumArticleRules::refusalText(verdict));
                return;
            }
            self->floorDeleted(floor);
        }));
}

// The floor is looked for again now: pages may have come or gone while the request ran.
void ForumArticlePageActions::floorDeleted(const std::shared_ptr<JurvanAudioComment> &floor)
{
    m_page.removeComment(floor);
    if (const auto article = m_page.article()) {
        // The count is lowered locally, without asking the server, and kept from going negative: a
        // shown count of 5 becomes 4, and 0 stays 0 instead of becoming -1.
        article->commentsCount = std::max<qint64>(0, ForumArticleRules::shownCount(article->commentsCount) - 1);
        m_page.refreshArticleCounts();
    }
    // The same notification name serves for a removed floor, so its observers must not take it to
    // mean that a comment was added.
    postFromPage(ForumArticleDetailViewController::DidCommentArticleNotification);
    toast(DeletedText);
}

void ForumArticlePageActions::informComment(const std::shared_ptr<JurvanAudioComment> &floor)
{
    if (!floor)
        return;
    // Hands over the sending step as a function, so PostDetailActions::report decides when it
    // runs. The lambda copies the comment id and so does not depend on the floor staying alive.
    PostDetailActions::report([commentId = floor->commentId](JurvanSDLibraryBase::ResultBlock result) {
        JurvanSDLibrarySession::informCommentId(commentId, std::move(result));
    }, pageView());
}

void ForumArticlePageActions::copyComment(const std::shared_ptr<JurvanAudioComment> &floor)
{
    if (!floor)
        return;
    pf::Pasteboard::general().setString(floor->commentText);
    toast(CopiedText);
}

// Homes and pictures.

void ForumArticlePageActions::openUserHome(const QString &userId)
{
    const auto reader = JurvanSDLibraryAccount::getCurrentUser();
    // The rules may decline the id, given who is reading; the tap then has no effect.
    if (!ForumArticleRules::opensUserHome(userId, reader.get()))
        return;
    auto home = UserHomeOpener::otherUserHome(userId);
    auto *navigation = m_page.navigationController();
    if (!home || !navigation)
        return;
    // Ownership passes on here. On the return above, home still owns the screen and destroys it.
    navigation->pushViewController(home.release(), true);
}

void ForumArticlePageActions::showImageAtIndex(qsizetype index)
{
    auto *navigation = m_page.navigationController();
    if (!m_page.article() || !navigation)
        return;
    auto *album = new ArticleAlbumViewController(m_page.article());
    // Chosen before the push, so the album comes up on the wanted picture and not on its first.
    album->setCurrentPageIndex(int(index), false);
    navigation->pushViewController(album, true);
}

// For pictures known by id, as in the post's body: the id is turned into its position in the
// post's imageIds, which is how the album counts pages.
void ForumArticlePageActions::showImageView(const QString &imageId)
{
    if (const auto article = m_page.article())
        showImageAtIndex(ForumArticleRules::imageIndex(article->imageIds, imageId));
}

void ForumArticlePageActions::showFloorImage(const std::shared_ptr<JurvanAudioComment> &floor, qsizetype index)
{
    auto *navigation = m_page.navigationController();
    // The images pointer is tested before its size is read. A floor with 3 pictures accepts
    // indexes 0 to 2.
    if (!floor || !navigation || index < 0 || !floor->images || index >= floor->images->size())
        return;
    // The screen is made by name and its class is not included here, so it is filled through its
    // "comment" property and a call by method name. Renaming either there would not fail the
    // build.
    auto album = ScreenByName::make(QStringLiteral("CommentAlbumViewController"));
    if (!album)
        return;
    ScreenByName::set(album.get(), "comment", QVariant::fromValue<pf::CodingPtr>(floor));
    // invokeMethod matches the argument types with the method's signature, hence the cast of the
    // qsizetype index to int.
    QMetaObject::invokeMethod(album.get(), "setCurrentPageIndex", Q_ARG(int, int(index)), Q_ARG(bool, false));
    navigation->pushViewController(album.release(), true);
}

// The post menu: a mask over the page below the bar, a clear strip over the bar (a tap on
// either hides the menu), and the menu under the bar.

void ForumArticlePageActions::navigationRightButtonTapped()
{
    if (popUpDidShow())
        hidePopUpView();
    else
        showPopUpView();
}

// Asks the view tree, not a flag. The three views stay in it until the fade-out ends, so the menu
// still counts as shown during those 0.3 seconds and showPopUpView does nothing.
bool ForumArticlePageActions::popUpDidShow() const
{
    pf::View *view = pageView();
    return view && view->viewWithTag(kMaskTag) && view->viewWithTag(kMenuTag) && view->viewWithTag(kTopStripTag);
}

void ForumArticlePageActions::showPopUpView()
{
    pf::View *view = pageView();
    if (!view || popUpDidShow())
        return;
    const qreal bar = ForumArticleDetailViewController::kNavigationBarHeight;
    const QRectF bounds = view->bounds();
    // Mask and strip meet at the bar's height and together cover the whole view, so a tap anywhere
    // outside the menu hides it.
    auto *mask = new pf::View(QRectF(0, bar, bounds.width(), bounds.height() - bar), view);
    mask->setBackgroundColor(Qt::black);
    mask->setTag(kMaskTag);
    auto *strip = new pf::View(QRectF(0, 0, bounds.width(), bar), view);
    strip->setBackgroundColor(Qt::transparent);
    strip->setTag(kTopStripTag);
    for (pf::View *hides : {mask, strip}) {
        hides->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
        // The recognizer is a child of the view it serves and is deleted with it.
        auto *tap = new pf::TapGestureRecognizer(hides);
        tap->addAction([this](pf::GestureRecognizer *) { hidePopUpView(); });
        hides->addGestureRecognizer(tap);
    }
    pf::View *menu = makeMenu(QRectF(0, kMenuTop, bounds.width(), ForumArticlePopUpView::kHeight));
    menu->setTag(kMenuTag);
    // Added after the mask, so that it lies above it and its buttons get their own taps.
    view->addSubview(menu);
    // Both start at 0 to give the fade something to run from. The strip is transparent throughout
    // and needs no animation.
    mask->setAlpha(0);
    menu->setAlpha(0);
    pf::ViewAnimation::animate(kMenuFadeSeconds, [mask, menu] {
        mask->setAlpha(0.5);
        menu->setAlpha(1);
    });
}

void ForumArticlePageActions::hidePopUpView()
{
    pf::View *view = pageView();
    if (!view)
        return;
    // Guarded pointers, because the views can go before the fade ends, for instance when a second
    // hide finishes or the page closes. Deleting a null one below does nothing.
    QPointer<pf::View> mask = view->viewWithTag(kMaskTag);
    QPointer<pf::View> menu = view->viewWithTag(kMenuTag);
    QPointer<pf::View> strip = view->viewWithTag(kTopStripTag);
    pf::ViewAnimation::animate(
        kMenuFadeSeconds,
        [mask, menu] {
            if (mask)
                mask->setAlpha(0);
            if (menu)
                menu->setAlpha(0);
        },
        [mask, menu, strip](bool) {
            // Deleted and not just made invisible: popUpDidShow looks for the tags, and a leftover
            // mask or strip would go on taking taps.
            for (const QPointer<pf::View> &gone : {mask, menu, strip})
                delete gone.data();
        });
}

// Made afresh on every opening from the page's state: the reader's role, the filter, the order,
// the like and the trade.
ForumArticlePopUpView *ForumArticlePageActions::makeMenu(const QRectF &frame)
{
    const auto reader = JurvanSDLibraryAccount::getCurrentUser();
    std::optional<ForumArticlePopUpRules::Viewer> viewer;
    // An id that isUserId turns down is passed as empty, which menuFor does not accept as an
    // author; the role still counts.
    if (reader)
        viewer = ForumArticlePopUpRules::Viewer{reader->role, ForumArticleRules::isUserId(reader->userId) ? reader->userId : QString()};
    const auto article = m_page.article();
    const auto items = ForumArticlePopUpRules::menuFor(viewer, article ? ForumArticleRules::creatorId(*article) : QString(),
                                                       m_page.isTransactionArticle());
    auto *menu = new ForumArticlePopUpView(items.showDelete, items.showTransaction);
    menu->setFrame(frame);
    menu->setAutoresizingMask(pf::View::FlexibleWidth);
    menu->setDelegate(this);
    // A tap flips the button and reports the result, so each must start from the page's state.
    // With only-author already on, the button starts selected and the first tap reports false.
    menu->onlyAuthorButton()->setSelected(m_page.onlyAuthorComment());
    menu->sortButton()->setSelected(m_page.descendSortComment());
    menu->likeButton()->setSelected(article && article->userOpinion == 1);
    menu->transactionButton()->setSelected(article && article->closed);
    return menu;
}

// Null while no menu is in the view; during the fade-out it still returns the menu.
ForumArticlePopUpView *ForumArticlePageActions::popUpView() const
{
    pf::View *view = pageView();
    return view ? qobject_cast<ForumArticlePopUpView *>(view->viewWithTag(kMenuTag)) : nullptr;
}

// The flag is the button's state after the tap, so it goes to the page as the new setting without
// being inverted.
void ForumArticlePageActions::forumArticlePopUpViewDidTapAuthorButton(ForumArticlePopUpView *, bool selected)
{
    hidePopUpView();
    m_page.setOnlyAuthorComment(selected);
}

void ForumArticlePageActions::forumArticlePopUpViewDidTapSortButton(ForumArticlePopUpView *, bool selected)
{
    hidePopUpView();
    m_page.setDescendSortComment(selected);
}

// The button's state is ignored: likeArticle passes the post to the toggle, which settles the
// direction.
void ForumArticlePageActions::forumArticlePopUpViewDidTapLikeButton(ForumArticlePopUpView *, bool)
{
    hidePopUpView();
    likeArticle();
}

void ForumArticlePageActions::forumArticlePopUpViewDidTapBlockButton(ForumArticlePopUpView *)
{
    hidePopUpView();
    blockAuthor();
}

void ForumArticlePageActions::forumArticlePopUpViewDidTapInformButton(ForumArticlePopUpView *)
{
    hidePopUpView();
    informArticle();
}

void ForumArticlePageActions::forumArticlePopUpViewDidTapDeleteButton(ForumArticlePopUpView *)
{
    hidePopUpView();
    deleteArticle();
}

// The flag is ignored here too; the post's own closed value decides between closing and reopening.
void ForumArticlePageActions::forumArticlePopUpViewDidTapTransactionButton(ForumArticlePopUpView *, bool)
{
    hidePopUpView();
    changeTransactionSate();
}
