/*
 * Shows one shop on a map beneath a navigation bar with a back button. A screen request is turned
 * into this controller by a factory that accepts either kind of shop record, and both public
 * constructors pass the record on as a common pointer. Loading builds the bar and the map, and the
 * first appearance adds the pin, selects it and turns on the user's position.
 */
#include "ViewControllers/Shop/ShopMap/ShopDetailMapViewController.h"

#include "Core/Model/JurvanShop.h"
#include "Core/Model/SimpleShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/NavigationController.h"
#include "Vendors/MapService/MAMapView.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

#include <utility>

namespace {

// Made with the shop (or a product's short shop record) as the request's record.
std::unique_ptr<ShopDetailMapViewController> makeShopDetailMap(const ScreenRequest &request)
{
    // A request of another kind gives no screen, so whoever asks must expect null.
    if (request.initializer != ScreenRequest::Initializer::WithForm)
        return nullptr;
    std::unique_ptr<ShopDetailMapViewController> screen;
    // The record's real type picks the constructor. A null record or one of a third type matches
    // neither cast and leaves the screen null.
    if (auto shop = std::dynamic_pointer_cast<JurvanShop>(request.record))
        screen = std::make_unique<ShopDetailMapViewController>(std::move(shop));
    else if (auto simpleShop = std::dynamic_pointer_cast<SimpleShop>(request.record))
        screen = std::make_unique<ShopDetailMapViewController>(std::move(simpleShop));
    if (screen)
        screen->setHidesBottomBarWhenPushed(request.hidesBottomBarWhenPushed);
    return screen;
}

JV_REGISTER_SCREEN_MADE_BY(ShopDetailMapViewController, makeShopDetailMap)

} // namespace

ShopDetailMapViewController::ShopDetailMapViewController(pf::CodingPtr shop, QObject *parent)
    : JVMapFormViewController(parent), m_shop(std::move(shop))
{
    setTitle(TitleText);
    setLeftNaviButtonType(JVNavigationBar::Back);
}

// The explicit conversion to pf::CodingPtr selects the private constructor. Passing the typed
// pointer on as it is would match this same constructor again.
ShopDetailMapViewController::ShopDetailMapViewController(std::shared_ptr<JurvanShop> shop, QObject *parent)
    : ShopDetailMapViewController(pf::CodingPtr(std::move(shop)), parent)
{
}

ShopDetailMapViewController::ShopDetailMapViewController(std::shared_ptr<SimpleShop> shop, QObject *parent)
    : ShopDetailMapViewController(pf::CodingPtr(std::move(shop)), parent)
{
}

void ShopDetailMapViewController::loadView()
{
    JVMapFormViewController::loadView();
    view()->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l));
    loadNavigationBar();
    initMapView();
}

void ShopDetailMapViewController::loadNavigationBar()
{
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, view()->bounds().width(), FrameMetrics::kNavigationBarHeight));
    view()->addSubview(m_navigationBar);
    if (pf::Button *left = JVNavigationBar::navigationLeftButtonWithType(leftNaviButtonType())) {
        left->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
        m_navigationBar->setLeftButton(left);
    }
}

void ShopDetailMapViewController::viewDidLoad()
{
    JVMapFormViewController::viewDidLoad();
    m_navigationBar->setTitle(title());
    // The map fills what the bar leaves free, so the bar must have its frame by now.
    const qreal top = m_navigationBar->frame().bottom();
    mapView()->setFrame(QRectF(0, top, view()->bounds().width(), view()->bounds().height() - top));
}

void ShopDetailMapViewController::viewDidAppear(bool animated)
{
    JVMapFormViewController::viewDidAppear(animated);
    // Coming back to the page stops here; otherwise the same shop would be added and selected
    // again.
    if (m_mapViewDidSetup)
        return;
    // The delegate is in place before the shop is added and selected, so a callback from either
    // step finds this screen. A null shop skips both steps and leaves just the user's position.
    setDelegate(this);
    if (m_shop) {
        addForms({m_shop});
        selectForm(m_shop, true);
    }
    mapView()->setShowsUserLocation(true);
    m_mapViewDidSetup = true;
}

// Selecting the pin, which this page also does itself, has no further effect here.
void ShopDetailMapViewController::mapViewControllerDidSelectData(JVMapBaseViewController *controller,
                                                                 const pf::CodingPtr &data)
{
    Q_UNUSED(controller);
    Q_UNUSED(data);
}

void ShopDetailMapViewController::navigationLeftButtonTapped()
{
    if (navigationController())
        navigationController()->popViewController(true);
}
