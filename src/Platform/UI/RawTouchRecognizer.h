#pragma once

#include "Platform/UI/GestureRecognizer.h"
#include "Platform/UI/RawTouchHandler.h"

#include <QHash>

namespace pf {

// Hands the touches of its view to a handler as they come, with the phone's tap counts, for
// views that tell gestures apart themselves. It never recognises, so it takes nothing from other
// recognisers; when one of them takes the sequence, the handler hears that its touches were
// cancelled.
class RawTouchRecognizer : public GestureRecognizer
{
    Q_OBJECT

public:
    // A tap continues a run of taps when it starts this soon after the last one lifted and
    // this near to it; a finger that moves further than kTapSlop is no tap.
    static constexpr qint64 kMultiTapIntervalMs = 350;
    static constexpr qreal kMultiTapDistance = 45;
    static constexpr qreal kTapSlop = 10;

    explicit RawTouchRecognizer(RawTouchHandler *handler, QObject *parent = nullptr);

    bool needsTouchEvents() const override { return true; }

protected:
    void touchesBegan(const QList<Touch> &touches) override;
    void touchesMoved(const QList<Touch> &touches) override;
    void touchesEnded(const QList<Touch> &touches) override;
    void touchesCancelled(const QList<Touch> &touches) override;
    void reset() override;

private:
    struct Tracked {
        QPointF start;   // window pixels
        int tapCount = 1;
    };

    QList<RawTouch> rawTouches(const QList<Touch> &touches) const;
    void cancelTracked();

    RawTouchHandler *m_handler;
    QHash<int, Tracked> m_tracked;
    int m_lastTapCount = 0;
    qint64 m_lastTapTime = 0;
    QPointF m_lastTapPosition;
};

} // namespace pf
