/*
 * Runs the message-centre screen: segments choose a message type, a paged table shows its
 * messages, and a tap opens what a message is about or offers a reply. NewMessagesList holds the
 * rows and fetches the pages, reporting back through startedFirstPage and pageAnswered, which
 * drive the toasts, the refresh and footer parts and the reload. Taps are sorted by
 * NewMessagesRules and end in a push, a fetch through MessageSubjectFetches that pushes later, or
 * the MessageReplyFlow. Callbacks that may come after the screen is gone hold it by QPointer.
 */
#include "ViewControllers/PersonalDetail/JurvanNewMessagesViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanNewMessage.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Routing/JurvanArticleUIViewController.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Segmented/JurvanSegmentedItem.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Article/CommentList/CommentListViewController.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/PersonalDetail/JurvanNewMessagesTableViewCell.h"
#include "ViewControllers/PersonalDetail/MessageReplyFlow.h"
#include "ViewControllers/PersonalDetail/MessageSubjectFetches.h"
#include "ViewControllers/PersonalDetail/NewMessagesList.h"
#include "ViewControllers/PersonalDetail/NewMessagesRowCells.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"

JV_REGISTER_VIEW_CONTROLLER(JurvanNewMessagesViewController)

namespace {

constexpr qreal kNavigationBarHeight = 64;
constexpr qreal kSectionGap = 1;
// Screens made through ScreenByName by these strings, so a renamed class has to be renamed here as
// well.
const QString kPostScreen = QStringLiteral("PostDetailViewController");
const QString kMessageDetailScreen = QStringLiteral("MessageDetailViewController");
const QString kCouponUsersScreen = QStringLiteral("CouponNumberPickedUserListViewController");
const QString kPlacedOrderScreen = QStringLiteral("PlacedOrderDetailViewController");
const QString kReceivedOrderScreen = QStringLiteral("ReceivedOrderDetailViewController");
// The two message types for which fetchOrder opens a page: 4 leads to the received order screen
// and 5 to the placed order screen.
constexpr int kSoldOrderType = 4;
constexpr int kPlacedOrderType = 5;

} // namespace

// The list has to be there before m_paged, which takes the list's paging state and calls back into
// it. The last lambda tells whether a row is the last one: with 20 messages, row 19.
JurvanNewMessagesViewController::JurvanNewMessagesViewController(QObject *parent)
    : JVBaseViewController(QString(), parent), m_list(new NewMessagesList(this)),
      m_fetches(new MessageSubjectFetches(this)),
      m_paged({{}, [this] { askForMore(); }, {},
               [this](const pf::IndexPath &indexPath) { return indexPath.row() == m_list->count() - 1; }},
              m_list->paging())
{
    // Both handlers are in place before the first fetch, which viewDidLoad starts.
    m_list->setStartHandler([this](bool busyToast) { startedFirstPage(busyToast); });
    m_list->setPageHandler([this](const NewMessagesList::Page &page) { pageAnswered(page); });
}

// Reply uploads already started finish on their own; only their toasts go with the screen.
JurvanNewMessagesViewController::~JurvanNewMessagesViewController()
{
    // The observer blocks capture this screen and must not be called once it is gone.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    // The table is made in loadView, so a screen whose view was never loaded has none. Clearing
    // both pointers keeps a table that lives longer from calling back here.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

QString JurvanNewMessagesViewController::selectedType() const
{
    // Before the segments are built the first type counts as selected. An index outside the list,
    // such as -1, falls back to the first type too.
    const int index = m_segmentedView ? m_segmentedView->selectedIndexPath().row() : 0;
    return NewMessagesRules::SegmentTypes.value(index, NewMessagesRules::SegmentTypes.first());
}

// ---- Views ----

void JurvanNewMessagesViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().applicationFrame());
    root->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l));
    setView(root);
    // The order matters: the segments start at the bar's bottom edge, the table at the segments',
    // and the reply flow is handed the finished table.
    buildNavigationBar();
    buildSegments();
    buildTable();
    m_reply = new MessageReplyFlow(this, m_tableView, MessageReplyFlow::Style::MessageCentre, this);
}

void JurvanNewMessagesViewController::buildNavigationBar()
{
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, view()->bounds().width(), kNavigationBarHeight), view());
    // The factory may give no button; the bar then has nothing at its left.
    if (pf::Button *back = JVNavigationBar::navigationLeftButtonWithType(JVNavigationBar::Back)) {
        back->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
        m_navigationBar->setLeftButton(back);
    }
}

void JurvanNewMessagesViewController::buildSegments()
{
    const qreal top = m_navigationBar->frame().bottom();
    m_segmentedView = new JurvanSegmentedView(QRectF(0, top, view()->bounds().width(), kSegmentsHeight), view());
    m_segmentedView->setDelegate(this);
    // QMarginsF takes left, top, right and bottom, so this insets the two sides only.
    m_segmentedView->setContentInset(QMarginsF(kSegmentsInset, 0, kSegmentsInset, 0));
    QList<std::shared_ptr<JurvanSegmentedItem>> items;
    for (const QString &title : SegmentTitles) {
        auto item = std::make_shared<JurvanSegmentedItem>();
        item->title = title;
        // The title must be set by now, since the item's width is worked out from the item. Only
        // the first item gets the extra gap: the list is still empty then, as the append follows.
        item->width = JurvanSegmentedView::widthOfItem(item.get()) + (items.isEmpty() ? kFirstSegmentGap : 0);
        items.append(item);
    }
    m_segmentedView->setItems(items);
}

void JurvanNewMessagesViewController::buildTable()
{
    const QColor background = view()->backgroundColor();
    // Overlaps the segments by one point and reaches one point past the view's bottom: with
    // segments ending at 104 in a view 667 high, the table starts at 103, is 667 - 103 + 1 = 565
    // high and ends at 668.
    const qreal top = m_segmentedView->frame().bottom() - 1;
    m_tableView = new pf::TableView(QRectF(0, top, view()->bounds().width(), view()->bounds().height() - top + 1),
                                    pf::TableView::Style::Grouped);
    m_tableView->setSeparatorInset(QMarginsF(kSeparatorLeftInset, 0, 0, 0));
    m_tableView->setBackgroundColor(background);
    m_tableView->setSeparatorColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k));
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_tableView->setClipsToBounds(false);
    m_tableView->setSectionHeaderHeight(kSectionGap);
    m_tableView->setSectionFooterHeight(kSectionGap);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // The paging helper gets its table first; the empty label and the footer are asked for
    // afterwards.
    m_paged.attach(m_tableView, view());
    m_paged.loadEmptyListLabel();
    // Goes to the back, because the table does not clip its rows and overlaps the segments: the
    // bars have to cover what scrolls under them.
    view()->insertSubview(m_tableView, 0);
    m_paged.loadFooter(kFooterHeight);
}

void JurvanNewMessagesViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    m_navigationBar->setTitle(title());
    // The table's pan waits for the swipe back to fail, so a swipe that leaves the screen does not
    // scroll the rows as well.
    if (auto *swipeBack = panGestureRecognizerForPopViewController())
        m_tableView->panGestureRecognizer()->requireGestureRecognizerToFail(swipeBack);
    addObservers();
    // The refresh part started here is ended by pageAnswered when the Replace page comes in,
    // failed or not.
    m_paged.beginRefresh();
    m_list->fetchFirstPage(selectedType(), NewMessagesList::Fetch::Replace, true);
}

// Heard for the screen's whole life, from any sender; the reply flow hears its own uploads.
void JurvanNewMessagesViewController::addObservers()
{
    // Without this guard a second call would register the blocks twice, and each notification
    // would be handled twice.
    if (m_addedObservers)
        return;
    m_addedObservers = true;
    auto &center = pf::NotificationCenter::defaultCenter();
    // The type is read when the notification arrives, so a segment chosen later is respected.
    center.addObserver(this, ClipCountsDidChangeNotification,
                       [this](const pf::Notification &) { m_list->countsChanged(selectedType()); });
    center.addObserver(this, CommentListViewController::DidRemoveCommentNotification,
                       [this](const pf::Notification &notification) { removeComment(notification); });
}

void JurvanNewMessagesViewController::viewWillDisappear(bool animated)
{
    JVBaseViewController::viewWillDisappear(animated);
    // Drops the article and order fetches, which would otherwise push a page from a screen no
    // longer in front. The list's own requests go on; they are cancelled when the screen is left
    // for good.
    m_fetches->cancelAll();
}

void JurvanNewMessagesViewController::viewDidEndPopover()
{
    JVBaseViewController::viewDidEndPopover();
    m_list->cancel();
}

void JurvanNewMessagesViewController::navigationLeftButtonTapped()
{
    // Cancelled before the pop, so that no page is still being fetched while the screen goes away.
    m_list->cancel();
    if (auto *navigation = navigationController())
        navigation->popViewController(true);
}

// ---- The list ----

void JurvanNewMessagesViewController::startedFirstPage(bool busyToast)
{
    // The matching removal is in pageAnswered, which looks at the page's own busyToast flag.
    if (busyToast)
        showBusyToast();
}

// The list took the page's cursor (or kept its own after a failure) before it reports: the part
// follows its end. A merge of new messages is no refresh of the segment.
void JurvanNewMessagesViewController::pageAnswered(const NewMessagesList::Page &page)
{
    // Has to come before the failure toast below, which this call would otherwise take down.
    if (page.busyToast)
        JVSDUtilitiesToast::removeToastFromParentView();
    // Each fetch ends the part that showed it: More the footer, Replace the refresh part. The
    // remaining kind, a merge, has neither and only tells the empty list label that an answer
    // came.
    if (page.fetch == NewMessagesList::Fetch::More)
        m_paged.resetTableDragFooterView();
    else if (page.fetch == NewMessagesList::Fetch::Replace)
        m_paged.resetTableRefreshSubview();
    else
        m_paged.emptyListLabel()->listAnswered();
    // A failure changes no rows: the method returns before the reload, so what was shown stays.
    if (page.failed) {
        m_paged.setIsNoMore(page.ended);
        showToast(FailedToLoadText);
        return;
    }
    m_paged.followNoMore(page.ended);
    m_tableView->reloadData();
}

// The list asks for nothing while another of its requests runs or no page named a cursor yet.
void JurvanNewMessagesViewController::askForMore()
{
    m_list->fetchMore(selectedType());
    // When the list declined to fetch, no page will come to end the footer's loading state, so it
    // is ended here.
    if (!m_list->isFetchingMore())
        m_paged.resetTableDragFooterView();
}

// The old segment's rows stay until the new segment's first page replaces them.
void JurvanNewMessagesViewController::segmentedViewWillSelectItemAtIndexPath(JurvanSegmentedView *view,
                                                                            const pf::IndexPath &indexPath)
{
    // Tapping the segment that is already selected fetches nothing.
    if (indexPath.row() == view->selectedIndexPath().row())
        return;
    if (m_tableView->contentOffset() != QPointF(0, 0))
        m_tableView->setContentOffset(QPointF(0, 0), true);
    // The type comes from the new index path: the segment view still reports the old selection at
    // this point, so selectedType() would name the segment being left.
    m_list->switchTo(NewMessagesRules::SegmentTypes.value(indexPath.row(), NewMessagesRules::SegmentTypes.first()));
    m_paged.beginRefresh();
}

void JurvanNewMessagesViewController::removeComment(const pf::Notification &notification)
{
    // The removed comment is the notification's object and its post sits in the user info. An
    // object of another class casts to null, and the list is then asked with a null pointer.
    const auto comment = std::dynamic_pointer_cast<JurvanAudioComment>(notification.object().value<pf::CodingPtr>());
    const auto post = std::dynamic_pointer_cast<JurvanPost>(
        notification.userInfo().value(CommentListViewController::PostUserInfoKey).value<pf::CodingPtr>());
    // A negative answer means no row was removed, and the table is left alone.
    if (m_list->removeComment(comment.get(), post.get()) >= 0 && m_tableView)
        m_tableView->reloadData();
}

int JurvanNewMessagesViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    // The section is ignored: the table is treated as having one, and replyTo builds its index
    // path with section 0.
    return m_list->count();
}

pf::TableViewCell *JurvanNewMessagesViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                   const pf::IndexPath &indexPath)
{
    // This screen is passed along for the cell; it is the one that answers avatar taps, in
    // messagesCommentTableViewCellDidClickImageView.
    return NewMessagesRowCells::cell(tableView, m_list->at(indexPath.row()), this);
}

qreal JurvanNewMessagesViewController::tableViewHeightForRowAtIndexPath(pf::TableView *tableView,
                                                                        const pf::IndexPath &indexPath)
{
    // Uses the table's width and the message alone, so heights can be asked for before a cell
    // exists.
    return NewMessagesRowCells::height(m_list->at(indexPath.row()), tableView->bounds().width());
}

qreal JurvanNewMessagesViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kSectionGap;
}

qreal JurvanNewMessagesViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return kSectionGap;
}

void JurvanNewMessagesViewController::tableViewWillDisplayCell(pf::TableView *, pf::TableViewCell *cell,
                                                               const pf::IndexPath &indexPath)
{
    // The cast reaches the message cell's own setter, which colours the header and the body along
    // with the cell. Other cells get the plain one.
    if (auto *kindCell = qobject_cast<JurvanNewMessagesTableViewCell *>(cell))
        kindCell->setBackgroundColor(Qt::white);
    else
        cell->setBackgroundColor(Qt::white);
    // Lets the paging helper see which rows come up; it can tell the last one by the lambda given
    // in the constructor.
    m_paged.tableViewWillDisplayCell(indexPath);
}

void JurvanNewMessagesViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    m_paged.scrollViewDidScroll(scrollView);
}

void JurvanNewMessagesViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    m_paged.scrollViewDidEndDragging(scrollView);
}

// ---- Taps ----

void JurvanNewMessagesViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                       const pf::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    // The reply flow is asked first. When it takes the tap for itself, nothing is opened.
    if (m_reply->rowTapped())
        return;
    // The list may have no message for the row, and the tap then does nothing more.
    if (const auto message = m_list->at(indexPath.row()))
        openMessage(message);
}

void JurvanNewMessagesViewController::openMessage(const std::shared_ptr<JurvanNewMessage> &message)
{
    switch (NewMessagesRules::tapAction(*message)) {
    case NewMessagesRules::TapAction::OpenSubject:
        openSubject(message);
        break;
    case NewMessagesRules::TapAction::CommentSheet:
        // The target is set before the sheet appears, because startReply takes no message and
        // works on the one given here.
        m_reply->setTargetMessage(message);
        showCommentActions(message);
        break;
    case NewMessagesRules::TapAction::Product:
        pushProduct(*message);
        break;
    case NewMessagesRules::TapAction::Nothing:
        break;
    }
}

void JurvanNewMessagesViewController::openSubject(const std::shared_ptr<JurvanNewMessage> &message)
{
    // The cases below read the article and the order without a test, so subjectOf must answer
    // Article or Order only for a message that has one.
    switch (NewMessagesRules::subjectOf(*message)) {
    case NewMessagesRules::Subject::Post:
        pushPost(*message);
        break;
    case NewMessagesRules::Subject::Article:
        fetchArticle(message->article->articleId);
        break;
    case NewMessagesRules::Subject::Order:
        // A message without a type passes -1, which is neither order type: the order is fetched,
        // but no page opens.
        fetchOrder(message->order->orderId, message->type ? int(*message->type) : -1);
        break;
    case NewMessagesRules::Subject::Coupon:
        pushCouponUsers(*message);
        break;
    case NewMessagesRules::Subject::None:
        break;
    }
}

void JurvanNewMessagesViewController::showCommentActions(const std::shared_ptr<JurvanNewMessage> &message)
{
    auto *sheet = new pf::ActionSheet(QString(), nullptr, CancelTitle, QString(), CommentActionTitles);
    // Button indices are counted from the first action, wherever the sheet puts its cancel button.
    // If that first index is 1, index 2 gives 1 and shows the message detail.
    const int first = sheet->firstOtherButtonIndex();
    // The sheet may be dismissed after the screen is gone, hence the guarded pointer. The message
    // is held by the handler, so it stays alive even if the list drops it.
    QPointer<JurvanNewMessagesViewController> screen(this);
    sheet->setDismissHandler([screen, message, first](int index) {
        if (!screen)
            return;
        switch (index - first) {
        case 0:
            // The target stays set here, since the reply needs it; the two other actions clear it
            // once they have run.
            screen->replyTo(message);
            break;
        case 1:
            screen->pushMessageDetail(message);
            screen->m_reply->clearTarget();
            break;
        case 2:
            screen->openSource(message);
            screen->m_reply->clearTarget();
            break;
        default:
            break;
        }
    });
    // Shown in the window where there is one, so that the sheet is not confined to this screen's
    // view; otherwise the view itself has to do.
    sheet->showInView(view()->window() ? static_cast<pf::View *>(view()->window()) : view());
}

// The answered row is selected so that it stays in view above the bar.
void JurvanNewMessagesViewController::replyTo(const std::shared_ptr<JurvanNewMessage> &message)
{
    // Looks for the same message object. The list may have been replaced while the sheet was open;
    // the row is then -1, nothing is selected, and the reply still starts.
    const qsizetype row = m_list->items().indexOf(message);
    if (row >= 0)
        m_tableView->selectRowAtIndexPath(pf::IndexPath(0, int(row)), false, pf::TableView::ScrollPosition::None);
    m_reply->startReply();
}

void JurvanNewMessagesViewController::pushMessageDetail(const std::shared_ptr<JurvanNewMessage> &message)
{
    auto detail = ScreenByName::make(kMessageDetailScreen);
    if (!detail)
        return;
    // Handed over before the push, so the page has its message by the time it is shown.
    ScreenByName::set(detail.get(), "message", QVariant::fromValue(message));
    push(std::move(detail));
}

void JurvanNewMessagesViewController::openSource(const std::shared_ptr<JurvanNewMessage> &message)
{
    if (!message) {
        JVSDUtilitiesAlerts::alertErrorMessage(MessageReplyFlow::NoTargetText);
        return;
    }
    // A post comes first and opens from the message itself. Otherwise the article is fetched by
    // id, and a missing article passes an empty id and leaves it to the fetch to refuse.
    if (message->contrib)
        pushPost(*message);
    else
        fetchArticle(message->article ? message->article->articleId : QString());
}

void JurvanNewMessagesViewController::pushPost(const JurvanNewMessage &message)
{
    // The page is built from the post the message carries, so nothing has to be fetched. It may
    // come back null, and then nothing is pushed.
    auto page = ScreenByName::makeWithRecord(kPostScreen, ScreenRequest::Initializer::WithArticle, message.contrib);
    if (!page)
        return;
    page->setTitle(PostTitle);
    push(std::move(page));
}

void JurvanNewMessagesViewController::fetchArticle(const QString &articleId)
{
    // The answer comes later, when the screen may already be destroyed; the block then leaves
    // without touching anything.
    QPointer<JurvanNewMessagesViewController> screen(this);
    const auto started = m_fetches->fetchArticle(articleId, [screen](const std::shared_ptr<JurvanArticle> &article) {
        if (!screen)
            return;
        // The busy toast goes first, so that the failure toast put up next is not the one removed.
        JVSDUtilitiesToast::removeToastFromParentView();
        if (!article) {
            screen->showToast(FailedToLoadText);
            return;
        }
        screen->push(JurvanArticleUIViewController::controller(article));
    });
    // Only a fetch that really started shows the busy toast, since only its answer takes it down
    // again; a start refused for want of an id gives an alert. This counts on the answer arriving
    // after fetchArticle has returned, or the toast would go up after its removal.
    if (started == MessageSubjectFetches::Start::NoId)
        JVSDUtilitiesAlerts::alertErrorMessage(NoSubjectText);
    else if (started == MessageSubjectFetches::Start::Started)
        showBusyToast();
}

// A system notice about an order fetches it and opens nothing: only the two order types have a page.
void JurvanNewMessagesViewController::fetchOrder(const QString &orderId, int messageType)
{
    QPointer<JurvanNewMessagesViewController> screen(this);
    const auto started = m_fetches->fetchOrder(orderId, [screen, messageType](const std::shared_ptr<JurvanOrder> &order) {
        if (!screen)
            return;
        JVSDUtilitiesToast::removeToastFromParentView();
        if (!order) {
            screen->showToast(FailedToLoadText);
            return;
        }
        // Tested after the fetch, so a failed fetch shows its toast for other message types too.
        if (messageType != kSoldOrderType && messageType != kPlacedOrderType)
            return;
        ScreenRequest request;
        // With type 5 the placed order screen opens; what is left after the test above is type 4,
        // which opens the received one.
        request.className = messageType == kPlacedOrderType ? kPlacedOrderScreen : kReceivedOrderScreen;
        request.initializer = ScreenRequest::Initializer::WithOrderId;
        request.argument = order->orderId;
        auto detail = ScreenByName::make(request);
        if (!detail)
            return;
        // The screen is built with the order's id alone, and the fetched order is added as a
        // property before the push.
        ScreenByName::set(detail.get(), "order", QVariant::fromValue(order));
        screen->push(std::move(detail));
    });
    if (started == MessageSubjectFetches::Start::NoId)
        JVSDUtilitiesAlerts::alertErrorMessage(NoSubjectText);
    else if (started == MessageSubjectFetches::Start::Started)
        showBusyToast();
}

void JurvanNewMessagesViewController::pushCouponUsers(const JurvanNewMessage &message)
{
    // A null screen needs no test here, as push ignores it.
    push(ScreenByName::makeWithRecord(kCouponUsersScreen, ScreenRequest::Initializer::WithCoupon, message.coupon));
}

void JurvanNewMessagesViewController::pushProduct(const JurvanNewMessage &message)
{
    push(JurvanProduct::controllerWithProductId(message.itemId, message.productType, nullptr));
}

void JurvanNewMessagesViewController::messagesCommentTableViewCellDidClickImageView(JurvanNewMessagesTableViewCell *cell)
{
    // A cell may hold no message, either because none was set yet or because it was given a null
    // one.
    if (cell && cell->message())
        pushToOtherUserHomeWithMessage(*cell->message());
}

void JurvanNewMessagesViewController::pushToOtherUserHomeWithMessage(const JurvanNewMessage &message)
{
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    // The signed-in user's id goes in, or an empty one when nobody is signed in, so the rule can
    // tell the other person from oneself. An empty answer opens nothing.
    const QString userId = NewMessagesRules::otherUserIdOf(message, user ? user->userId : QString());
    if (userId.isEmpty())
        return;
    auto home = UserHomeOpener::otherUserHome(userId);
    if (!home)
        return;
    push(std::move(home));
}

void JurvanNewMessagesViewController::push(std::unique_ptr<QObject> screen)
{
    // The cast comes before the release: a null object or one that is no view controller stays
    // owned by the unique_ptr and is destroyed on return. After that test the static_cast is
    // valid, and ownership passes to the presenter.
    if (qobject_cast<pf::ViewController *>(screen.get()))
        FramePresenter::push(std::unique_ptr<pf::ViewController>(static_cast<pf::ViewController *>(screen.release())), this);
}

void JurvanNewMessagesViewController::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

void JurvanNewMessagesViewController::showBusyToast()
{
    // Taken down by the answers themselves, in pageAnswered and in the article and order blocks,
    // so each path that shows it needs one that removes it.
    JVSDUtilitiesToast::showToastInView(view(), FetchingText, JVSDUtilitiesToast::kGravityCenter);
}
