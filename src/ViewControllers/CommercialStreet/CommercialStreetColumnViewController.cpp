/*
 * Hosts a row of page controllers in a horizontally paging scroll view, with a toolbar in the
 * navigation bar to switch between them, and runs the steps behind the button that opens a group
 * buy. m_viewControllers, m_titles and the toolbar items share one index, and m_currentIndex names
 * the page at rest. A drag or a toolbar tap starts appearance transitions on the pages involved,
 * and scrollDidComeToRest() ends them and moves the index. The button leads through login, shop
 * creation or shop choice to the product editor; notifications bring control back here to
 * rearrange the navigation stack.
 */
#include "ViewControllers/CommercialStreet/CommercialStreetColumnViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/NavigationController.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesPhoneBinding.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameNotifications.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/ScrollView.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/CommercialStreet/CommercialStreetPaging.h"
#include "ViewControllers/CommercialStreet/CommercialStreetToolbar.h"
#include "ViewControllers/CommercialStreet/CommercialStreetToolbarItemView.h"
#include "ViewControllers/CommercialStreet/EssenceColumnViewController.h"
#include "ViewControllers/CommercialStreet/GroupProductColumnViewController.h"
#include "ViewControllers/CommercialStreet/OpenGroupRoad.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenRules.h"
#include "ViewControllers/Shop/CreatedShopListViewController.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcStreet, "portal.street")

namespace {

// The tab builder asks for the tab by its plain initialiser; the tab makes its two pages.
std::unique_ptr<CommercialStreetColumnViewController> makeCommercialStreet(const ScreenRequest &request)
{
    // A request for another initialiser is declined with null.
    if (request.initializer != ScreenRequest::Initializer::Plain)
        return nullptr;
    return CommercialStreetColumnViewController::defaultViewController();
}

JV_REGISTER_SCREEN_MADE_BY(CommercialStreetColumnViewController, makeCommercialStreet)

const QRectF kOpenGroupFrame(235, 6, 75, 31);
constexpr qreal kToolbarTop = 20;

} // namespace

CommercialStreetColumnViewController::CommercialStreetColumnViewController(QObject *parent)
    : JurvanNavigationBarBaseViewController(QString(), parent)
{
    setHidesBottomBarWhenPushed(true);
}

CommercialStreetColumnViewController::CommercialStreetColumnViewController(
    const QList<pf::ViewController *> &viewControllers, QObject *parent)
    : CommercialStreetColumnViewController(parent)
{
    for (pf::ViewController *page : viewControllers) {
        // Null pages are skipped together with their titles, so both lists keep matching indexes.
        if (!page)
            continue;
        // The pages are made without a parent; from here on this screen owns them as their QObject
        // parent.
        page->setParent(this);
        m_viewControllers.append(page);
        m_titles.append(page->title());
    }
}

CommercialStreetColumnViewController::~CommercialStreetColumnViewController()
{
    // The scroll view can still report scrolling while the base classes tear the views down, and
    // by then this part of the object is gone.
    if (m_scrollView)
        m_scrollView->setDelegate(nullptr);
}

std::unique_ptr<CommercialStreetColumnViewController> CommercialStreetColumnViewController::defaultViewController()
{
    return std::make_unique<CommercialStreetColumnViewController>(
        QList<pf::ViewController *>{new EssenceColumnViewController, new GroupProductColumnViewController});
}

QString CommercialStreetColumnViewController::tabTitle() const
{
    const auto clip = tabClip();
    // The clip's text wins; a missing clip or an empty text falls back to the default title.
    return clip && !clip->htext.isEmpty() ? clip->htext : DefaultTabTitle;
}

pf::Image CommercialStreetColumnViewController::tabImage() const
{
    return UIImageThemes::imageWithCurrentThemeNamed(TabImageName);
}

pf::Image CommercialStreetColumnViewController::highlightedTabImage() const
{
    return UIImageThemes::imageWithCurrentThemeNamed(HighlightedTabImageName);
}

void CommercialStreetColumnViewController::loadView()
{
    JurvanNavigationBarBaseViewController::loadView();
    m_openGroupButton = new pf::Button(kOpenGroupFrame);
    m_openGroupButton->setTitle(OpenGroupTitle);
    m_openGroupButton->setTitleColor(skinColor(SkinPalette::i));
    m_openGroupButton->addTarget(this, pf::Control::TouchUpInside,
                                 [this](pf::Control *) { navigationRightButtonTapped(); });
    navigationBar()->setRightButton(m_openGroupButton);

    m_scrollView = new pf::ScrollView(view()->bounds());
    m_scrollView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_scrollView->setBackgroundColor(view()->backgroundColor());
    m_scrollView->setScrollsToTop(false);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setPagingEnabled(true);
    m_scrollView->setDelegate(this);
    // The pager fills the whole view, so it goes beneath the navigation bar to leave the bar and
    // its toolbar visible and tappable.
    view()->insertSubviewBelow(m_scrollView, navigationBar());

    m_toolbar = new CommercialStreetToolbar;
    m_toolbar->setDelegate(this);
    navigationBar()->addSubview(m_toolbar);
}

void CommercialStreetColumnViewController::viewDidLoad()
{
    JurvanNavigationBarBaseViewController::viewDidLoad();
    // Pushed (from a tile), the swipe from the screen's edge leaves it before the pager pages.
    if (auto *swipeBack = panGestureRecognizerForPopViewController())
        m_scrollView->panGestureRecognizer()->requireGestureRecognizerToFail(swipeBack);
    // Needs the toolbar, pager and bar built in loadView(), and fills them from the page lists.
    reloadView();
}

void CommercialStreetColumnViewController::reloadView()
{
    reloadToolbar();
    reloadScrollView();
    reloadNavigationBar();
}

void CommercialStreetColumnViewController::reloadToolbar()
{
    QList<CommercialStreetToolbarItemView *> items;
    for (const QString &title : std::as_const(m_titles)) {
        // Blank titles get an item too, so that an item's index is also the index of its page.
        auto *item = new CommercialStreetToolbarItemView;
        item->setTitle(title.isNull() ? QString(QLatin1String("")) : title);
        items.append(item);
    }
    m_toolbar->setItemViews(items);
    const QSizeF size = m_toolbar->sizeThatFits(QSizeF());
    const qreal barWidth = navigationBar()->bounds().width();
    // Centred in the bar: a toolbar 120 wide in a bar of 320 starts at x = 100.
    m_toolbar->setFrame(QRectF((barWidth - size.width()) / 2, kToolbarTop, size.width(), size.height()));
}

void CommercialStreetColumnViewController::reloadScrollView()
{
    const QSizeF page = m_scrollView->bounds().size();
    for (qsizetype i = 0; i < m_viewControllers.size(); ++i) {
        pf::ViewController *controller = m_viewControllers.at(i);
        // Pages lie side by side, each as large as the pager: at a width of 320 the second page
        // starts at x = 320, and two pages make a content width of 640.
        controller->view()->setFrame(QRectF(QPointF(qreal(i) * page.width(), 0), page));
        // This method runs again after the screen appears and disappears, so pages already in
        // place aren't added a second time. Pages taken off by detachPagesOutOfView() are put back
        // by the superview check below.
        if (controller->parentViewController() != this)
            addChildViewController(controller);
        if (controller->view()->superview() != m_scrollView)
            m_scrollView->addSubview(controller->view());
        // The pager's swipe would fight a page's own swipe-back.
        QPointer<pf::ViewController> guard(controller);
        // Posted to run after the current pass; the guarded pointer covers a page destroyed in the
        // meantime.
        pf::MainQueue::post(this, [guard] {
            if (guard)
                JVBaseViewController::setPopGestureEnabledOf(guard, false);
        });
    }
    m_scrollView->setContentSize(QSizeF(qreal(m_viewControllers.size()) * page.width(), page.height()));
}

void CommercialStreetColumnViewController::reloadNavigationBar()
{
    // As a tab the screen leaves the pop gesture as it is; otherwise the gesture follows the back
    // button.
    if (showAsTabbedView())
        return;
    if (leftNaviButtonType() == JVNavigationBar::Back)
        enablePopGestureRecognizer();
    else
        disablePopGestureRecognizer();
}

// The "开团" road.

pf::ViewController *CommercialStreetColumnViewController::viewControllerForPresenting()
{
    // Depending on the navigation style, the login is presented from the root stack; without a
    // root stack this screen presents it.
    if (FeedScreenRules::presentsLoginFromRoot(WelmAppInfoManager::defaultManager().naviStyle())) {
        if (pf::NavigationController *root = JurvanAppDelegateServices::current()->rootNavigationController())
            return root;
    }
    return this;
}

pf::NavigationController *CommercialStreetColumnViewController::roadStack()
{
    // In a tab the road runs on the application's root stack when there is one, otherwise on the
    // screen's own. The result can be null when the screen is in no stack.
    if (showAsTabbedView()) {
        if (pf::NavigationController *root = JurvanAppDelegateServices::current()->rootNavigationController())
            return root;
    }
    return navigationController();
}

void CommercialStreetColumnViewController::navigationRightButtonTapped()
{
    // The order of the checks matters: the login comes first because the current user and shop
    // read further down mean something only after it.
    if (!OpenGroupRoad::passesLoginGate(WelmAppInfoManager::defaultManager().loginType(),
                                        JurvanAppStatus::sharedInstance().isVipNow(),
                                        JVSDUtilities::isAnonymouseUser())) {
        JVSDUtilitiesAlerts::alertLoginWithPresentingViewController(viewControllerForPresenting());
        return;
    }
    pf::NavigationController *stack = roadStack();
    if (!stack)
        return;
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    // Someone without a shop is led to create one; the others choose from their list, which
    // reports back through controllerDidSelectShop().
    if (!user || !user->shop) {
        openShopCreation(stack);
        return;
    }
    auto shops = std::make_unique<CreatedShopListViewController>();
    shops->setHidesBottomBarWhenPushed(true);
    shops->setDelegate(this);
    // The unique_ptr gives up the screen here; the navigation stack holds it from now on.
    stack->pushViewController(shops.release(), true);
}

void CommercialStreetColumnViewController::openShopCreation(pf::NavigationController *stack)
{
    // Builds a closure that shows its alert only when it is called. Title and message are copied
    // into it, because it can run after this method has returned.
    const auto steps = [](const QString &title, const QString &message) {
        return [title, message] { BlockAlert::show(title, message, {StepsButton, {}}, {}); };
    };
    QPointer<CommercialStreetColumnViewController> self(this);
    JVSDUtilitiesPhoneBinding::alertPhoneBindingIfNeededWithNavigationControllerShopEditViewControllerConfigureBlock(
        stack, steps(TwoStepsTitle, TwoStepsMessage), steps(ThreeStepsTitle, ThreeStepsMessage),
        [self](pf::ViewController *editor) {
            // The editor may be configured after this screen has gone, hence the guarded pointer.
            if (self)
                self->configureShopEditor(editor);
        });
}

void CommercialStreetColumnViewController::configureShopEditor(pf::ViewController *editor)
{
    editor->setTitle(ShopEditorTitle);
    // These values are set by property name, so this code needs no header of the editor's class;
    // the names must match its properties.
    ScreenByName::set(editor, "flowType", ShopCreationFlow);
    ScreenByName::set(editor, "leftNaviButtonType", JVNavigationBar::Back);
    editor->setHidesBottomBarWhenPushed(true);
    auto &center = pf::NotificationCenter::defaultCenter();
    // The earlier registration is dropped first, so opening the editor twice doesn't leave two
    // observers and push the shop list twice.
    center.removeObserver(this, JurvanFormViewControllerDidCreateFormNotification);
    center.addObserver(this, JurvanFormViewControllerDidCreateFormNotification,
                       [this](const pf::Notification &n) { didCreatedNewForm(n); });
}

void CommercialStreetColumnViewController::didCreatedNewForm(const pf::Notification &notification)
{
    // One registration serves one created shop: it ends with the first notification.
    pf::NotificationCenter::defaultCenter().removeObserver(this, JurvanFormViewControllerDidCreateFormNotification);
    const auto shop = std::dynamic_pointer_cast<JurvanShop>(notification.object().value<pf::CodingPtr>());
    auto *publisher = qobject_cast<pf::ViewController *>(
        notification.userInfo().value(QStringLiteral("viewController")).value<QObject *>());
    pf::NavigationController *publishing = publisher ? publisher->navigationController() : nullptr;
    pf::NavigationController *own = navigationController();
    // When the editor was published from this screen's own stack, the stack returns to this
    // screen; another stack returns to its root. Neither pop is animated, so that the push below
    // is the one movement seen.
    if (publishing && publishing == own)
        own->popToViewController(this, false);
    else if (publishing)
        publishing->popToRootViewController(false);

    if (!own)
        return;
    auto shops = std::make_unique<CreatedShopListViewController>();
    shops->setCreatedShop(shop);
    shops->setTitle(MyShopsTitle);
    shops->setHidesBottomBarWhenPushed(true);
    own->pushViewController(shops.release(), true);
}

void CommercialStreetColumnViewController::controllerDidSelectShop(CreatedShopListViewController *controller,
                                                                   const std::shared_ptr<JurvanShop> &shop)
{
    if (!shop)
        return;
    // A shop that the rules don't admit gets a toast on the shop list, and the user can pick
    // another there.
    if (!OpenGroupRoad::opensEditorForShop(*shop)) {
        JVSDUtilitiesToast::showToastInView(controller ? controller->view() : view(), ShopInReviewToast, 2,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    std::unique_ptr<pf::ViewController> editor = ScreenByName::make(GroupEditorClassName);
    // Checked before the observer is added, so an editor that can't be made leaves no registration
    // behind.
    if (!editor)
        return;
    auto &center = pf::NotificationCenter::defaultCenter();
    center.removeObserver(this, ProductEditControllerDidConfirmProductNotification);
    center.addObserver(this, ProductEditControllerDidConfirmProductNotification,
                       [this](const pf::Notification &n) { didAddProduct(n); });
    ScreenByName::set(editor.get(), "shop", QVariant::fromValue(pf::CodingPtr(shop)));
    // The editor takes the button's current title, or the default one when the button doesn't
    // exist.
    editor->setTitle(m_openGroupButton ? m_openGroupButton->title(pf::Control::Normal) : OpenGroupTitle);
    editor->setHidesBottomBarWhenPushed(true);
    if (pf::NavigationController *own = navigationController())
        own->pushViewController(editor.release(), true);
}

void CommercialStreetColumnViewController::didAddProduct(const pf::Notification &notification)
{
    pf::NotificationCenter::defaultCenter().removeObserver(this, ProductEditControllerDidConfirmProductNotification);
    // The page is refreshed whatever follows, even when the notification carries no usable
    // product.
    refreshCurrentPage();
    const auto product = std::dynamic_pointer_cast<JurvanProduct>(
        notification.userInfo().value(QStringLiteral("product")).value<pf::CodingPtr>());
    std::unique_ptr<pf::ViewController> columnScreen;
    // The column application is offered only for a product that isn't cliped yet. In the other
    // cases columnScreen stays null, which tells showColumnApplication() just to go back.
    if (product && !product->cliped) {
        columnScreen = ScreenByName::make(ColumnApplicationClassName);
        if (columnScreen)
            ScreenByName::set(columnScreen.get(), "product", QVariant::fromValue(pf::CodingPtr(product)));
    }
    // Ownership passes with the raw pointer: showColumnApplication() puts the screen into a stack
    // or deletes it.
    showColumnApplication(columnScreen.release());
}

void CommercialStreetColumnViewController::refreshCurrentPage()
{
    // After the pages have been cleaned up the list is empty, and the index no longer points at a
    // page.
    if (m_currentIndex < 0 || m_currentIndex >= m_viewControllers.size())
        return;
    QPointer<pf::ViewController> page = m_viewControllers.at(m_currentIndex);
    pf::MainQueue::post(this, [page] {
        // Called by name, because the pages are held as plain view controllers; posted, so that it
        // runs after the current handler, with the guard for a page gone by then.
        if (page)
            ScreenByName::invoke(page, "pullTableViewToRefresh");
    });
}

// One animated change of whichever stack holds the editor; the column screen, when there is one,
// becomes the stack's new top.
void CommercialStreetColumnViewController::showColumnApplication(pf::ViewController *columnScreen)
{
    pf::NavigationController *own = navigationController();
    pf::NavigationController *root = JurvanAppDelegateServices::current()->rootNavigationController();
    // The screen's own stack is tried before the root stack, and the first one holding the editor
    // is changed. With a column screen the list of controllers is replaced in a single step;
    // without one the stack pops back.
    if (own && OpenGroupRoad::holdsEditor(own->viewControllers())) {
        if (columnScreen)
            own->setViewControllers(OpenGroupRoad::tabStackAfterSave(own->viewControllers(), this, columnScreen), true);
        else
            own->popToViewController(this, true);
        return;
    }
    if (root && OpenGroupRoad::holdsEditor(root->viewControllers())) {
        if (columnScreen)
            root->setViewControllers(OpenGroupRoad::rootStackAfterSave(root->viewControllers(), columnScreen), true);
        else
            root->popToRootViewController(true);
        return;
    }
    // Neither stack holds the editor, so nobody has taken the screen over. Deleting null does
    // nothing.
    delete columnScreen;
}

// Appearance of the tab: only the page in view takes part.

void CommercialStreetColumnViewController::detachPagesOutOfView()
{
    for (qsizetype i = 0; i < m_viewControllers.size(); ++i) {
        // Asking for view() could load it, so a page not loaded yet is left alone.
        if (i != m_currentIndex && m_viewControllers.at(i)->isViewLoaded())
            m_viewControllers.at(i)->view()->removeFromSuperview();
    }
}

void CommercialStreetColumnViewController::viewWillAppear(bool animated)
{
    JurvanNavigationBarBaseViewController::viewWillAppear(animated);
    // Pages out of view leave the pager before the transition, so that it involves the current one
    // alone; viewDidAppear() puts them back.
    detachPagesOutOfView();
}

void CommercialStreetColumnViewController::viewDidAppear(bool animated)
{
    JurvanNavigationBarBaseViewController::viewDidAppear(animated);
    reloadScrollView();
}

void CommercialStreetColumnViewController::viewWillDisappear(bool animated)
{
    JurvanNavigationBarBaseViewController::viewWillDisappear(animated);
    // The same on the way out: detached now, put back in viewDidDisappear() so that the pager is
    // complete for its next showing.
    detachPagesOutOfView();
}

void CommercialStreetColumnViewController::viewDidDisappear(bool animated)
{
    JurvanNavigationBarBaseViewController::viewDidDisappear(animated);
    reloadScrollView();
}

// Paging.

void CommercialStreetColumnViewController::beginAppearance(pf::ViewController *page, bool appearing)
{
    // The second argument is false because the page moves with the scroll view, not with an
    // animation of its own.
    page->beginAppearanceTransition(appearing, false);
}

void CommercialStreetColumnViewController::endAppearance(pf::ViewController *page)
{
    page->endAppearanceTransition();
}

qint64 CommercialStreetColumnViewController::pageIndexOfOffset() const
{
    return CommercialStreetPaging::pageIndexOfOffset(m_scrollView->contentOffset().x(), m_scrollView->bounds().width());
}

void CommercialStreetColumnViewController::toolbarDidClickItemViewAtIndex(CommercialStreetToolbar *, quint64 index)
{
    // A tap on the current item does nothing, so no transition is started that a scroll to the
    // same place would never finish.
    if (qint64(index) == m_currentIndex || !CommercialStreetPaging::isInRange(qint64(index), m_viewControllers.size()))
        return;
    // Both transitions begin before the scroll and end in scrollDidComeToRest(), once the
    // animation is over. Index 1 at a width of 320 scrolls to x = 320.
    beginAppearance(m_viewControllers.at(qsizetype(index)), true);
    beginAppearance(m_viewControllers.at(m_currentIndex), false);
    m_scrollView->setContentOffset(QPointF(qreal(index) * m_scrollView->bounds().width(), 0), true);
}

void CommercialStreetColumnViewController::scrollViewWillBeginDragging(pf::ScrollView *scrollView)
{
    // The direction of the finger tells which neighbour may come into view, so its appearance can
    // begin before it is seen. At an edge there may be no candidate, and then nothing begins.
    const qreal velocity = scrollView->panGestureRecognizer()->velocityInView(scrollView).x();
    if (const auto candidate =
            CommercialStreetPaging::candidateOfDrag(m_currentIndex, velocity, qint32(m_viewControllers.size())))
        beginAppearance(m_viewControllers.at(*candidate), true);
}

void CommercialStreetColumnViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    // The toolbar follows the finger only; a scroll started by a toolbar tap doesn't change the
    // selection from here.
    if (!scrollView->isDragging())
        return;
    const qint64 index = pageIndexOfOffset();
    if (index >= 0 && quint64(index) != m_toolbar->selectedIndex())
        m_toolbar->setSelectedIndex(quint64(index));
}

void CommercialStreetColumnViewController::scrollViewDidEndDragging(pf::ScrollView *, bool)
{
    const qint64 index = pageIndexOfOffset();
    // The current page starts to disappear when the finger lifts with another page already under
    // the offset.
    if (CommercialStreetPaging::isInRange(index, m_viewControllers.size()) && index != m_currentIndex)
        beginAppearance(m_viewControllers.at(m_currentIndex), false);
}

void CommercialStreetColumnViewController::scrollViewDidEndDecelerating(pf::ScrollView *)
{
    scrollDidComeToRest();
}

void CommercialStreetColumnViewController::scrollViewDidEndScrollingAnimation(pf::ScrollView *)
{
    scrollDidComeToRest();
}

void CommercialStreetColumnViewController::scrollDidComeToRest()
{
    const qint64 index = pageIndexOfOffset();
    // Coming to rest on the same page, or outside the range, leaves the index as it was.
    if (!CommercialStreetPaging::isInRange(index, m_viewControllers.size()) || index == m_currentIndex)
        return;
    endAppearance(m_viewControllers.at(qsizetype(index)));
    endAppearance(m_viewControllers.at(m_currentIndex));
    // Moved last, because the line above still needs the index of the page being left.
    m_currentIndex = qint32(index);
}

// Leaving.

void CommercialStreetColumnViewController::prepareForPopover()
{
    // The order matters: the pager stops reporting first, so that no scroll callback reads the
    // page list while it is being emptied, and the pages prepare themselves before they are taken
    // out.
    JurvanNavigationBarBaseViewController::prepareForPopover();
    if (m_scrollView)
        m_scrollView->setDelegate(nullptr);
    for (pf::ViewController *page : std::as_const(m_viewControllers)) {
        if (auto *screen = qobject_cast<JurvanNavigationBarBaseViewController *>(page))
            screen->prepareForPopover();
    }
    cleanupViewControllers();
}

void CommercialStreetColumnViewController::cleanupViewControllers()
{
    for (pf::ViewController *page : std::as_const(m_viewControllers)) {
        page->removeFromParentViewController();
        // A page whose view was never loaded has nothing to take off, and asking for the view
        // could load it.
        if (page->isViewLoaded())
            page->view()->removeFromSuperview();
    }
    // Removed pages are released by the platform.
    m_viewControllers.clear();
    // Emptied together with the pages, so that a later reloadToolbar() doesn't offer items without
    // pages.
    m_titles.clear();
}
