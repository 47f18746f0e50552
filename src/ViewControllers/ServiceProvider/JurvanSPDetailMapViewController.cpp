/*
 * Shows providers as pins with a card for the current one, and acts on that one for calls, routes
 * and its page. The views are built in loadView, laid out in viewDidLoad and given their pins at
 * the first viewDidAppear. From then on a pin selection comes back through
 * mapViewControllerDidSelectData, which replaces m_serviceProvider; the card, the phone sheet, the
 * call counter and the route link all read that member. A route link is prepared when the
 * navigation button is tapped and waits in m_navigationTarget until the alert is answered.
 */
#include "ViewControllers/ServiceProvider/JurvanSPDetailMapViewController.h"

#include "Core/API/Catalog/JurvanSDLibraryServiceProviders.h"
#include "Core/Config/AppScheme.h"
#include "Core/Config/MainBundle.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanServiceProvider.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/JurvanSeparator.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "Vendors/MapService/MAMapView.h"
#include "Vendors/MapService/MAUserLocation.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/JVTabBarController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/ServiceProvider/SPNavigationLinks.h"
#include "ViewControllers/Shared/ShopCells/JurvanSPShopCell.h"

JV_REGISTER_VIEW_CONTROLLER(JurvanSPDetailMapViewController)

namespace {

constexpr qreal kCardContentLeft = 15;
// In the bar's own coordinates and independent of its width: the button starts at 255 and ends at
// 255 + 55 = 310.
const QRectF kNavigationButtonFrame(255, 6, 55, 31);

std::shared_ptr<JurvanServiceProvider> copyOf(const std::shared_ptr<JurvanServiceProvider> &provider)
{
    return provider ? provider->copy() : nullptr;
}

} // namespace

JurvanSPDetailMapViewController::JurvanSPDetailMapViewController(QObject *parent)
    : JVMapServiceProviderViewController(parent)
{
    // Set here because loadNavigationBar asks for this type when it builds the left button.
    setLeftNaviButtonType(JVNavigationBar::Back);
}

// Records -------------------------------------------------------------------------------------

void JurvanSPDetailMapViewController::setServiceProvider(const std::shared_ptr<JurvanServiceProvider> &provider)
{
    m_serviceProvider = copyOf(provider);
}

// Null entries are dropped, so the code that walks m_spArray later can use its elements without a
// check.
void JurvanSPDetailMapViewController::setSpArray(const QList<std::shared_ptr<JurvanServiceProvider>> &providers)
{
    m_spArray.clear();
    for (const auto &provider : providers) {
        if (provider)
            m_spArray.append(provider->copy());
    }
}

pf::CodingPtr JurvanSPDetailMapViewController::serviceProviderRecord() const
{
    return m_serviceProvider;
}

void JurvanSPDetailMapViewController::setServiceProviderRecord(const pf::CodingPtr &record)
{
    // A record of another type casts to null, which clears the current provider instead of keeping
    // the old one.
    setServiceProvider(std::dynamic_pointer_cast<JurvanServiceProvider>(record));
}

QVariantList JurvanSPDetailMapViewController::spArrayRecords() const
{
    QVariantList records;
    // The pointer is wrapped as the base CodingPtr, since setSpArrayRecords reads that type back
    // out of the variant.
    for (const auto &provider : m_spArray)
        records.append(QVariant::fromValue(pf::CodingPtr(provider)));
    return records;
}

void JurvanSPDetailMapViewController::setSpArrayRecords(const QVariantList &records)
{
    QList<std::shared_ptr<JurvanServiceProvider>> providers;
    for (const QVariant &record : records) {
        // Entries that hold no provider are skipped: three records with one plain string among
        // them leave two providers. The copying is left to setSpArray.
        if (auto provider = std::dynamic_pointer_cast<JurvanServiceProvider>(record.value<pf::CodingPtr>()))
            providers.append(std::move(provider));
    }
    setSpArray(providers);
}

// The view ------------------------------------------------------------------------------------

void JurvanSPDetailMapViewController::loadView()
{
    // The base runs first because the steps below need view(). The card is added last, so it lies
    // above the map, which covers the whole view until viewDidLoad gives it its final frame.
    JVMapServiceProviderViewController::loadView();
    view()->setBackgroundColor(skinColor(SkinPalette::l));
    loadNavigationBar();
    initMapView();
    loadShopCell();
}

void JurvanSPDetailMapViewController::loadNavigationBar()
{
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, view()->bounds().width(), FrameMetrics::kNavigationBarHeight));
    view()->addSubview(m_navigationBar);
    // A button type without a button gives null, and the bar then stays without a left button.
    if (pf::Button *left = JVNavigationBar::navigationLeftButtonWithType(leftNaviButtonType())) {
        left->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
        m_navigationBar->setLeftButton(left);
    }
    auto *navigate = new pf::Button(kNavigationButtonFrame);
    navigate->setTitle(NavigationTitle);
    navigate->setTitleColor(skinColor(SkinPalette::i));
    navigate->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    m_navigationBar->setRightButton(navigate);
}

void JurvanSPDetailMapViewController::loadShopCell()
{
    const QRectF bounds = view()->bounds();
    m_spShopCellView = new JurvanSPShopCell(JurvanShopCell::BriefIcon);
    // The card sits on the bottom edge: in a view 460 high it starts at 460 - 75 = 385. The
    // flexible top margin keeps it there when the view changes height.
    m_spShopCellView->setFrame(QRectF(0, bounds.height() - kCardHeight, bounds.width(), kCardHeight));
    m_spShopCellView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);
    m_spShopCellView->setAccessoryType(JurvanShopCell::AccessoryPhone);
    m_spShopCellView->setDelegate(this);
    // The inset is read, changed and written back so that the other three sides keep the cell's
    // own values.
    QMarginsF inset = m_spShopCellView->contentInset();
    inset.setLeft(kCardContentLeft);
    m_spShopCellView->setContentInset(inset);
    auto *tap = new pf::TapGestureRecognizer(m_spShopCellView);
    tap->addAction([this](pf::GestureRecognizer *) { shopCellTapped(); });
    m_spShopCellView->addGestureRecognizer(tap);
    auto *line = new JurvanSeparator(QRectF(0, 0, bounds.width(), 0.5));
    line->setAutoresizingMask(pf::View::FlexibleWidth);
    m_spShopCellView->addSubview(line);
    view()->addSubview(m_spShopCellView);
}

void JurvanSPDetailMapViewController::viewDidLoad()
{
    JVMapServiceProviderViewController::viewDidLoad();
    m_navigationBar->setTitle(title());
    addObservers();
    const qreal top = m_navigationBar->frame().bottom();
    const QRectF bounds = view()->bounds();
    // The map is cut down to the space between bar and card. With a bar ending at 44 in a view 460
    // high, its height is 460 - 44 - 75 = 341.
    mapView()->setFrame(QRectF(0, top, bounds.width(), bounds.height() - top - kCardHeight));
    // The user's position stays off until viewDidAppear has placed the pins, so that its first
    // arrival can be fitted into view together with them.
    mapView()->setShowsUserLocation(false);
    m_spShopCellView->setServiceProvider(m_serviceProvider);
}

void JurvanSPDetailMapViewController::viewDidAppear(bool animated)
{
    JVMapServiceProviderViewController::viewDidAppear(animated);
    // The screen appears again when a page pushed over it is popped; without this flag the pins
    // would be added a second time.
    if (m_mapViewDidSetup)
        return;
    // The order matters: without a delegate no pins are made, and the selection looks for a pin
    // that is already on the map.
    setDelegate(this);
    if (!m_spArray.isEmpty())
        addServiceProviders(m_spArray);
    selectServiceProvider(m_serviceProvider, true);
    mapView()->setShowsUserLocation(true);
    m_mapViewDidSetup = true;
}

// Leaving and the provider's page -------------------------------------------------------------

void JurvanSPDetailMapViewController::navigationLeftButtonTapped()
{
    popSelf();
}

void JurvanSPDetailMapViewController::popSelf()
{
    clearMapView();
    if (navigationController())
        navigationController()->popViewController(true);
}

void JurvanSPDetailMapViewController::shopCellTapped()
{
    showSPdetailViewWithServiceProvider(m_serviceProvider);
}

void JurvanSPDetailMapViewController::showSPdetailViewWithServiceProvider(
    const std::shared_ptr<JurvanServiceProvider> &provider)
{
    pf::NavigationController *navigation = navigationController();
    if (!navigation || !provider)
        return;
    const QList<pf::ViewController *> stack = navigation->viewControllers();
    // The index is -1 when this screen is not in the stack and 0 when it is the root. In both
    // cases there is no screen below to compare with, and nothing is opened.
    const qsizetype index = stack.indexOf(this);
    if (index < 1)
        return;
    // With a stack of list, provider page and map, the index is 2 and the screen at 1 is the page,
    // so the map goes back to it. Pushing would put a second page on top of the first.
    if (QString::fromLatin1(stack.at(index - 1)->metaObject()->className()) == DetailClassName) {
        popSelf();
        return;
    }
    std::unique_ptr<pf::ViewController> page = ScreenByName::make(DetailClassName);
    if (!page)
        return;
    // The provider is set by property name, because the page is known here only as a general view
    // controller. This happens before the push, so the page has its record when it is shown.
    ScreenByName::set(page.get(), "serviceProvider", QVariant::fromValue(pf::CodingPtr(provider)));
    // release() hands the page over to the navigation controller; until then the unique_ptr would
    // delete it on an early return.
    navigation->pushViewController(page.release(), true);
}

void JurvanSPDetailMapViewController::mapViewControllerDidSelectData(JVMapBaseViewController *controller,
                                                                     const pf::CodingPtr &data)
{
    Q_UNUSED(controller);
    auto provider = std::dynamic_pointer_cast<JurvanServiceProvider>(data);
    if (!provider)
        return;
    // The card is filled before the move below, which leaves the local pointer empty. The member
    // then shares the record passed in rather than copying it, so a call counted later is also
    // seen when the same pin is selected again.
    m_spShopCellView->setServiceProvider(provider);
    m_serviceProvider = std::move(provider);
}

// Calls ---------------------------------------------------------------------------------------

void JurvanSPDetailMapViewController::shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *cell,
                                                                                     quint32 accessoryType)
{
    Q_UNUSED(cell);
    if (accessoryType != JurvanShopCell::AccessoryPhone || !m_serviceProvider)
        return;
    // Number and id are copied into the callback, since another pin may become the current
    // provider while the sheet is open. The shown count is not raised here but in
    // serviceProviderPhoneDidCall, when the notification arrives.
    const QString phone = m_serviceProvider->spTel;
    const QString spId = m_serviceProvider->spId;
    pf::ActionSheet *sheet = JVSDUtilitiesAlerts::actionSheetWithPhone(phone, [phone, spId] {
        if (!phone.isEmpty() && !spId.isEmpty())
            JurvanSDLibraryServiceProviders::recordServicePhoneCalled(phone, spId);
    });
    sheet->showInView(phoneSheetHost());
}

// In the application's tab bar the sheet covers the tab bar too.
pf::View *JurvanSPDetailMapViewController::phoneSheetHost()
{
    const qint32 style = WelmAppInfoManager::defaultManager().naviStyle();
    JVTabBarController *tabs = jvTabBarController();
    if (tabs && tabs->tabBar() && (style == 3 || style == 4))
        return tabs->view();
    return view();
}

void JurvanSPDetailMapViewController::addObservers()
{
    // A second registration would run the handler twice for one call and raise the count by two.
    if (m_addedObserver)
        return;
    m_addedObserver = true;
    pf::NotificationCenter::defaultCenter().addObserver(
        this, JurvanSDLibraryServiceProviders::JurvanServiceProviderPhoneDidCallNotification,
        [this](const pf::Notification &notification) { serviceProviderPhoneDidCall(notification); });
}

void JurvanSPDetailMapViewController::serviceProviderPhoneDidCall(const pf::Notification &notification)
{
    // The notification carries the provider's id as its object, so calls to providers other than
    // the current one leave the card alone.
    if (!m_serviceProvider || notification.object().toString() != m_serviceProvider->spId)
        return;
    // The count is kept as text: "7" becomes "8", and an empty or non-numeric text reads as 0 and
    // becomes "1".
    m_serviceProvider->spTimes = QString::number(m_serviceProvider->spTimes.toLongLong() + 1);
    m_spShopCellView->resetServiceProvider(m_serviceProvider);
}

// Navigation ----------------------------------------------------------------------------------

void JurvanSPDetailMapViewController::navigationRightButtonTapped()
{
    if (!m_serviceProvider)
        return;
    const SPNavigationLinks::Destination destination{m_serviceProvider->lat, m_serviceProvider->lng,
                                                     m_serviceProvider->spName};
    QString question;
    const QUrl application(SPNavigationLinks::ApplicationScheme + QStringLiteral("://"));
    // The installed application is preferred and the web page is the fallback. The question and
    // the link are chosen together, so the user is asked about the target that will be opened.
    if (pf::UrlOpener::shared().canOpenUrl(application)) {
        question = ApplicationQuestion;
        m_navigationTarget = SPNavigationLinks::applicationLink(MainBundle::infoValue(MainBundle::DisplayNameKey),
                                                                AppScheme::appScheme(), destination);
    } else {
        question = WebQuestion;
        // Stays empty while the map has no position for the user; the web link is then built
        // without a starting point.
        std::optional<MapPoint> from;
        if (mapView() && mapView()->userLocation()->location())
            from = userLocationCoordinate2D();
        m_navigationTarget = SPNavigationLinks::webRouteLink(from, destination);
    }
    auto *alert = new pf::AlertView(QString(), question, this, QStringLiteral("取消"), {QStringLiteral("确定")});
    alert->show();
}

void JurvanSPDetailMapViewController::clickedButtonAtIndex(pf::AlertView *alert, int index)
{
    // Cancelling leaves the link unopened. The link comes from the member because the alert is
    // answered long after navigationRightButtonTapped has returned.
    if (index != alert->firstOtherButtonIndex() || !m_navigationTarget.isValid())
        return;
    // Neither the map's application nor a browser may take the link here: the user hears so.
    if (!pf::UrlOpener::shared().openUrl(m_navigationTarget))
        JVSDUtilitiesToast::showToastInView(view(), NoMapText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
}
