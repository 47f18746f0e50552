#include "ViewControllers/LeftNavigationView/ViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/WeiboStatusNotice.h"
#include "Core/API/Feeds/JurvanSDLibraryFeeds.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/StartupNotifications.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Config/VIPStatus.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/JurvanTrace.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewAnimation.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/LeftNavigationView/DrawerSkinKeys.h"
#include "ViewControllers/Shared/FeedCommon/FeedPanGestureHolders.h"

#include <QtMath>

JV_REGISTER_VIEW_CONTROLLER(ViewController)

namespace {

const QRectF kLeftButtonFrame(0, 0, 50, 44);
const QRectF kCountDotFrame(30, 8, 9, 9);
constexpr double kShadowOpacity = 0.5;
constexpr int kHomeFeed = 0;

qint64 nowInMilliseconds()
{
    return pf::Clock::now().toMSecsSinceEpoch();
}

qreal screenWidth()
{
    return pf::Screen::main().applicationFrame().width();
}

} // namespace

ViewController::ViewController(QObject *parent) : pf::ViewController(parent)
{
    m_router = new LeftDrawerColumnRouter(this);
}

ViewController::~ViewController()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    FeedPanGestureHolders::withdraw(m_panRecognizer);
}

void ViewController::viewDidLoad()
{
    pf::ViewController::viewDidLoad();
    view()->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l));
    view()->setClipsToBounds(true);
    installGestures();
    observeNotifications();
    buildCenterView();
    buildColumnView();
    if (!JurvanAppStatus::sharedInstance().userColumns.isEmpty())
        pf::MainQueue::post(this, [this] { getAppItemsComplete(); });
    if (std::exchange(m_hasRequestedPushToUserHome, false))
        pushToUserHome();
    if (std::exchange(m_hasRequestedShowCouponList, false))
        showCouponsList();
}

// Each drawer makes its own pan: a rebuilt root's drawer outlives the one before it, whose pan
// would call back into a screen that is gone.
void ViewController::installGestures()
{
    m_panRecognizer = new pf::PanGestureRecognizer;
    m_panRecognizer->setDelegate(this);
    m_panRecognizer->addAction([this](pf::GestureRecognizer *recognizer) {
        viewPaned(static_cast<pf::PanGestureRecognizer *>(recognizer));
    });
    view()->addGestureRecognizer(m_panRecognizer);
    FeedPanGestureHolders::publish(m_panRecognizer);
    m_tapRecognizer = new pf::TapGestureRecognizer;
    m_tapRecognizer->setDelegate(this);
    m_tapRecognizer->addAction([this](pf::GestureRecognizer *) { viewTapped(); });
    m_tapRecognizer->requireGestureRecognizerToFail(m_panRecognizer);
    view()->addGestureRecognizer(m_tapRecognizer);
}

void ViewController::observeNotifications()
{
    if (std::exchange(m_addedObserver, true))
        return;
    auto &center = pf::NotificationCenter::defaultCenter();
    auto later = [this](std::function<void()> work) {
        return [this, work](const pf::Notification &) { pf::MainQueue::post(this, work); };
    };
    center.addObserver(this, VIPStatus::ChangedNotification,
                       [this](const pf::Notification &) { vipStatusChanged(); });
    center.addObserver(this, Notification_StartupColumnsCompleted,
                       later([this] { getAppItemsComplete(); }));
    center.addObserver(this, Notification_StartupFeedCompleted,
                       [this](const pf::Notification &) { m_router->startupFeedCompleted(); });
    center.addObserver(this, WeiboStatusNotice::Name, later([this] { getAppItemsComplete(); }));
    for (const QString &name : {ClipCountsDidChangeNotification, TotalCountsOfAppDidChangeNotification})
        center.addObserver(this, name, [this](const pf::Notification &) { updateBadge(); });
    center.addObserver(this, JurvanSDLibraryAccount::NewUserDidStoreNotification, later([this] {
        m_columnView->setUser(JurvanSDLibraryAccount::getCurrentUser());
    }));
}

void ViewController::buildCenterView()
{
    const QRectF area = view()->bounds();
    const qreal width = screenWidth();
    m_centerView = new pf::View(QRectF(0, 0, width, area.height()));
    m_centerView->setBackgroundColor(skinColor(DrawerSkinKeys::BackgroundTitleView));
    m_centerView->setAutoresizingMask(pf::View::FlexibleHeight);
    view()->addSubview(m_centerView);
    const qreal barHeight = FrameMetrics::kNavigationBarHeight;
    if (!m_feedsViewController) {
        auto feeds = ScreenByName::make(QStringLiteral("FeedsViewController"));
        ScreenByName::set(feeds.get(), "layoutType", JurvanAppStatus::sharedInstance().defaultLayoutType());
        if (feeds)
            feeds->setParent(this);
        m_feedsViewController = feeds.release();
    }
    if (m_feedsViewController) {
        pf::View *feedsView = m_feedsViewController->view();
        feedsView->setFrame(QRectF(0, barHeight, width, area.height() - barHeight));
        feedsView->setAutoresizingMask(pf::View::FlexibleHeight);
        m_centerView->addSubview(feedsView);
    }
    m_navigationBar = builtNavigationViewWithFrame(QRectF(0, 0, width, barHeight));
    m_centerView->addSubview(m_navigationBar);
    ScreenByName::set(m_feedsViewController, "navigationBar", QVariant::fromValue<QObject *>(m_navigationBar));
}

JVNavigationBar *ViewController::builtNavigationViewWithFrame(const QRectF &frame)
{
    if (m_navigationBar)
        return m_navigationBar;
    m_navigationBar = new JVNavigationBar(frame);
    m_appCountIndicator = new pf::ImageView(kCountDotFrame);
    m_appCountIndicator->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_prompt_dotSmall.png")));
    m_appCountIndicator->setHidden(true);
    setNavigationBarToDefaultStatus();
    m_navigationBar->addSubview(m_appCountIndicator);
    return m_navigationBar;
}

void ViewController::setNavigationBarToDefaultStatus()
{
    if (!m_navigationBar)
        return;
    m_navigationBar->setTitle(title());
    if (!m_navigationBar->leftButton()) {
        auto *toggle = new pf::Button(kLeftButtonFrame);
        toggle->setBackgroundColor(Qt::transparent);
        toggle->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_button_leftNavi")));
        toggle->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { leftNavigationButtonTapped(); });
        m_navigationBar->setLeftButton(toggle);
    }
    m_navigationBar->leftButton()->setHidden(false);
}

void ViewController::buildColumnView()
{
    if (m_columnView)
        return;
    const qreal width = screenWidth();
    m_columnView = new JVSDColumnView(QRectF(kDrawerWidth - width, 0, kDrawerWidth, view()->bounds().height()));
    m_columnView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_columnView->setUser(JurvanSDLibraryAccount::getCurrentUser());
    m_columnView->setDelegate(this);
    view()->insertSubviewBelow(m_columnView, m_centerView);
}

void ViewController::viewWillAppear(bool animated)
{
    pf::ViewController::viewWillAppear(animated);
    JurvanTrace::beginLogFeedsView();
    if (m_feedsViewController)
        m_feedsViewController->beginAppearanceTransition(true, animated);
}

void ViewController::viewDidAppear(bool animated)
{
    pf::ViewController::viewDidAppear(animated);
    if (m_feedsViewController)
        m_feedsViewController->endAppearanceTransition();
}

void ViewController::viewWillDisappear(bool animated)
{
    pf::ViewController::viewWillDisappear(animated);
    JurvanTrace::endLogFeedsView();
    if (m_feedsViewController)
        m_feedsViewController->beginAppearanceTransition(false, animated);
}

void ViewController::viewDidDisappear(bool animated)
{
    pf::ViewController::viewDidDisappear(animated);
    if (m_feedsViewController)
        m_feedsViewController->endAppearanceTransition();
}

bool ViewController::centerViewMovedRight() const
{
    return m_centerView && m_centerView->frame().x() >= kOpenThreshold;
}

void ViewController::moveDrawer(qreal centerX, qreal listX)
{
    const QRectF center = m_centerView->frame();
    m_centerView->setFrame(QRectF(QPointF(centerX, center.y()), center.size()));
    const QRectF list = m_columnView->frame();
    m_columnView->setFrame(QRectF(QPointF(listX, list.y()), list.size()));
}

void ViewController::slideDrawer(bool open)
{
    QPointer<ViewController> self(this);
    const qreal listX = open ? 0 : kDrawerWidth - screenWidth();
    pf::ViewAnimation::animate(kSlideDuration, 0, {}, [this, open, listX] {
        m_isCenterViewAnimating = true;
        moveDrawer(open ? kDrawerWidth : 0, listX);
    }, [self, open](bool finished) {
        if (!self || !finished)
            return;
        if (!open)
            self->resetCenterViewShadow();
        if (self->m_feedsViewController)
            self->m_feedsViewController->view()->setUserInteractionEnabled(!open);
        self->m_navigationBar->setLeftCornerBackgroundColor(open ? QColor(Qt::transparent) : QColor(Qt::black));
        self->m_isCenterViewAnimating = false;
    });
}

void ViewController::centerViewAnimateToRight()
{
    slideDrawer(true);
}

void ViewController::centerViewAnimationReset()
{
    slideDrawer(false);
}

void ViewController::setCenterViewShadowToLeft()
{
    m_centerView->setShadowOffset(QSizeF(-1, 0));
    m_centerView->setShadowOpacity(kShadowOpacity);
}

void ViewController::resetCenterViewShadow()
{
    m_centerView->setShadowOpacity(0);
}

void ViewController::leftNavigationButtonTapped()
{
    if (centerViewMovedRight()) {
        centerViewAnimationReset();
        return;
    }
    centerViewAnimateToRight();
    setCenterViewShadowToLeft();
}

void ViewController::viewTapped()
{
    if (centerViewMovedRight())
        centerViewAnimationReset();
}

bool ViewController::gestureRecognizerShouldBegin(pf::GestureRecognizer *recognizer)
{
    if (recognizer == m_tapRecognizer)
        return centerViewMovedRight() && recognizer->locationInView(view()).x() > kDrawerWidth;
    if (auto *pan = qobject_cast<pf::PanGestureRecognizer *>(recognizer))
        return JVBaseViewController::isHorizontalPan(pan->velocityInView(view()), pan->translationInView(view()));
    return true;
}

void ViewController::viewPaned(pf::PanGestureRecognizer *recognizer)
{
    const QPointF location = recognizer->locationInView(view());
    switch (recognizer->state()) {
    case pf::GestureRecognizer::State::Began:
        m_panPreviousLocation = location;
        m_panStartMs = nowInMilliseconds();
        break;
    case pf::GestureRecognizer::State::Changed:
        if (!m_isCenterViewAnimating)
            panChanged(location);
        break;
    case pf::GestureRecognizer::State::Ended:
        if (!m_isCenterViewAnimating)
            panEnded(recognizer->translationInView(view()).x());
        break;
    default:
        break;
    }
}

// The list follows more slowly than the centre: 70 points while the centre moves 250 on a
// 320-point screen.
void ViewController::panChanged(const QPointF &location)
{
    const qreal width = screenWidth();
    const qreal dx = location.x() - m_panPreviousLocation.x();
    const qreal centerX = qBound<qreal>(0, m_centerView->frame().x() + dx, kDrawerWidth);
    const qreal listX = qBound<qreal>(kDrawerWidth - width,
                                      m_columnView->frame().x() + dx * qAbs(width - kDrawerWidth) / kDrawerWidth, 0);
    moveDrawer(centerX, listX);
    m_navigationBar->setLeftCornerBackgroundColor(QColor(Qt::transparent));
    m_panPreviousLocation = location;
}

void ViewController::panEnded(qreal translation)
{
    // Whole milliseconds, so that a flick of exactly 0.2 s counts as one.
    m_panDuration = double(nowInMilliseconds() - m_panStartMs) / 1000.0;
    const qreal x = m_centerView->frame().x();
    const bool flick = m_panDuration <= kFlickDuration;
    const bool open = translation > 0 ? (x >= kOpenThreshold || flick) : !(x <= kCloseThreshold || flick);
    if (!open) {
        centerViewAnimationReset();
        return;
    }
    centerViewAnimateToRight();
    setCenterViewShadowToLeft();
}

void ViewController::getAppItemsComplete()
{
    QPointer<JVSDColumnView> list = m_columnView;
    const bool userHasNew = JurvanNotificationCenter::defaultCenter().hasNewContentOfCurrentUser();
    pf::MainQueue::post(this, [list, userHasNew] {
        if (list)
            list->userBadgeDot()->setHidden(!userHasNew);
    });
    if (JurvanAppStatus::sharedInstance().userColumns.isEmpty())
        return;
    pf::MainQueue::post(this, [list] {
        if (!list)
            return;
        list->selectAndScrollToTop();
        list->reloadColumns();
    });
}

void ViewController::updateBadge()
{
    auto &counts = JurvanNotificationCenter::defaultCenter();
    if (m_appCountIndicator)
        m_appCountIndicator->setHidden(!counts.hasNewContentInThisApp());
    if (m_columnView)
        m_columnView->userBadgeDot()->setHidden(!counts.hasNewContentOfCurrentUser());
    QPointer<JVSDColumnView> list = m_columnView;
    pf::MainQueue::post(this, [list] {
        if (list)
            list->reloadColumns();
    });
}

void ViewController::vipStatusChanged()
{
    QPointer<ViewController> self(this);
    pf::MainQueue::post(this, [self] {
        if (self && self->m_columnView)
            self->m_columnView->setUser(JurvanSDLibraryAccount::getCurrentUser());
    });
    getAppItemsComplete();
    JurvanSDLibraryFeeds::getUserFeedsOffset(QStringLiteral(""), [self](const QVariantMap &) {
        if (!self || !self->m_feedsViewController)
            return;
        ScreenByName::set(self->m_feedsViewController, "sourceType", kHomeFeed);
        ScreenByName::set(self->m_feedsViewController, "layoutType", JurvanAppStatus::sharedInstance().defaultLayoutType());
        ScreenByName::invoke(self->m_feedsViewController, "reloadData");
    });
}

void ViewController::cellDidSelectedWithClip(const std::shared_ptr<JurvanClip> &clip)
{
    m_router->cellDidSelectedWithClip(clip);
}

void ViewController::personalTitleViewTapped()
{
    m_router->personalTitleViewTapped();
}

void ViewController::settingsButtonTapped()
{
    m_router->settingsButtonTapped();
}

void ViewController::feedPostArticleButtonTapped()
{
    ScreenByName::invoke(m_feedsViewController, "feedPostArticleButtonTapped");
}

void ViewController::showTask(const QString &taskId)
{
    m_router->showTask(taskId);
}

void ViewController::pushToPublicViewControllerWithClip(const std::shared_ptr<JurvanClip> &clip)
{
    m_router->pushToPublicViewControllerWithClip(clip);
}

void ViewController::pushToUserHome()
{
    if (!isViewLoaded())
        m_hasRequestedPushToUserHome = true;
    else
        m_router->openUserHome("pushToNewMessagesView");
}

void ViewController::showCouponsList()
{
    if (!isViewLoaded())
        m_hasRequestedShowCouponList = true;
    else
        m_router->openUserHome("showMyCoupons");
}
