#pragma once

#include "Platform/UI/Animation.h"
#include "Platform/UI/ViewProperty.h"

#include <QEasingCurve>
#include <QFlags>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <functional>

namespace pf {

class View;

// Block animations: the changes that the animations function makes to frame, bounds, centre,
// alpha, transform and background colour of any view are recorded and then played from the
// current to the new values. While the animation runs, the properties read as the values shown
// (the phone reads the final ones); the end state is the same.
class ViewAnimation : public Animation
{
    Q_OBJECT

public:
    enum Option {
        AllowUserInteraction = 1 << 1, // accepted; views are never blocked during animation
        BeginFromCurrentState = 1 << 2, // always the behaviour: a new animation takes over
        Repeat = 1 << 3,
        Autoreverse = 1 << 4,
        CurveEaseInOut = 0 << 16,
        CurveEaseIn = 1 << 16,
        CurveEaseOut = 2 << 16,
        CurveLinear = 3 << 16,
    };
    Q_DECLARE_FLAGS(Options, Option)

    using Block = std::function<void()>;
    using Completion = std::function<void(bool finished)>;

    // The completion runs one event-loop turn after the end; finished is false when another
    // animation or a direct change took over every property this one animated.
    static void animate(double duration, const Block &animations, const Completion &completion = {});
    static void animate(double duration, double delay, Options options, const Block &animations,
                        const Completion &completion = {});
    static void performWithoutAnimation(const Block &changes);

    // Called by the view's setters. Inside an animations block the change is recorded and true
    // is answered (the view must not apply it); outside, any running animation of that property
    // is dropped and false is answered.
    static bool intercept(View *view, ViewProperty property, const QVariant &from, const QVariant &to);

    QString description() const override;

protected:
    bool advance(qint64 elapsedMs) override;
    void complete() override;
    bool isEndless() const override;

private:
    struct Track {
        QPointer<View> view;
        ViewProperty property;
        QVariant from;
        QVariant to;
    };

    ViewAnimation(double duration, double delay, Options options);
    void record(View *view, ViewProperty property, const QVariant &from, const QVariant &to);
    void drop(View *view, ViewProperty property);
    void applyAt(qreal progress);

    qint64 m_durationMs;
    qint64 m_delayMs;
    Options m_options;
    QEasingCurve m_curve;
    QList<Track> m_tracks;
    bool m_hadTracks = false;
};

} // namespace pf

Q_DECLARE_OPERATORS_FOR_FLAGS(pf::ViewAnimation::Options)
