#include "ViewControllers/TabBarNavigation/MoreTabViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Feeds/JurvanSDLibraryColumns.h"
#include "Core/Model/Support/CodingList.h"
#include "Core/Config/BuildSettings.h"
#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanSPCategory.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "UICategories/NSStringSizeOfFonts.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesPhoneBinding.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/ColumnOpener.h"
#include "ViewControllers/BaseViewController/CommerceColumnScreens.h"
#include "ViewControllers/BaseViewController/FrameNotifications.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/ScreenHandOffs/PortalNotifications.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"
#include "ViewControllers/TabBarNavigation/MoreTabCell.h"

JV_REGISTER_VIEW_CONTROLLER(MoreTabViewController)

namespace {

constexpr qreal kRegionHeaderHeight = 39;
constexpr qreal kFooterHeight = 45;
constexpr qreal kSectionGapFooterHeight = 0.1;
// An empty header above the rows would leave a bare band under the bar.
constexpr qreal kFirstHeaderHeight = 0.1;
constexpr qreal kSeparatorInsetLeft = 40;
constexpr qreal kRegionTitleLeft = 15;
constexpr qreal kRegionTitleBottom = 31;
constexpr qreal kRegionTitleFontSize = 14;

const QString kDidCreateFormNotification = JurvanFormViewControllerDidCreateFormNotification;

enum ColumnType : qint32 {
    PlugIn = 1,
    Liked = 3,
    Post = 10,
    PhotoFeed = 11,
    UserHome = 14,
    PostWithClip = 15,
    Scanner = 16,
    ShopCreation = 17,
    ServiceCategories = 19,
    ShareApplication = 20,
};
enum FeedSource { HomeFeed = 0, ColumnFeed = 1, LikedArticles = 2 };

QVariant record(const std::shared_ptr<pf::Coding> &value)
{
    return QVariant::fromValue(pf::CodingPtr(value));
}

// The last column posted to, when the user may still post to it.
std::shared_ptr<JurvanClip> postableLastPostClip()
{
    auto last = JurvanSDLibraryAccount::lastPostClip();
    if (!last)
        return nullptr;
    for (const auto &column : JurvanAppStatus::sharedInstance().editableColumns()) {
        if (column && column->clipId == last->clipId)
            return last;
    }
    return nullptr;
}

} // namespace

MoreTabViewController::MoreTabViewController(QObject *parent) : JVSDTabbedViewController(parent) {}

MoreTabViewController::~MoreTabViewController()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

bool MoreTabViewController::isMultiRegion()
{
    return BuildSettings::isPortalBuild() || WelmAppInfoManager::defaultManager().supportMultiRegion();
}

pf::Image MoreTabViewController::tabImage() const
{
    return styledTabImage(QStringLiteral("tab_more.png"));
}

pf::Image MoreTabViewController::highlightedTabImage() const
{
    return styledTabImage(QStringLiteral("tab_more_pressed.png"));
}

void MoreTabViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().bounds());
    root->setBackgroundColor(skinColor(SkinPalette::l));
    root->setClipsToBounds(true);
    const QRectF area = root->bounds();
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, area.width(), FrameMetrics::kNavigationBarHeight));
    root->addSubview(m_navigationBar);
    if (m_leftnavButtonType != JVNavigationBar::None) {
        pf::Button *back = JVNavigationBar::navigationLeftButtonWithType(JVNavigationBar::Back);
        back->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
        m_navigationBar->setLeftButton(back);
    }
    const qreal barHeight = m_navigationBar->frame().height();
    m_tableView = new pf::TableView(QRectF(0, barHeight, area.width(), area.height() - barHeight),
                                    pf::TableView::Style::Grouped);
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_tableView->setBackgroundColor(root->backgroundColor());
    m_tableView->setSeparatorInset(QMarginsF(kSeparatorInsetLeft, 0, 0, 0));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    root->addSubview(m_tableView);
    root->sendSubviewToBack(m_tableView);
    setView(root);
}

void MoreTabViewController::viewDidLoad()
{
    JVSDTabbedViewController::viewDidLoad();
    pf::NotificationCenter::defaultCenter().addObserver(
        this, TabMoreClipsDidChangeNotification, [this](const pf::Notification &notification) {
            m_data = CodingList::fromVariant<JurvanClip>(notification.object()).value_or(ClipList());
            pf::MainQueue::post(this, [this] {
                if (m_tableView)
                    m_tableView->reloadData();
            });
        });
    m_navigationBar->setTitle(title());
    m_appSharing = new MoreTabAppSharing(this);
    m_appSharing->getShareAppInfo();
    if (std::exchange(m_pendingUserHome, false))
        pushToUserHome();
    if (std::exchange(m_pendingCoupons, false))
        showCouponsList();
}

// Registers the handler for the notification, replacing an earlier one (never twice).
void MoreTabViewController::observeOnce(const QString &name, const std::function<void()> &handler)
{
    auto &center = pf::NotificationCenter::defaultCenter();
    center.removeObserver(this, name);
    if (handler)
        center.addObserver(this, name, [handler](const pf::Notification &) { handler(); });
}

bool MoreTabViewController::isRegionSection(int section) const
{
    return section == 1 && isMultiRegion();
}

int MoreTabViewController::numberOfSectionsInTableView(pf::TableView *tableView)
{
    Q_UNUSED(tableView);
    return isMultiRegion() ? 2 : 1;
}

int MoreTabViewController::tableViewNumberOfRowsInSection(pf::TableView *tableView, int section)
{
    Q_UNUSED(tableView);
    return isRegionSection(section) ? 1 : int(m_data.size());
}

pf::TableViewCell *MoreTabViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                         const pf::IndexPath &indexPath)
{
    auto *cell = qobject_cast<MoreTabCell *>(tableView->dequeueReusableCell(CellIdentifier));
    if (!cell)
        cell = new MoreTabCell(CellIdentifier);
    cell->setBackgroundColor(Qt::white);
    if (isRegionSection(indexPath.section())) {
        const auto user = JurvanSDLibraryAccount::getCurrentUser();
        cell->titleLabel()->setText(user && user->region ? user->region->name : QString());
        cell->iconImageView()->setImage(UIImageThemes::imageWithCurrentThemeNamed(JurvanClip::imageForMoreTabOfLocation()));
        return cell;
    }
    const auto clip = clipForIndexPath(indexPath);
    cell->titleLabel()->setText(clip ? clip->name : QString());
    cell->iconImageView()->setImage(clip ? UIImageThemes::imageWithCurrentThemeNamed(clip->imageForMoreTabIfNeeded())
                                         : pf::Image());
    return cell;
}

qreal MoreTabViewController::tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath)
{
    Q_UNUSED(tableView);
    Q_UNUSED(indexPath);
    return kRowHeight;
}

qreal MoreTabViewController::tableViewHeightForHeaderInSection(pf::TableView *tableView, int section)
{
    Q_UNUSED(tableView);
    return isRegionSection(section) ? kRegionHeaderHeight : kFirstHeaderHeight;
}

qreal MoreTabViewController::tableViewHeightForFooterInSection(pf::TableView *tableView, int section)
{
    Q_UNUSED(tableView);
    return isMultiRegion() && section == 0 ? kSectionGapFooterHeight : kFooterHeight;
}

pf::View *MoreTabViewController::tableViewViewForHeaderInSection(pf::TableView *tableView, int section)
{
    auto *header = new pf::View(QRectF(0, 0, tableView->bounds().width(), tableViewHeightForHeaderInSection(tableView, section)));
    header->setBackgroundColor(tableView->backgroundColor());
    if (!isRegionSection(section))
        return header;
    const QString text = QStringLiteral("所在地");
    auto *title = new pf::Label;
    title->setText(text);
    title->setFont(pf::Font::boldSystem(kRegionTitleFontSize));
    title->setTextColor(skinColor(SkinPalette::b));
    title->setNumberOfLines(1);
    title->setBackgroundColor(header->backgroundColor());
    const QSizeF size = NSStringSizeOfFonts::sizeOfFonts(text, title->font(), 1, QSizeF());
    title->setFrame(QRectF(kRegionTitleLeft, kRegionTitleBottom - size.height(), size.width(), size.height()));
    header->addSubview(title);
    return header;
}

std::shared_ptr<JurvanClip> MoreTabViewController::clipForIndexPath(const pf::IndexPath &indexPath) const
{
    const int row = indexPath.row();
    return row >= 0 && row < m_data.size() ? m_data.at(row) : nullptr;
}

void MoreTabViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (isRegionSection(indexPath.section()))
        pushToRegionListViewController();
    else
        presentControllerOfClip(clipForIndexPath(indexPath));
}

void MoreTabViewController::pushToRegionListViewController()
{
    auto regions = ScreenByName::make(QStringLiteral("JurvanRegionsListViewController"));
    pf::NavigationController *own = navigationController();
    if (!regions || !own)
        return;
    regions->setHidesBottomBarWhenPushed(true);
    ScreenByName::set(regions.get(), "delegate",
                      QVariant::fromValue(JurvanAppDelegateServices::current()->regionsListDelegate()));
    own->pushViewController(regions.release(), true);
}

void MoreTabViewController::navigationLeftButtonTapped()
{
    FramePresenter::leave(this);
}

void MoreTabViewController::presentControllerOfClip(const std::shared_ptr<JurvanClip> &clip)
{
    if (!clip || clip->viewControllerName().isNull())
        return;
    const bool hasNew = ColumnOpener::markSeen(*clip);
    if (openBySub(clip) || openByLayout(clip))
        return;
    if (clip->typeValue() == ShareApplication) {
        shareApplication();
        return;
    }
    openByType(clip, hasNew);
}

bool MoreTabViewController::openBySub(const std::shared_ptr<JurvanClip> &clip)
{
    using Init = ScreenRequest::Initializer;
    switch (clip->sub) {
    case 1: {
        auto shops = ScreenByName::makeWithRecord(QStringLiteral("ShopListViewController"), Init::WithClip, clip);
        ScreenByName::set(shops.get(), "leftNaviButtonType", JVNavigationBar::Close);
        FramePresenter::presentModally(std::move(shops), this);
        return true;
    }
    case 2: {
        auto providers = ScreenByName::makeWithRecord(QStringLiteral("JurvanServiceProviderListViewController"),
                                                      Init::WithSPCategory, JurvanSPCategory::fromClip(*clip));
        ScreenByName::set(providers.get(), "leftNaviButtonType", JVNavigationBar::Back);
        FramePresenter::pushOnRootStack(std::move(providers), this);
        return true;
    }
    case 3:
    case 4:
    case 5:
        FramePresenter::pushOnRootStack(CommerceColumnScreens::make(clip), this);
        return true;
    default:
        return false;
    }
}

// Feed columns laid out as the second-hand market or the feed forum open those screens.
bool MoreTabViewController::openByLayout(const std::shared_ptr<JurvanClip> &clip)
{
    const qint32 type = clip->typeValue();
    const bool feedType = type == 0 || type == 2 || type == Liked || type == PhotoFeed;
    const qint32 layout = clip->layout;
    if (!feedType || (layout != 64 && layout != 128 && layout != 256))
        return false;
    const QString name = layout == 64 ? QStringLiteral("JurvanSecondhandViewController")
                                      : QStringLiteral("JurvanFeedForumViewController");
    auto screen = ScreenByName::makeWithRecord(name, ScreenRequest::Initializer::WithClip, clip);
    ScreenByName::set(screen.get(), "leftNaviButtonType", JVNavigationBar::Close);
    FramePresenter::presentModally(std::move(screen), this);
    return true;
}

void MoreTabViewController::shareApplication()
{
    if (m_appSharing)
        m_appSharing->showSharePanel();
}

void MoreTabViewController::openByType(const std::shared_ptr<JurvanClip> &clip, bool hasNew)
{
    const qint32 type = clip->typeValue();
    const bool needsLogin = type == Post || type == UserHome || type == PostWithClip || type == ShopCreation;
    if (needsLogin && !passesLoginCheck())
        return;
    if (type == ShopCreation) {
        openShopCreation();
        return;
    }
    const QString feedsScreen = QStringLiteral("FeedsViewController");
    // A feed column shows its own feed under a bar with "关闭", as the photo feed does: a bare
    // feeds screen could not be left.
    const bool columnFeed = type == PhotoFeed || (type != Liked && clip->viewControllerName() == feedsScreen);
    auto screen = ScreenByName::make(columnFeed ? feedsScreen : clip->viewControllerName());
    if (!screen) {
        FramePresenter::sayUnavailable(this);
        return;
    }
    screen->setTitle(clip->name);
    screen->setHidesBottomBarWhenPushed(type != PhotoFeed);
    // Only a screen with a bar button of its own takes the close type; the feed screen is wrapped.
    if (ScreenByName::answers(screen.get(), "leftNaviButtonType"))
        ScreenByName::set(screen.get(), "leftNaviButtonType", JVNavigationBar::Close);
    switch (columnFeed ? PhotoFeed : type) {
    case PlugIn:
        ScreenByName::set(screen.get(), "itemId", clip->clipId);
        ScreenByName::set(screen.get(), "clip", record(clip));
        break;
    case Liked:
    case PhotoFeed:
        ScreenByName::set(screen.get(), "sourceType", type == Liked ? LikedArticles : ColumnFeed);
        ScreenByName::set(screen.get(), "clip", type == Liked ? QVariant::fromValue(pf::CodingPtr()) : record(clip));
        ScreenByName::set(screen.get(), "layoutType", clip->layout);
        if (type == Liked)
            ScreenByName::set(screen.get(), "hideBottomButtons", true);
        ScreenByName::set(screen.get(), "clipHasNewData", hasNew);
        screen = ColumnOpener::wrappedInBar(std::move(screen), JVNavigationBar::Close, false);
        if (screen && type == Liked)
            screen->setHidesBottomBarWhenPushed(true);
        break;
    case UserHome:
        ScreenByName::set(screen.get(), "user", record(JurvanSDLibraryAccount::getCurrentUser()));
        break;
    case PostWithClip:
        ScreenByName::set(screen.get(), "postClip", record(postableLastPostClip()));
        ScreenByName::set(screen.get(), "postType", 1);
        break;
    case Scanner:
        openScanner(std::move(screen));
        return;
    case ServiceCategories:
        ScreenByName::set(screen.get(), "clip", record(clip));
        break;
    default:
        break;
    }
    FramePresenter::presentModally(std::move(screen), this);
}

// The scanner ends its result flow with the return-back notification: back to the root.
void MoreTabViewController::openScanner(std::unique_ptr<pf::ViewController> scanner)
{
    const QString barURL = WelmAppInfoManager::defaultManager().barURL();
    observeOnce(JurvanCLBCodeDoneViewControllerPerformReturnBackNotification, [this] {
        observeOnce(JurvanCLBCodeDoneViewControllerPerformReturnBackNotification, {});
        if (pf::NavigationController *root = FramePresenter::rootStack(this))
            root->popToRootViewController(true);
    });
    ScreenByName::set(scanner.get(), "ignoreBarCode", barURL.isEmpty());
    ScreenByName::set(scanner.get(), "prefixDomain", barURL);
    ScreenByName::set(scanner.get(), "resultNavigationController",
                      QVariant::fromValue<QObject *>(FramePresenter::rootStack(this)));
    FramePresenter::presentModally(std::move(scanner), this);
}

void MoreTabViewController::openShopCreation()
{
    QPointer<MoreTabViewController> self(this);
    JVSDUtilitiesPhoneBinding::alertPhoneBindingIfNeededWithNavigationControllerShopEditViewControllerConfigureBlock(
        FramePresenter::rootStack(this), [self](pf::ViewController *editor) {
            ScreenByName::set(editor, "flowType", 32);
            ScreenByName::set(editor, "leftNaviButtonType", JVNavigationBar::Back);
            if (!self)
                return;
            self->observeOnce(kDidCreateFormNotification, [self] {
                if (pf::NavigationController *root = self ? FramePresenter::rootStack(self) : nullptr)
                    root->dismissViewController(true);
            });
        });
}

bool MoreTabViewController::passesLoginCheck()
{
    const bool anonymous = JVSDUtilities::isAnonymouseUser();
    if (WelmAppInfoManager::defaultManager().loginType() != 0) {
        if (JurvanAppStatus::sharedInstance().isVipNow() || !anonymous)
            return true;
        JVSDUtilitiesAlerts::showLoginAlertViewWithDelegate(this);
        return false;
    }
    if (!anonymous)
        return true;
    JVSDUtilitiesAlerts::showBindWeiboAlertViewWithDelegate(this);
    return false;
}

void MoreTabViewController::clickedButtonAtIndex(pf::AlertView *alert, int index)
{
    if (index == alert->cancelButtonIndex())
        return;
    FramePresenter::presentModally(ScreenByName::make(JVSDUtilitiesAlerts::JurvanNewLoginViewController), this);
}

void MoreTabViewController::pushToUserHome()
{
    if (!isViewLoaded())
        m_pendingUserHome = true;
    else
        routeToUserHome(UserHomeRoute::NewMessages);
}

void MoreTabViewController::showCouponsList()
{
    if (!isViewLoaded())
        m_pendingCoupons = true;
    else
        routeToUserHome(UserHomeRoute::Coupons);
}

void MoreTabViewController::routeToUserHome(UserHomeRoute route)
{
    const bool hasUserHome = std::any_of(m_data.cbegin(), m_data.cend(), [](const auto &clip) {
        return clip && clip->typeValue() == UserHome;
    });
    if (!hasUserHome)
        return;
    auto home = UserHomeOpener::ownHome(JurvanSDLibraryAccount::getCurrentUser());
    if (!home)
        return;
    ScreenByName::set(home.get(), "leftNaviButtonType", JVNavigationBar::Close);
    QPointer<pf::ViewController> shown = home.get();
    FramePresenter::presentModally(std::move(home), this);
    ScreenByName::invoke(shown, route == UserHomeRoute::NewMessages ? "pushToNewMessagesView" : "showMyCoupons");
}
