#pragma once

#include "Platform/UI/Touch.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

namespace pf {

class GestureRecognizerDelegate;
class View;

// Turns the touches that land on a view (or its subviews) into a gesture. Subclasses read the
// touches and request states; the GestureDispatcher decides among the recognisers that see the
// same touches (failure requirements, simultaneity, the delegate's veto) and runs the actions.
class GestureRecognizer : public QObject
{
    Q_OBJECT

public:
    enum class State { Possible, Began, Changed, Ended, Cancelled, Failed };
    static constexpr State Recognized = State::Ended;
    using Action = std::function<void(GestureRecognizer *recognizer)>;

    explicit GestureRecognizer(QObject *parent = nullptr);
    ~GestureRecognizer() override;

    void addAction(const Action &action) { m_actions.append(action); }
    State state() const { return m_state; }
    View *view() const;

    bool isEnabled() const { return m_enabled; }
    // Switching off a recogniser in the middle of a gesture cancels it.
    void setEnabled(bool enabled);

    GestureRecognizerDelegate *delegate() const { return m_delegate; }
    void setDelegate(GestureRecognizerDelegate *delegate) { m_delegate = delegate; }

    // This recogniser recognises only once the other has failed.
    void requireGestureRecognizerToFail(GestureRecognizer *other);
    QList<GestureRecognizer *> failureRequirements() const;

    bool cancelsTouchesInView() const { return m_cancelsTouchesInView; }
    void setCancelsTouchesInView(bool cancels) { m_cancelsTouchesInView = cancels; }

    // The centroid of the touches, in the view's bounds coordinates (nullptr: top-level pixels).
    QPointF locationInView(const View *view) const;
    int numberOfTouches() const { return int(m_touches.size()); }
    // Multi-finger recognisers need real touch events; the view then accepts them.
    virtual bool needsTouchEvents() const { return false; }

protected:
    virtual void touchesBegan(const QList<Touch> &touches) = 0;
    virtual void touchesMoved(const QList<Touch> &touches) = 0;
    virtual void touchesEnded(const QList<Touch> &touches) = 0;
    virtual void touchesCancelled(const QList<Touch> &touches);
    // Back to Possible after a gesture; subclasses clear their own tracking.
    virtual void reset() {}

    // A request: the dispatcher may hold a recognition back or turn it into a failure.
    void setState(State state);
    // A continuous gesture that has begun and not yet ended.
    bool isUnderWay() const { return m_state == State::Began || m_state == State::Changed; }
    const QList<Touch> &touches() const { return m_touches; }
    QPointF centroid() const;
    // A vector in top-level pixels expressed in a view's coordinates (its transforms undone).
    static QPointF vectorInView(const QPointF &vector, const View *view);

private:
    friend class GestureDispatcher;
    friend class View;
    void deliverBegan(const QList<Touch> &touches);
    void deliverMoved(const QList<Touch> &touches);
    void deliverEnded(const QList<Touch> &touches);
    void deliverCancelled();
    void runActions();
    void resetToPossible();

    QPointer<View> m_view;
    GestureRecognizerDelegate *m_delegate = nullptr;
    QList<Action> m_actions;
    QList<QPointer<GestureRecognizer>> m_requiredToFail;
    QList<Touch> m_touches;
    QPointF m_lastCentroid;
    State m_state = State::Possible;
    bool m_enabled = true;
    bool m_cancelsTouchesInView = true;
};

} // namespace pf
