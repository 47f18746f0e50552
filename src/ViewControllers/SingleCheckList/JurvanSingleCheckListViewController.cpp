/*
 * Runs a screen with a navigation bar, a search bar and a table, and switches it between a normal
 * and a searching arrangement. Focus in the search field starts the searching arrangement and the
 * search view's left button ends it; both go through setSearchBarViewState to applyArrangement,
 * which sets frames, buttons and table header together. The screen does no searching itself: the
 * text goes to the delegate, which is also the table's delegate. Methods that may run before the
 * views exist test for them first.
 */
#include "ViewControllers/SingleCheckList/JurvanSingleCheckListViewController.h"

#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Config/StartupNotifications.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICommon/Search/JurvanSearchBar.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/SingleCheckList/SearchBarView.h"
#include "ViewControllers/SingleCheckList/SingleCheckListArrangement.h"

JV_REGISTER_VIEW_CONTROLLER(JurvanSingleCheckListViewController)

namespace {

const QColor kGreyThemeBarColor(239, 239, 244);
const QColor kTableColor(250, 250, 250);
constexpr qreal kHeaderTextInset = 10;

} // namespace

JurvanSingleCheckListViewController::JurvanSingleCheckListViewController(const QString &nibName, QObject *parent)
    : JVBaseViewController(nibName, parent)
{
    // Set in the constructor because loadNavigationLeftButton reads the type while the view is
    // being loaded.
    setLeftNaviButtonType(JVNavigationBar::Back);
    setHidesBottomBarWhenPushed(true);
    // Passed as a function because the table does not exist yet; the lambda looks it up when the
    // keyboard helper asks.
    m_keyboard.setInsetView([this] { return m_tableView.data(); });
}

JurvanSingleCheckListViewController::~JurvanSingleCheckListViewController()
{
    // The table may live longer than this screen, so it is unhooked from its data source and
    // delegate first.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    // A header the table does not show is the screen's.
    if (m_tableHeaderView && !m_tableHeaderView->parent())
        delete m_tableHeaderView.data();
}

QColor JurvanSingleCheckListViewController::barColor()
{
    // A prefix test, so a theme called "grey2" gets the grey bar as well as "grey" itself.
    if (WelmAppInfoManager::defaultManager().theme().startsWith(QStringLiteral("grey")))
        return kGreyThemeBarColor;
    return JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::g);
}

// Building the screen ---------------------------------------------------------------------------

void JurvanSingleCheckListViewController::loadView()
{
    JVBaseViewController::loadView();
    view()->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l));
    // The order matters: the search bar starts at the navigation bar's bottom edge and the table
    // at the search bar's, so each step needs the view made before it.
    loadNavigationBar();
    loadSearchBarView();
    loadTableView();
}

void JurvanSingleCheckListViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    // A title set before the view was loaded found no bar to go to, so it is copied to the bar
    // here.
    loadNavigationTitle();
}

void JurvanSingleCheckListViewController::loadNavigationBar()
{
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, view()->bounds().width(), FrameMetrics::kNavigationBarHeight));
    m_navigationBar->setBackgroundColor(barColor());
    view()->addSubview(m_navigationBar);
    loadNavigationLeftButton();
}

void JurvanSingleCheckListViewController::loadNavigationTitle()
{
    m_navigationBar->setTitle(title());
}

void JurvanSingleCheckListViewController::loadNavigationLeftButton()
{
    // Some types may give no button, and then the bar is left without one.
    if (pf::Button *left = JVNavigationBar::navigationLeftButtonWithType(leftNaviButtonType())) {
        left->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
        m_navigationBar->setLeftButton(left);
    }
}

void JurvanSingleCheckListViewController::loadSearchBarView()
{
    const QRectF frame(0, m_navigationBar->frame().bottom(), view()->bounds().width(),
                       SingleCheckListArrangement::kSearchBarViewHeight);
    m_searchBarView = new SearchBarView(frame);
    m_searchBarView->setBackgroundColor(barColor());
    m_searchBarView->setPlaceholder(QStringLiteral("搜索"));
    // From here on, typing in the field and taps on the two side buttons arrive at the searchBar
    // and searchBarView methods below.
    m_searchBarView->setDelegate(this);
    view()->addSubview(m_searchBarView);
}

void JurvanSingleCheckListViewController::loadTableView()
{
    const qreal top = m_searchBarView->frame().bottom();
    // The table takes what is left of the height: with a view 667 high and a search bar ending at
    // 108 it gets 559.
    m_tableView = new pf::TableView(QRectF(0, top, view()->bounds().width(), view()->bounds().height() - top),
                                    pf::TableView::Style::Plain);
    m_tableView->setBackgroundColor(kTableColor);
    m_tableView->setDataSource(m_tableDataSource.get());
    m_tableView->setDelegate(m_tableDelegate.get());
    m_tableView->setSeparatorColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k));
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    // Inserted at the bottom of the stack, so the two bars stay in front wherever the table's
    // frame meets them.
    view()->insertSubview(m_tableView, 0);
}

void JurvanSingleCheckListViewController::setTitle(const QString &title)
{
    JVBaseViewController::setTitle(title);
    // Before loading there is no bar; the base class keeps the title and viewDidLoad brings it
    // over.
    if (m_navigationBar)
        m_navigationBar->setTitle(title);
}

pf::View *JurvanSingleCheckListViewController::tableHeaderView()
{
    // Built when first needed and then kept, since the arrangements put it on the table and take
    // it off again. While it is off the table it has no parent, and the destructor has to delete
    // it.
    if (!m_tableHeaderView) {
        // The table's width is preferred, with the view's as a fallback when there is no table.
        const qreal width = m_tableView ? m_tableView->bounds().width() : view()->bounds().width();
        m_tableHeaderView = new pf::View(QRectF(0, 0, width, kHeaderHeight));
        m_tableHeaderView->setBackgroundColor(barColor());
        // Inset on the left and right: in a header 320 wide the label runs from 10 to 310.
        auto *label = new pf::Label(m_tableHeaderView->bounds().adjusted(kHeaderTextInset, 0, -kHeaderTextInset, 0),
                                    m_tableHeaderView);
        label->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
        label->setBackgroundColor(m_tableHeaderView->backgroundColor());
        label->setText(SearchResultsTitle);
        label->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b));
        label->setTextAlignment(pf::TextAlignment::Left);
        label->setFont(pf::Font::boldSystem(15));
    }
    return m_tableHeaderView;
}

// Appearance and keyboard ----------------------------------------------------------------------

void JurvanSingleCheckListViewController::viewWillAppear(bool animated)
{
    JVBaseViewController::viewWillAppear(animated);
    // Paired with the stop() in viewWillDisappear, so the keyboard is followed just while the
    // screen is showing.
    m_keyboard.start();
}

void JurvanSingleCheckListViewController::viewWillDisappear(bool animated)
{
    JVBaseViewController::viewWillDisappear(animated);
    m_keyboard.stop();
}

void JurvanSingleCheckListViewController::appDelegateDidFinishStartup(const pf::Notification &)
{
    // The registration is dropped on the first notification, so the toast is taken away once and
    // later notifications of this name are not handled here.
    pf::NotificationCenter::defaultCenter().removeObserver(this, JurvanAppDelegateDidFinishStartupNotification);
    JVSDUtilitiesToast::removeToastFromParentView();
}

// Arrangements ---------------------------------------------------------------------------------

void JurvanSingleCheckListViewController::applyArrangement(int state)
{
    // Without the views there is nothing to arrange, so a call before loading has no effect.
    if (!m_searchBarView || !m_tableView)
        return;
    // The frames are worked out from the view's present size and the navigation bar's bottom edge,
    // so a call after a resize gives fitting frames.
    const std::optional<SingleCheckListArrangement::Screen> arrangement = SingleCheckListArrangement::screen(
        state, view()->bounds().width(), view()->bounds().height(), m_navigationBar->frame().bottom());
    // A state without an arrangement leaves the screen exactly as it was.
    if (!arrangement)
        return;
    m_searchBarView->setShowsLeftButton(arrangement->showsButtons);
    m_searchBarView->setShowsRightButton(arrangement->showsButtons);
    // Frames are set just when they differ, which spares a layout pass when the state is applied
    // again.
    if (m_searchBarView->frame() != arrangement->searchBarView)
        m_searchBarView->setFrame(arrangement->searchBarView);
    if (m_tableView->frame() != arrangement->table)
        m_tableView->setFrame(arrangement->table);
    // Passing null takes the header off, so the results title does not stay above the table in an
    // arrangement without it.
    m_tableView->setTableHeaderView(arrangement->showsHeader ? tableHeaderView() : nullptr);
}

void JurvanSingleCheckListViewController::setSearchBarViewToNormal()
{
    applyArrangement(SingleCheckListArrangement::Normal);
}

void JurvanSingleCheckListViewController::setSearchBarViewToSearching()
{
    applyArrangement(SingleCheckListArrangement::Searching);
}

void JurvanSingleCheckListViewController::setSearchBarViewState(int state, bool animated)
{
    // The zero sizes do not matter, because the resulting frames are thrown away. The call just
    // asks whether the state exists, so an unknown one does not start an empty animation.
    if (!SingleCheckListArrangement::screen(state, 0, 0, 0))
        return;
    // The same closure runs inside the animation or directly, so both ways end in the same
    // arrangement.
    const auto change = [this, state] { applyArrangement(state); };
    if (animated)
        pf::ViewAnimation::animate(kStateSeconds, change);
    else
        change();
}

// Searching ------------------------------------------------------------------------------------

void JurvanSingleCheckListViewController::reloadTableViewWithText(const QString &text)
{
    // The delegate is looked up at the time of the search; without one the text is dropped and the
    // table stays as it is.
    if (JurvanSingleCheckListViewControllerDelegate *delegate = m_tableDelegate.get())
        delegate->singleCheckListViewControllerDidSearchWithText(this, text);
}

void JurvanSingleCheckListViewController::navigationLeftButtonTapped()
{
    // A request still running is cancelled before the screen is popped, while this object is
    // certain to exist.
    if (auto operation = activeOperation())
        operation->cancel();
    if (pf::NavigationController *navigation = navigationController())
        navigation->popViewController(true);
}

std::optional<bool> JurvanSingleCheckListViewController::searchBarShouldBeginEditing(JurvanSearchBar *)
{
    return true;
}

void JurvanSingleCheckListViewController::searchBarTextDidBeginEditing(JurvanSearchBar *)
{
    // Gaining focus just rearranges the screen; no search starts until the search key, the right
    // button or an emptied field asks for one.
    setSearchBarViewState(SingleCheckListArrangement::Searching, true);
}

void JurvanSingleCheckListViewController::searchBarTextDidChange(JurvanSearchBar *, const QString &searchText)
{
    // The bar has already cut a long text to the search limit; typing alone searches only when
    // the field became empty (the whole list again).
    if (searchText.isEmpty())
        reloadTableViewWithText(QStringLiteral(""));
}

std::optional<bool> JurvanSingleCheckListViewController::searchBarShouldChangeText(JurvanSearchBar *searchBar,
                                                                                   const pf::TextChange &change)
{
    // The keyboard's search key.
    if (change.replacement == QStringLiteral("\n")) {
        // The text is read before the change is applied, so it does not contain the newline.
        // Returning false then keeps the newline out of the field.
        reloadTableViewWithText(searchBar->text());
        return false;
    }
    // No verdict for other changes: neither accepted nor refused here.
    return std::nullopt;
}

void JurvanSingleCheckListViewController::searchBarViewLeftButtonTapped(SearchBarView *searchBarView)
{
    // Leaving the search takes three steps besides the new search: the arrangement goes back to
    // normal, the field gives up focus and its text is cleared.
    setSearchBarViewState(SingleCheckListArrangement::Normal, true);
    searchBarView->resignFirstResponder();
    searchBarView->searchBar()->setText(QString());
    // The delegate is told directly that the search text is gone. It gets a null string here and
    // an empty one when the user clears the field; isEmpty() is true for both, isNull() just for
    // this one.
    if (JurvanSingleCheckListViewControllerDelegate *delegate = m_tableDelegate.get())
        delegate->singleCheckListViewControllerDidSearchWithText(this, QString());
}

void JurvanSingleCheckListViewController::searchBarViewRightButtonTapped(SearchBarView *searchBarView)
{
    // Searches for the text as it stands, even when empty, and keeps the searching arrangement and
    // the focus as they are.
    reloadTableViewWithText(searchBarView->searchBar()->text());
}
