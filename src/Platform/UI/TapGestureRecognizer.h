#pragma once

#include "Platform/Foundation/Timer.h"
#include "Platform/UI/GestureRecognizer.h"

namespace pf {

// Recognises after the required number of taps; fails when a finger moves away or the next
// tap is too late.
class TapGestureRecognizer : public GestureRecognizer
{
    Q_OBJECT

public:
    explicit TapGestureRecognizer(QObject *parent = nullptr);

    int numberOfTapsRequired() const { return m_tapsRequired; }
    void setNumberOfTapsRequired(int taps) { m_tapsRequired = qMax(1, taps); }
    int numberOfTouchesRequired() const { return m_touchesRequired; }
    void setNumberOfTouchesRequired(int touches) { m_touchesRequired = qMax(1, touches); }

    // A one-finger single tap of a view enclosing `view`: a control or a text input under it
    // keeps such taps for itself.
    static bool isEnclosingSingleTap(const GestureRecognizer *recognizer, const View *view);

    static constexpr qreal kAllowableMovement = 10;
    static constexpr int kNextTapTimeoutMs = 350;

protected:
    void touchesBegan(const QList<Touch> &touches) override;
    void touchesMoved(const QList<Touch> &touches) override;
    void touchesEnded(const QList<Touch> &touches) override;
    void reset() override;

private:
    int m_tapsRequired = 1;
    int m_touchesRequired = 1;
    int m_taps = 0;
    int m_maxTouches = 0;
    QPointF m_tapStart;
    QPointF m_firstTapStart;
    Timer m_nextTapTimer; // a run-loop timer, so that tests wait for the next tap on manual time
};

} // namespace pf
