/*
 * Loads the user's favourite providers, shows them as table rows and keeps the rows in step with
 * events from elsewhere. The rows live in rowRules(): the reply, the archive and the notification
 * handlers change them there and then call queueReload to refresh the table. Observers are
 * registered before the request starts, and the request's answer ends in likedAnswered, which
 * falls back to the archive when there are no rows.
 */
#include "ViewControllers/ServiceProvider/SPDirectory/JurvanLikedServiceProviderListViewController.h"

#include "Core/API/Catalog/JurvanSDLibraryServiceProviders.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanServiceProvider.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/ServiceProvider/SPDirectory/JurvanSPDetailViewController.h"

JV_REGISTER_VIEW_CONTROLLER(JurvanLikedServiceProviderListViewController)

namespace {

std::shared_ptr<JurvanServiceProvider> providerOf(const pf::Notification &notification)
{
    // Gives null when the notification's object holds no provider, and the handlers then leave the
    // rows as they are.
    return std::dynamic_pointer_cast<JurvanServiceProvider>(notification.object().value<pf::CodingPtr>());
}

} // namespace

JurvanLikedServiceProviderListViewController::JurvanLikedServiceProviderListViewController(QObject *parent)
    : JVBaseViewController(QString(), parent), ServiceProviderRowsTable(this)
{
    setTitle(DefaultTitle);
    setLeftNaviButtonType(JVNavigationBar::Back);
}

JurvanLikedServiceProviderListViewController::~JurvanLikedServiceProviderListViewController()
{
    // The observer callbacks capture this, so they must be gone before the object is. The table is
    // detached as well, because it holds this object as data source and delegate and may outlive
    // it.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

void JurvanLikedServiceProviderListViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().applicationFrame());
    root->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l));
    setView(root);
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, root->bounds().width(), FrameMetrics::kNavigationBarHeight));
    root->addSubview(m_navigationBar);
    pf::Button *left = JVNavigationBar::navigationLeftButtonWithType(JVNavigationBar::Back);
    left->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
    m_navigationBar->setLeftButton(left);
    const qreal top = m_navigationBar->frame().bottom();
    // The table takes what the bar leaves free: with a bar ending at 44 in a root 460 high, it
    // gets 460 - 44 = 416.
    m_tableView = new pf::TableView(QRectF(0, top, root->bounds().width(), root->bounds().height() - top),
                                    pf::TableView::Style::Grouped);
    m_tableView->setBackgroundColor(root->backgroundColor());
    m_tableView->setSeparatorColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k));
    // The margins run left, top, right, bottom, so the -1 pulls the content up by one unit.
    m_tableView->setContentInset(QMarginsF(0, -1, 0, 0));
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Inserted at index 0, behind the navigation bar that was added earlier.
    root->insertSubview(m_tableView, 0);
}

void JurvanLikedServiceProviderListViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    m_navigationBar->setTitle(title());
    // Registered before the fetch, so that likes and calls made while the request is under way are
    // not missed.
    addObservers();
    fetchLikedServiceProviders();
}

void JurvanLikedServiceProviderListViewController::addObservers()
{
    auto &center = pf::NotificationCenter::defaultCenter();
    center.addObserver(this, JurvanSPDetailViewController::JurvanSPDetailViewControllerDidLikeSP,
                       [this](const pf::Notification &n) { detailControllerDidLikeSP(n); });
    center.addObserver(this, JurvanSPDetailViewController::JurvanSPDetailViewControllerDidUnlikeSP,
                       [this](const pf::Notification &n) { detailControllerDidUnlikeSP(n); });
    center.addObserver(this, JurvanSDLibraryServiceProviders::JurvanServiceProviderPhoneDidCallNotification,
                       [this](const pf::Notification &n) { serviceProviderPhoneDidCall(n); });
}

void JurvanLikedServiceProviderListViewController::navigationLeftButtonTapped()
{
    // The answer is of no use once the screen is left, so a request still running is cancelled
    // first.
    if (const auto operation = activeOperation())
        operation->cancel();
    FramePresenter::leave(this, true);
}

// Loading.

void JurvanLikedServiceProviderListViewController::fetchLikedServiceProviders()
{
    JVSDUtilitiesToast::showToastInView(view(), LoadingText, JVSDUtilitiesToast::kGravityCenter);
    // The answer may come after the screen has been destroyed; the guarded pointer is null by then
    // and the reply is dropped.
    QPointer<JurvanLikedServiceProviderListViewController> self(this);
    setActiveOperation(JurvanSDLibraryServiceProviders::getLikedSPWithCompletionBlock(
        [self](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (self)
                self->likedAnswered(reply, error);
        }));
}

void JurvanLikedServiceProviderListViewController::likedAnswered(const QJsonValue &reply,
                                                                 const std::optional<pf::Error> &error)
{
    // The loading toast is removed first, before a failure toast may be shown in the same view.
    JVSDUtilitiesToast::removeToastFromParentView();
    // A transport error and a reply that yields no list both end as an empty optional and count as
    // failure. An empty list inside the optional is still a success.
    const auto providers = error ? std::nullopt : ServiceProviderListRules::providersOfReply(reply);
    if (!providers) {
        JVSDUtilitiesToast::showToastInView(view(), FailedText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
    } else {
        rowRules().replace(*providers);
        queueReload();
        // The archive is written from the rows after they were replaced. Later likes, unlikes and
        // calls change the rows but do not write it again.
        JurvanSDLibraryServiceProviders::setServiceProvidersToCache(rowRules().providers(), ArchiveId);
    }
    // Rows already on screen survive a failed fetch; the archive is read just when the table would
    // otherwise be empty.
    if (rowRules().count() > 0)
        return;
    const auto archived = JurvanSDLibraryServiceProviders::serviceProvidersFromCacheOfCategoryId(ArchiveId);
    if (archived && !archived->isEmpty()) {
        rowRules().replace(*archived);
        queueReload();
    }
}

void JurvanLikedServiceProviderListViewController::queueReload()
{
    // The reload is posted to the main queue instead of running inside the caller. The table is
    // checked when the block runs, as it may have been destroyed in between.
    pf::MainQueue::post(this, [this] {
        if (m_tableView)
            m_tableView->reloadData();
    });
}

// What the provider pages and the phone calls change.

void JurvanLikedServiceProviderListViewController::detailControllerDidLikeSP(const pf::Notification &notification)
{
    if (const auto provider = providerOf(notification)) {
        rowRules().insertFirst(provider);
        queueReload();
    }
}

void JurvanLikedServiceProviderListViewController::detailControllerDidUnlikeSP(const pf::Notification &notification)
{
    if (const auto provider = providerOf(notification)) {
        // Removal goes by equality, not by pointer, because the provider page may send a different
        // object for the same provider.
        rowRules().removeEqual(*provider);
        queueReload();
    }
}

void JurvanLikedServiceProviderListViewController::serviceProviderPhoneDidCall(const pf::Notification &notification)
{
    // The notification's object is the provider's id. The table is reloaded just when
    // raiseCallCount reports a change.
    if (rowRules().raiseCallCount(notification.object().toString()))
        queueReload();
}

// Table.

void JurvanLikedServiceProviderListViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                                    const pf::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    // The row is deselected even when it yields no provider; in that case no page is opened.
    if (auto provider = rowRules().providerAt(indexPath.row()))
        FramePresenter::push(JurvanSPDetailViewController::withLikedServiceProvider(std::move(provider)), this);
}

