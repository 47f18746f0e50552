#pragma once

#include "Platform/UI/GestureRecognizerDelegate.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/View.h"
#include "ViewControllers/BaseViewController/JVSDTabbedViewController.h"

#include <QPointer>
#include <QPointF>
#include <QString>

#include <memory>

class WelmRequestOperation;

// The base of nearly every screen: the left button type the bar bases turn into a button, the
// request the screen started last (cancelled when the screen is closed), and a swipe-back of its
// own. Dragging the screen to the right shows the previous screen behind it, shrunk to 0.98 and
// darkened; let go at 100 points or more and the screen leaves, otherwise it springs back. Only
// the distance at release counts, never the speed.
class JVBaseViewController : public JVSDTabbedViewController, public pf::GestureRecognizerDelegate
{
    Q_OBJECT
    Q_PROPERTY(int leftNaviButtonType READ leftNaviButtonType WRITE setLeftNaviButtonType)

public:
    static constexpr double kMaximumSwipeAngle = 25;
    static constexpr qreal kPreviousViewScale = 0.98;
    static constexpr qreal kOverlayAlpha = 0.5;
    static constexpr int kSwipeOverlayTag = 5001;
    static constexpr qreal kCloseDistance = 100;
    static constexpr double kSettleDuration = 0.3;
    static inline const QString FourInchNibSuffix = QStringLiteral("~4-inch");

    // A screen made with a nib name on the 640 x 1136-pixel screen takes the name's "~4-inch"
    // variant.
    explicit JVBaseViewController(const QString &nibName = {}, QObject *parent = nullptr);

    QString nibName() const { return m_nibName; }

    int leftNaviButtonType() const { return m_leftNaviButtonType; }
    void setLeftNaviButtonType(int type) { m_leftNaviButtonType = type; }

    // Held weakly: the request lives as long as the network keeps it.
    std::shared_ptr<WelmRequestOperation> activeOperation() const { return m_activeOperation.lock(); }
    void setActiveOperation(const std::shared_ptr<WelmRequestOperation> &operation) { m_activeOperation = operation; }

    pf::PanGestureRecognizer *panGestureRecognizerForPopViewController() const { return m_popRecognizer; }
    // Screens switch the swipe-back off while something lies over them or holds the finger.
    void disablePopGestureRecognizer();
    void enablePopGestureRecognizer();
    // For helpers that hold their screen as a plain object (a share panel's owner): a screen of
    // another kind has no swipe-back to switch.
    static void setPopGestureEnabledOf(QObject *screen, bool enabled);

    // At the start of the closing animation of a swipe.
    virtual void viewDidBeginPopover() {}
    // After a swipe popped the screen: cancels the active request. Overrides call this first.
    virtual void viewDidEndPopover();

    // Swipe state, for the curious and for tests.
    qreal previousTranslation() const { return m_previousTranslation; }
    qreal totalTranslation() const { return m_totalTranslation; }
    pf::View *transformView() const { return m_transformView; }

    bool gestureRecognizerShouldBegin(pf::GestureRecognizer *recognizer) override;
    bool isHorizontalPanGesture(pf::PanGestureRecognizer *recognizer) const;
    // Within 25 degrees of the horizontal, judged by the velocity, or by the translation while the
    // horizontal velocity is 0; nothing to judge is not horizontal.
    static bool isHorizontalPan(const QPointF &velocity, const QPointF &translation);
    void handlePanGestureRecognizer(pf::PanGestureRecognizer *recognizer);

protected:
    void viewDidLoad() override;

private:
    void swipeBegan(qreal translation);
    void swipeMoved(qreal translation);
    void swipeEnded();
    void closeBySwipe(pf::View *overlay);
    void springBack(pf::View *overlay);
    pf::View *swipeOverlay() const;

    QString m_nibName;
    int m_leftNaviButtonType = 1;
    std::weak_ptr<WelmRequestOperation> m_activeOperation;
    QPointer<pf::PanGestureRecognizer> m_popRecognizer;
    qreal m_previousTranslation = 0;
    qreal m_totalTranslation = 0;
    QPointer<pf::View> m_transformView;
};
