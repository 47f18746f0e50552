#pragma once

#include "Platform/UI/Animation.h"

#include <QPointer>
#include <QString>
#include <QTransform>

namespace pf {

class View;

// A turning view (spinners): a full turn about the centre per period, repeated a number of times
// or without end, kept on the view under a key. Removing it restores the view's transform.
class RotationAnimation : public Animation
{
    Q_OBJECT

public:
    static constexpr int kRepeatForever = -1;

    // Replaces an animation under the same key.
    static RotationAnimation *add(View *view, const QString &key, double secondsPerTurn,
                                  bool clockwise = true, int repeatCount = kRepeatForever);
    static void remove(View *view, const QString &key);
    static bool has(const View *view, const QString &key);

    ~RotationAnimation() override;

protected:
    bool advance(qint64 elapsedMs) override;
    void complete() override;
    bool isEndless() const override { return m_repeatCount == kRepeatForever; }

private:
    RotationAnimation(View *view, double secondsPerTurn, bool clockwise, int repeatCount);
    void restore();

    QPointer<View> m_view;
    QTransform m_base;
    qint64 m_periodMs;
    bool m_clockwise;
    int m_repeatCount;
};

} // namespace pf
