/*
 * Shows one column's shops, filtered by the selected tag. loadView settles the column and then the
 * tag, and only then does viewDidLoad start the first refresh, because requestPage sends both.
 * Replies pass through the rules, which decide the rows and whether more can come, and the table
 * is redrawn from them on a later turn. Creating a shop is a second path: the button passes a
 * gate, the editor is configured, and a single notification brings the new shop back and closes
 * the editor.
 */
#include "ViewControllers/Shop/ShopListViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/NavigationController.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesPhoneBinding.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameNotifications.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardBar.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardPosting.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnScreenRegistration.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnTagBar.h"
#include "ViewControllers/Shop/ShopListTableHeader.h"

namespace {

JV_REGISTER_COLUMN_SCREEN(ShopListViewController)

} // namespace

// Deleted shops are filtered out after the reply, so a page of 20 with 3 deleted ones adds 17
// rows. Paging goes by the cursor and not by the row count.
ShopListViewController::ShopListViewController(QObject *parent)
    : ShopListBaseViewController(ShopListRules::Listing::WithoutDeleted, parent)
{
}

// A null column is stored too, but the title then stays as it was.
void ShopListViewController::setClip(const std::shared_ptr<JurvanClip> &clip)
{
    m_clip = clip;
    if (clip)
        setTitle(clip->name);
}

pf::CodingPtr ShopListViewController::clipRecord() const
{
    return m_clip;
}

void ShopListViewController::setClipRecord(const pf::CodingPtr &record)
{
    // A record of another class casts to null and so clears the column.
    setClip(std::dynamic_pointer_cast<JurvanClip>(record));
}

bool ShopListViewController::offersCreateButton() const
{
    return m_clip && m_clip->contrib;
}

// Building.

void ShopListViewController::loadView()
{
    // A tab shows the column it was made for.
    if (!m_clip && tabClip())
        setClip(tabClip());
    // The column is set before this call because offersCreateButton reads it; the segments come
    // after it because they are placed by the navigation bar and resize the table.
    ShopListBaseViewController::loadView();
    addSubcolumnView();
}

void ShopListViewController::addSubcolumnView()
{
    m_segmentedView = new JurvanSegmentedView(
        QRectF(0, navigationBar()->frame().bottom(), view()->bounds().width(), ColumnTagBar::kHeight), view());
    m_segmentedView->setDelegate(this);
    ColumnTagBar::reload(m_segmentedView, m_clip.get());
    // The reload above decides whether the segments are hidden, and the list's frame has to follow
    // that. The tag is read last, from the segment selected after the reload.
    setSubcolumnViewHidden(m_segmentedView->isHidden());
    m_selectedTagId = ColumnTagBar::tagIdAt(m_clip.get(), m_segmentedView->selectedIndexPath());
}

void ShopListViewController::setSubcolumnViewHidden(bool hidden)
{
    m_segmentedView->setHidden(hidden);
    const QRectF frame = ColumnTagBar::listFrame(view()->bounds(), navigationBar()->frame().height(), !hidden);
    if (tableView()->frame() != frame)
        tableView()->setFrame(frame);
}

void ShopListViewController::viewDidLoad()
{
    ShopListBaseViewController::viewDidLoad();
    pullTableViewToRefresh();
}

void ShopListViewController::reloadTableView()
{
    tableView()->reloadData();
    // The prompt depends on the rows left after filtering, so a first page of nothing but deleted
    // shops shows it as well.
    header()->reload(mutableRules().isEmpty());
}

// Pages.

void ShopListViewController::fetchData()
{
    // An empty offset asks for the first page.
    requestPage(QString(), true);
}

void ShopListViewController::fetchMoreData()
{
    requestPage(mutableRules().paging().next(), false);
}

void ShopListViewController::requestPage(const QString &offset, bool first)
{
    const QString clipId = m_clip ? m_clip->clipId : QString();
    QPointer<ShopListViewController> self(this);
    // Taken when the request is sent, so that nextPageArrived can tell whether the paging has
    // started anew since.
    const int generation = pagedTableList().pagingGeneration();
    setActiveOperation(JurvanSDLibraryShops::getShopListWithClipId(
        clipId, m_selectedTagId, offset, ShopListRules::kPageSize,
        ReplyReading::handing(&ReplyReading::unrefusedPage<JurvanShop>,
                              [self, first, generation](const std::optional<ShopListRules::Page> &page) {
                                  // The reply can arrive after the screen is gone.
                                  if (!self)
                                      return;
                                  if (first)
                                      self->firstPageArrived(page);
                                  else
                                      self->nextPageArrived(generation, page);
                              })));
}

void ShopListViewController::firstPageArrived(const std::optional<ShopListRules::Page> &page)
{
    JVSDUtilitiesToast::removeToastFromParentView();
    // Runs before the page is checked, so that a failed refresh also stops the spinner. The old
    // rows then stay in the table under the failure toast.
    resetTableRefreshSubview();
    if (!mutableRules().firstPageAnswered(page)) {
        showToast(FailedText);
        return;
    }
    // Skipped when the first page leaves no shop to show or there is no column whose id could be
    // passed.
    if (!mutableRules().isEmpty() && m_clip)
        JurvanNotificationCenter::defaultCenter().setClipToLatest(m_clip->clipId);
    // Must follow firstPageAnswered, since only then does the paging reflect the new cursor.
    pagedTableList().followNoMore(mutableRules().paging().isNoMore());
    pf::MainQueue::post(this, [this] { reloadTableView(); });
}

// A page asked for before the tag changed belongs to the old tag: it is dropped.
void ShopListViewController::nextPageArrived(int generation, const std::optional<ShopListRules::Page> &page)
{
    // Returns before finishFetchingMore, so a dropped page does not end the fetching state of a
    // newer request.
    if (!pagedTableList().isPagingGenerationCurrent(generation))
        return;
    finishFetchingMore();
    if (!mutableRules().nextPageAnswered(page)) {
        showToast(FailedText);
        return;
    }
    pagedTableList().followNoMore(mutableRules().paging().isNoMore());
    pf::MainQueue::post(this, [this] { reloadTableView(); });
}

// Tags.

void ShopListViewController::segmentedViewDidSelectItemAtIndexPath(JurvanSegmentedView *,
                                                                   const pf::IndexPath &indexPath)
{
    // Stored before either branch, because the request reads the tag from here.
    m_selectedTagId = ColumnTagBar::tagIdAt(m_clip.get(), indexPath);
    // During a refresh the header is already loading, so the new tag's page is requested directly,
    // and its answer ends that refresh. Otherwise a pull starts one.
    if (isRefreshing())
        fetchData();
    else
        pullTableViewToRefresh();
}

QString ShopListViewController::clipIdForSearchingWithSearchBar(ColumnSearchBar *)
{
    return m_clip ? m_clip->clipId : QString();
}

// Creating a shop.

void ShopListViewController::contribButtonTapped()
{
    // Login is settled here, before the phone binding: only OpenEditor goes on to the call below,
    // which checks the phone and hands over the editor to be configured.
    switch (ColumnBoardPosting::gateFor(m_clip.get())) {
    case ColumnBoardPosting::Gate::Ignore:
        return;
    case ColumnBoardPosting::Gate::AskLogin:
        JVSDUtilitiesAlerts::alertLoginWithPresentingViewController(ColumnBoardPosting::loginPresenter(this));
        return;
    case ColumnBoardPosting::Gate::OpenEditor:
        break;
    }
    QPointer<ShopListViewController> self(this);
    JVSDUtilitiesPhoneBinding::alertPhoneBindingIfNeededWithNavigationControllerShopEditViewControllerConfigureBlock(
        navigationController(), [self](pf::ViewController *editor) {
            if (self)
                self->configureEditor(editor);
        });
}

void ShopListViewController::configureEditor(pf::ViewController *editor)
{
    // The editor is known here only as a plain view controller, so its properties are set by name,
    // and these names must match the ones it declares.
    ScreenByName::set(editor, "postClip", QVariant::fromValue(pf::CodingPtr(m_clip)));
    ScreenByName::set(editor, "tagId", m_selectedTagId);
    ScreenByName::set(editor, "flowType", CreationFlow);
    editor->setTitle(EditorTitle);
    editor->setHidesBottomBarWhenPushed(true);
    auto &center = pf::NotificationCenter::defaultCenter();
    // Removed before it is added, so that opening the editor twice leaves one observer. With two,
    // a created shop would be inserted twice.
    center.removeObserver(this, JurvanFormViewControllerDidCreateFormNotification);
    center.addObserver(this, JurvanFormViewControllerDidCreateFormNotification,
                       [this](const pf::Notification &n) { didCreatedNewForm(n); });
}

void ShopListViewController::didCreatedNewForm(const pf::Notification &notification)
{
    // One notification is enough: the observer goes at once, and the next editor adds it again.
    pf::NotificationCenter::defaultCenter().removeObserver(this, JurvanFormViewControllerDidCreateFormNotification);
    const auto shop = std::dynamic_pointer_cast<JurvanShop>(notification.object().value<pf::CodingPtr>());
    // Status 1 puts the shop on top, 11 only shows the review toast. Another status, or an object
    // that is no shop, changes nothing in the list, but the editor is closed all the same.
    if (shop && shop->status == ShopListRules::kPublishedStatus) {
        mutableRules().insertAtTop(shop);
        reloadTableView();
    } else if (shop && ShopListRules::isInReview(*shop)) {
        showToast(InReviewText);
    }
    auto *publisher = qobject_cast<pf::ViewController *>(
        notification.userInfo().value(QStringLiteral("viewController")).value<QObject *>());
    pf::NavigationController *publishing = publisher ? publisher->navigationController() : nullptr;
    // An editor on this screen's own stack, or one that cannot be determined, is closed by popping
    // back to this screen. One with a navigation controller of its own is popped to that
    // controller's root.
    if (!publishing || publishing == navigationController()) {
        if (navigationController())
            navigationController()->popToViewController(this, true);
    } else {
        publishing->popToRootViewController(true);
    }
}

void ShopListViewController::navigationLeftButtonTapped()
{
    ShopListBaseViewController::navigationLeftButtonTapped();
    FramePresenter::leave(this);
}

bool ShopListViewController::shouldAlertCreateForm()
{
    // Only the presence of a value counts, so even a stored 0 or false would turn the prompt off.
    return !pf::UserDefaults::standardUserDefaults().objectForKey(AlertCreateFormKey).isValid();
}

void ShopListViewController::setNotAlertCreateForm()
{
    auto &defaults = pf::UserDefaults::standardUserDefaults();
    defaults.setObject(1, AlertCreateFormKey);
    defaults.synchronize();
}
