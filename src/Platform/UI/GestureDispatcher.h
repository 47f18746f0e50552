#pragma once

#include "Platform/UI/GestureRecognizer.h"
#include "Platform/UI/Touch.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class QTouchEvent;
class QWidget;

namespace pf {

class View;

// Feeds the touches of each touch sequence to the recognisers of the touched view and its
// ancestors, and arbitrates among them as the phone does: the first to recognise prevents the
// others (unless a delegate lets them recognise together), a recogniser that requires another
// to fail waits for it, and a recognition that cancels touches takes the rest of the sequence
// away from the touched widget.
//
// Mouse events (left button) are one touch and are watched through an application event filter,
// so that a drag that starts on a button still reaches the scroll view behind it; real touch
// events reach views that accept them (those with multi-touch recognisers).
class GestureDispatcher : public QObject
{
    Q_OBJECT

public:
    static GestureDispatcher &instance();

    // Called by views that accept touch events.
    bool handleTouchEvent(View *view, QTouchEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class GestureRecognizer;
    using State = GestureRecognizer::State;

    GestureDispatcher();
    void requestState(GestureRecognizer *recognizer, State state);
    void recognizerDisabled(GestureRecognizer *recognizer);

    bool handleMouseEvent(QWidget *widget, QEvent *event);
    void touchesBegan(QWidget *target, const QList<Touch> &touches);
    void touchesMoved(const QList<Touch> &touches);
    void touchesEnded(const QList<Touch> &touches);
    void touchesCancelled();
    QList<GestureRecognizer *> receivers() const;

    void tryRecognize(GestureRecognizer *recognizer, State state);
    bool mustWait(GestureRecognizer *recognizer, bool *blocked) const;
    bool isPrevented(GestureRecognizer *recognizer) const;
    bool isAllowedToBegin(GestureRecognizer *recognizer) const;
    void fail(GestureRecognizer *recognizer);
    void finishContinuous(GestureRecognizer *recognizer, State state);
    void retryPending();
    void takeOver();
    void resetFinished();
    void scheduleReset();
    bool isParticipant(const GestureRecognizer *recognizer) const;
    static bool isFinal(State state);
    static bool simultaneous(GestureRecognizer *a, GestureRecognizer *b);

    QList<QPointer<GestureRecognizer>> m_receiving;    // get the touches of this sequence
    QList<QPointer<GestureRecognizer>> m_participants; // not yet reset (includes m_receiving)
    QHash<GestureRecognizer *, State> m_pending;       // recognised, waiting for others to fail
    QHash<int, Touch> m_touches;
    QPointer<View> m_hitView;
    bool m_tookOver = false;
    bool m_resetPosted = false;

    struct MouseSignature {
        int type = 0;
        qint64 timestamp = -1;
        QPointF position;
        bool operator==(const MouseSignature &) const = default;
    };
    MouseSignature m_lastMouse;
    bool m_lastMouseResult = false;
};

} // namespace pf
