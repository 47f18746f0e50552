#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/GestureRecognizerDelegate.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/PushToUserHome.h"
#include "ViewControllers/BaseViewController/RemoteNotificationProcess.h"
#include "ViewControllers/LeftNavigationView/JVSDColumnView.h"
#include "ViewControllers/LeftNavigationView/JVSDColumnViewDelegate.h"
#include "ViewControllers/LeftNavigationView/LeftDrawerColumnRouter.h"

#include <QPointF>
#include <QPointer>

#include <memory>

namespace pf {
class PanGestureRecognizer;
class TapGestureRecognizer;
} // namespace pf

// The root of navigation style 0, the left-drawer home: one feeds screen under the container's
// bar in a sliding centre view, and the column list underneath on the left. Sliding the centre
// 250 points to the right opens the drawer: by the bar's left button, or by a horizontal pan (a
// flick of at most 0.2 s follows its direction; a slower drag opens once past 110 points moving
// right and closes once back at 170 or less moving left); a tap on the uncovered centre closes.
// The column list moves with a parallax. Choosing a column is LeftDrawerColumnRouter's.
class ViewController : public pf::ViewController,
                       public pf::GestureRecognizerDelegate,
                       public JVSDColumnViewDelegate,
                       public RemoteNotificationProcess,
                       public PushToUserHome
{
    Q_OBJECT

public:
    static constexpr qreal kDrawerWidth = 250;
    static constexpr qreal kOpenThreshold = 110;
    static constexpr qreal kCloseThreshold = 170;
    static constexpr double kFlickDuration = 0.2;
    static constexpr double kSlideDuration = 0.25;

    explicit ViewController(QObject *parent = nullptr);
    ~ViewController() override;

    pf::ViewController *feedsViewController() const { return m_feedsViewController; }
    pf::View *centerView() const { return m_centerView; }
    JVSDColumnView *columnView() const { return m_columnView; }
    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::ImageView *appCountIndicator() const { return m_appCountIndicator; }
    LeftDrawerColumnRouter *router() const { return m_router; }
    bool isCenterViewAnimating() const { return m_isCenterViewAnimating; }

    bool centerViewMovedRight() const;
    void centerViewAnimateToRight();
    void centerViewAnimationReset();
    void setCenterViewShadowToLeft();
    void resetCenterViewShadow();
    void leftNavigationButtonTapped();
    void viewPaned(pf::PanGestureRecognizer *recognizer);
    void viewTapped();
    void getAppItemsComplete();
    void updateBadge();
    void setNavigationBarToDefaultStatus();

    bool gestureRecognizerShouldBegin(pf::GestureRecognizer *recognizer) override;

    void cellDidSelectedWithClip(const std::shared_ptr<JurvanClip> &clip) override;
    void personalTitleViewTapped() override;
    void settingsButtonTapped() override;
    void feedPostArticleButtonTapped() override;
    void showTask(const QString &taskId) override;
    void pushToPublicViewControllerWithClip(const std::shared_ptr<JurvanClip> &clip) override;
    void pushToUserHome() override;
    void showCouponsList() override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void installGestures();
    void observeNotifications();
    void buildCenterView();
    JVNavigationBar *builtNavigationViewWithFrame(const QRectF &frame);
    void buildColumnView();
    void vipStatusChanged();
    void panChanged(const QPointF &location);
    void panEnded(qreal translation);
    void moveDrawer(qreal centerX, qreal listX);
    void slideDrawer(bool open);

    QPointer<pf::ViewController> m_feedsViewController;
    QPointer<pf::View> m_centerView;
    QPointer<JVSDColumnView> m_columnView;
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::ImageView> m_appCountIndicator;
    QPointer<pf::PanGestureRecognizer> m_panRecognizer;
    QPointer<pf::TapGestureRecognizer> m_tapRecognizer;
    QPointer<LeftDrawerColumnRouter> m_router;
    QPointF m_panPreviousLocation;
    qint64 m_panStartMs = 0;
    double m_panDuration = 0;
    bool m_isCenterViewAnimating = false;
    bool m_addedObserver = false;
    bool m_hasRequestedPushToUserHome = false;
    bool m_hasRequestedShowCouponList = false;
};
