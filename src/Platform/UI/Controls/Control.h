#pragma once

#include "Platform/UI/View.h"

#include <QFlags>
#include <QList>
#include <QPointer>

#include <functional>

namespace pf {

// The base of views that track a touch and send actions: buttons, switches, segmented and page
// controls, text fields. Its state (highlighted, selected, disabled) drives its look; actions
// registered for control events run in the order they were added.
class Control : public View
{
    Q_OBJECT

public:
    enum StateFlag { Normal = 0, Highlighted = 1 << 0, Disabled = 1 << 1, Selected = 1 << 2 };
    Q_DECLARE_FLAGS(State, StateFlag)

    enum Event {
        TouchDown = 1 << 0,
        TouchDownRepeat = 1 << 1,
        TouchDragInside = 1 << 2,
        TouchDragOutside = 1 << 3,
        TouchDragEnter = 1 << 4,
        TouchDragExit = 1 << 5,
        TouchUpInside = 1 << 6,
        TouchUpOutside = 1 << 7,
        TouchCancel = 1 << 8,
        ValueChanged = 1 << 12,
        EditingDidBegin = 1 << 16,
        EditingChanged = 1 << 17,
        EditingDidEnd = 1 << 18,
        EditingDidEndOnExit = 1 << 19,
        AllTouchEvents = 0x0FFF,
        AllEditingEvents = 0x000F0000,
    };
    Q_DECLARE_FLAGS(Events, Event)

    enum class HorizontalAlignment { Center, Left, Right, Fill };
    enum class VerticalAlignment { Center, Top, Bottom, Fill };

    using Action = std::function<void(Control *sender)>;

    explicit Control(QWidget *parent = nullptr);
    explicit Control(const QRectF &frame, QWidget *parent = nullptr);

    // The action runs while the receiver lives (a null receiver: as long as the control).
    void addTarget(const QObject *receiver, Events events, Action action);
    // Drops the receiver's actions for those events (a null receiver: everyone's).
    void removeTarget(const QObject *receiver, Events events);
    void sendActionsForControlEvents(Events events);
    bool hasActionsForControlEvents(Events events) const;

    // Enabling is QWidget's: a disabled control (or one inside a disabled view) ignores touches
    // and shows its disabled look.
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    State state() const;
    bool isTracking() const { return m_tracking; }
    bool isTouchInside() const { return m_touchInside; }

    HorizontalAlignment contentHorizontalAlignment() const { return m_horizontalAlignment; }
    void setContentHorizontalAlignment(HorizontalAlignment alignment);
    VerticalAlignment contentVerticalAlignment() const { return m_verticalAlignment; }
    void setContentVerticalAlignment(VerticalAlignment alignment);

    void touchesCancelled() override;
    // A one-finger single tap of an enclosing view does not take a touch from a control, so a
    // button in a tappable cell still gets its own taps.
    bool gestureRecognizerShouldBegin(GestureRecognizer *recognizer) override;

protected:
    // Called after any state change; the default repaints.
    virtual void stateDidChange();
    // Where a touch still counts as inside while it is tracked (drag and touch-up events); the
    // bounds by default.
    virtual bool isInsideTrackingArea(const QPointF &point) const;
    // Tracking hooks in bounds coordinates; returning false from begin refuses the touch.
    virtual bool beginTracking(const QPointF &point);
    virtual void continueTracking(const QPointF &point);
    virtual void endTracking(const QPointF &point, bool inside);

    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    struct Target
    {
        QPointer<const QObject> receiver;
        bool hadReceiver;
        Events events;
        Action action;
    };

    void init();
    QPointF touchPoint(const QMouseEvent *event) const;

    QList<Target> m_targets;
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_tracking = false;
    bool m_touchInside = false;
    HorizontalAlignment m_horizontalAlignment = HorizontalAlignment::Center;
    VerticalAlignment m_verticalAlignment = VerticalAlignment::Center;
};

} // namespace pf

Q_DECLARE_OPERATORS_FOR_FLAGS(pf::Control::State)
Q_DECLARE_OPERATORS_FOR_FLAGS(pf::Control::Events)
