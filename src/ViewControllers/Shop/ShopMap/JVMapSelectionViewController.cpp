/*
 * Lets the merchant choose a place by moving the map beneath a pin that is an ordinary view laid
 * over it. The bar, map, pin and prompt are laid out in that order, because each frame is worked
 * out from the one before. On appearing, the map is centred on the given location, or location
 * updates are started and a fix centres it. Both bar buttons leave through popSelf, and only the
 * confirm button then posts the map's centre as a notification.
 */
#include "ViewControllers/Shop/ShopMap/JVMapSelectionViewController.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Device/LocationManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Touch.h"
#include "UICategories/UIViewExtensions.h"
#include "Vendors/MapService/MAMapView.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/FrameNotifications.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

#include <QtMath>

JV_REGISTER_VIEW_CONTROLLER(JVMapSelectionViewController)

namespace {

// The finest accuracy the receiver gives.
constexpr double kBestAccuracy = 0;
constexpr qreal kPromptBackgroundAlpha = 0.8;

MapPoint pointOf(const pf::Location &location)
{
    return MapPoint{location.latitude, location.longitude};
}

} // namespace

JVMapSelectionViewController::JVMapSelectionViewController(QObject *parent) : JVMapBaseViewController(parent)
{
    setTitle(TitleText);
    setLeftNaviButtonType(JVNavigationBar::Back);
}

// An absent location becomes an invalid QVariant, which setCenterLocationValue turns back into
// none, so a value read here can be written back unchanged.
QVariant JVMapSelectionViewController::centerLocationValue() const
{
    return m_centerLocation ? QVariant::fromValue(*m_centerLocation) : QVariant();
}

void JVMapSelectionViewController::setCenterLocationValue(const QVariant &value)
{
    // The type must match exactly and nothing is converted. An invalid QVariant or a value of
    // another type clears the location instead of leaving the old one.
    if (value.metaType() == QMetaType::fromType<pf::Location>())
        m_centerLocation = value.value<pf::Location>();
    else
        m_centerLocation.reset();
}

void JVMapSelectionViewController::loadView()
{
    JVMapBaseViewController::loadView();
    view()->setBackgroundColor(skinColor(SkinPalette::l));
    loadNavigationBar();
    initMapView();
}

void JVMapSelectionViewController::loadNavigationBar()
{
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, view()->bounds().width(), FrameMetrics::kNavigationBarHeight));
    view()->addSubview(m_navigationBar);
    // A button type may yield no button; the bar then has only its confirm button.
    if (pf::Button *left = JVNavigationBar::navigationLeftButtonWithType(leftNaviButtonType())) {
        left->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
        m_navigationBar->setLeftButton(left);
    }
    auto *confirm = new pf::Button(kConfirmFrame);
    confirm->setTitle(ConfirmTitle);
    confirm->setTitleColor(skinColor(SkinPalette::i));
    confirm->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    m_navigationBar->setRightButton(confirm);
}

void JVMapSelectionViewController::viewDidLoad()
{
    JVMapBaseViewController::viewDidLoad();
    m_navigationBar->setTitle(title());
    // QRectF's bottom is its top plus its height, so the map starts right where the bar ends. With
    // a bar 64 high in a view 568 high, the map gets y 64 and height 504.
    const qreal top = m_navigationBar->frame().bottom();
    mapView()->setFrame(QRectF(0, top, view()->bounds().width(), view()->bounds().height() - top));
    mapView()->setShowsUserLocation(false);
    // The pin needs the map's final frame and the prompt needs the pin's frame, so neither call
    // can move up.
    placePin();
    placePrompt();
}

// A plain view over the map, not an annotation: it stays while the map moves under it.
void JVMapSelectionViewController::placePin()
{
    // The map's centre coordinate is turned into a point of the map, then into a point of the root
    // view, where the pin is placed. Before the map has its frame this would give the wrong point.
    const QPointF centre = mapView()->convertPointTo(mapView()->convertCoordinate(mapView()->centerCoordinate()), view());
    m_pinView = new pf::ImageView(pf::ImageCatalog::shared().named(PinImageName));
    // The tip, not the middle of the image, lands on the centre. For a centre of (160, 300) the
    // frame starts at (145.5, 264), and the tip is 36 lower, at y 300. A new image needs kPinSize
    // and kPinTipY changed with it, or the confirmed place will differ from the one pointed at.
    m_pinView->setFrame(QRectF(QPointF(centre.x() - kPinSize.width() / 2, centre.y() - kPinTipY), kPinSize));
    m_pinView->setUserInteractionEnabled(false);
    view()->addSubview(m_pinView);
}

void JVMapSelectionViewController::placePrompt()
{
    m_promptLabel = new pf::Label;
    m_promptLabel->setText(PromptText);
    m_promptLabel->setFont(pf::Font::system(kPromptFontSize));
    m_promptLabel->setTextColor(Qt::white);
    m_promptLabel->setTextAlignment(pf::TextAlignment::Center);
    QColor background(Qt::black);
    background.setAlphaF(kPromptBackgroundAlpha);
    m_promptLabel->setBackgroundColor(background);
    const QSizeF fitting = m_promptLabel->sizeThatFits(QSizeF());
    // The text size is rounded up to whole points before padding is added on both sides. A text of
    // 107.2 by 14.3 gives 108 + 6 by 15 + 6, so 114 by 21.
    const QSizeF size(qCeil(fitting.width()) + 2 * kPromptPadding, qCeil(fitting.height()) + 2 * kPromptPadding);
    // The prompt's lower edge stays kPromptGap above the pin: with the pin's top at 264 and a
    // height of 21, y is 238.
    const qreal y = m_pinView->frame().top() - size.height() - kPromptGap;
    m_promptLabel->setFrame(QRectF(QPointF((view()->bounds().width() - size.width()) / 2, y), size));
    m_promptLabel->setUserInteractionEnabled(false);
    view()->addSubview(m_promptLabel);
}

void JVMapSelectionViewController::viewDidAppear(bool animated)
{
    JVMapBaseViewController::viewDidAppear(animated);
    // This part runs on the first appearance only. Repeating it would put the map back on the
    // starting location and lose the place the merchant had moved to.
    if (!m_mapViewDidSetup) {
        mapView()->setShowsUserLocation(false);
        mapView()->setUserTrackingMode(MAUserTrackingMode::None, false);
        if (m_centerLocation)
            mapView()->setCenterCoordinate(pointOf(*m_centerLocation));
        m_mapViewDidSetup = true;
    }
    // This check stands outside the one-time part, so it is made on each appearance. A given
    // starting location makes a fix needless, and no updates are started.
    if (pf::LocationManager::locationServicesEnabled() && !m_centerLocation) {
        locationManager()->setDesiredAccuracy(kBestAccuracy);
        locationManager()->setDistanceFilter(kLocationDistanceFilter);
        locationManager()->startUpdatingLocation();
    }
}

// The first fix moves the map once; after that the merchant is in control.
void JVMapSelectionViewController::locationManagerDidUpdateLocations(pf::LocationManager *manager,
                                                                     const QList<pf::Location> &locations)
{
    if (!m_centerLocation) {
        // An empty list returns before the stop below, so updates go on until a list with a fix
        // arrives. Of several fixes the last in the list is used.
        if (locations.isEmpty())
            return;
        mapView()->setCenterCoordinate(pointOf(locations.last()));
    }
    manager->stopUpdatingLocation();
}

// Every touch passes here on its way to the swipe-back; the first one on the map hides the hint.
bool JVMapSelectionViewController::gestureRecognizerShouldReceiveTouch(pf::GestureRecognizer *recognizer,
                                                                       const pf::Touch &touch)
{
    // Once the label is hidden the test fails early, so later touches skip the conversion. The
    // touch comes in window coordinates and is converted to the root view's, in which the map's
    // frame is expressed.
    if (m_promptLabel && !m_promptLabel->isHidden()) {
        const QPointF point = view()->convertPointFrom(touch.windowPosition, nullptr);
        if (mapView()->frame().contains(point))
            UIViewExtensions::setHidden(m_promptLabel, true, true);
    }
    // Hiding the hint is only a side effect; whether the recognizer gets the touch is left to the
    // base class.
    return JVMapBaseViewController::gestureRecognizerShouldReceiveTouch(recognizer, touch);
}

void JVMapSelectionViewController::navigationLeftButtonTapped()
{
    popSelf();
}

// The map outlives its tear-down, so its centre is still there to read after the pop.
void JVMapSelectionViewController::navigationRightButtonTapped()
{
    // The pop is requested before the notification is posted, so observers are told when this
    // screen is already on its way out.
    popSelf();
    const MapPoint centre = mapView()->centerCoordinate();
    pf::Location picked;
    picked.latitude = centre.latitude;
    picked.longitude = centre.longitude;
    pf::NotificationCenter::defaultCenter().post(JVMapSelectionViewControllerDidSelectCenterLocationNotification,
                                                 QVariant::fromValue(picked));
}

void JVMapSelectionViewController::popSelf()
{
    // The map is cleared even when there is no navigation controller to pop from.
    clearMapView();
    if (navigationController())
        navigationController()->popViewController(true);
}

void JVMapSelectionViewController::viewDidEndPopover()
{
    JVMapBaseViewController::viewDidEndPopover();
    // Leaving by swipe-back does not go through popSelf, so the map is cleared here as well. After
    // a button tap this can be the second call.
    clearMapView();
}
