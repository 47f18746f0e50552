/*
 * Plays view property changes made inside a block as timed, eased transitions. animate() pushes a
 * new animation onto a stack and runs the block; calls to intercept() made meanwhile become tracks
 * holding a start and an end value. The animation then joins a list of running ones, where
 * advance() turns elapsed time into progress and writes interpolated values back to the views.
 * Later changes to the same property consult that list, so a newer change takes the property away
 * from an older animation. Stack and list are shared static state without locking, so this belongs
 * on the GUI thread.
 */
#include "Platform/UI/ViewAnimation.h"

#include "Platform/UI/View.h"

#include <QColor>
#include <QRectF>
#include <QStringList>
#include <QTimer>
#include <QTransform>
#include <QtMath>

namespace pf {

namespace {

// The innermost animations block being recorded; nullptr entries are performWithoutAnimation.
QList<ViewAnimation *> &recordingStack()
{
    static QList<ViewAnimation *> stack;
    return stack;
}

// An animation enters once its block has been recorded, so one still waiting out its delay is here
// too, and leaves in the finished handler set up by animate().
QList<ViewAnimation *> &runningAnimations()
{
    static QList<ViewAnimation *> running;
    return running;
}

qreal lerp(qreal a, qreal b, qreal t)
{
    return a + (b - a) * t;
}

QColor lerpColor(QColor a, QColor b, qreal t)
{
    // Clear is "the other colour, transparent", so fading in from clear keeps the hue.
    if (!a.isValid())
        a = b.isValid() ? QColor(b.red(), b.green(), b.blue(), 0) : QColor(0, 0, 0, 0);
    // The first colour is valid by now, so two clear ends both become transparent black. From
    // clear to opaque red at 0.5 gives red at half opacity.
    if (!b.isValid())
        b = QColor(a.red(), a.green(), a.blue(), 0);
    return QColor::fromRgbF(lerp(a.redF(), b.redF(), t), lerp(a.greenF(), b.greenF(), t),
                            lerp(a.blueF(), b.blueF(), t), lerp(a.alphaF(), b.alphaF(), t));
}

// Transforms are interpolated decomposed (scale, rotation, shear-free), as the phone does, so
// that a scale animation stays a scale and a rotation turns.
struct Decomposed {
    qreal sx, sy, angle, tx, ty;
};

// The determinant carries the sign, so a mirror survives as a negative sy: m11 = -1, m22 = 1 gives
// sx 1, angle 180 degrees, det -1 and sy -1. A zero sx yields sy 0 instead of a division by zero.
Decomposed decompose(const QTransform &m)
{
    const qreal sx = std::hypot(m.m11(), m.m12());
    const qreal angle = std::atan2(m.m12(), m.m11());
    const qreal det = m.m11() * m.m22() - m.m12() * m.m21();
    const qreal sy = sx != 0 ? det / sx : 0;
    return {sx, sy, angle, m.dx(), m.dy()};
}

QTransform recompose(const Decomposed &d)
{
    QTransform t;
    // QTransform puts each new operation before the existing ones, so points are scaled first and
    // then rotated. The translation is multiplied on last and so stays unscaled, which lets tx and
    // ty be used as decompose() read them.
    t.rotateRadians(d.angle);
    t.scale(d.sx, d.sy);
    return t * QTransform::fromTranslate(d.tx, d.ty);
}

QTransform lerpTransform(const QTransform &a, const QTransform &b, qreal t)
{
    const Decomposed da = decompose(a);
    const Decomposed db = decompose(b);
    return recompose({lerp(da.sx, db.sx, t), lerp(da.sy, db.sy, t), lerp(da.angle, db.angle, t),
                      lerp(da.tx, db.tx, t), lerp(da.ty, db.ty, t)});
}

// The end value's type picks the method; types without a case are blended as plain numbers.
QVariant interpolate(const QVariant &from, const QVariant &to, qreal t)
{
    switch (to.typeId()) {
    case QMetaType::QRectF: {
        const QRectF a = from.toRectF(), b = to.toRectF();
        return QRectF(lerp(a.x(), b.x(), t), lerp(a.y(), b.y(), t), lerp(a.width(), b.width(), t),
                      lerp(a.height(), b.height(), t));
    }
    case QMetaType::QPointF: {
        const QPointF a = from.toPointF(), b = to.toPointF();
        return QPointF(lerp(a.x(), b.x(), t), lerp(a.y(), b.y(), t));
    }
    case QMetaType::QColor:
        return lerpColor(from.value<QColor>(), to.value<QColor>(), t);
    case QMetaType::QTransform:
        return lerpTransform(from.value<QTransform>(), to.value<QTransform>(), t);
    default:
        return lerp(from.toDouble(), to.toDouble(), t);
    }
}

QEasingCurve curveFor(ViewAnimation::Options options)
{
    // The curve choice sits in bits 16 and 17, so other option flags must be masked off before
    // comparing. A value matching none of the three tests keeps both control points and eases in
    // and out.
    const int curve = int(options) & (3 << 16);
    if (curve == ViewAnimation::CurveLinear)
        return QEasingCurve(QEasingCurve::Linear);
    QPointF c1(0.42, 0), c2(0.58, 1);
    if (curve == ViewAnimation::CurveEaseIn)
        c2 = QPointF(1, 1);
    else if (curve == ViewAnimation::CurveEaseOut)
        c1 = QPointF(0, 0);
    QEasingCurve easing(QEasingCurve::BezierSpline);
    easing.addCubicBezierSegment(c1, c2, QPointF(1, 1));
    return easing;
}

QString propertyName(ViewProperty property)
{
    switch (property) {
    case ViewProperty::Frame:
        return QStringLiteral("frame");
    case ViewProperty::Bounds:
        return QStringLiteral("bounds");
    case ViewProperty::Center:
        return QStringLiteral("center");
    case ViewProperty::Alpha:
        return QStringLiteral("alpha");
    case ViewProperty::Transform:
        return QStringLiteral("transform");
    case ViewProperty::BackgroundColor:
        return QStringLiteral("backgroundColor");
    }
    return {};
}

// The view's class and those of the views it stands in, innermost first; "off screen" when its
// window is not shown.
QString placeOf(const View *view)
{
    QStringList chain;
    for (const QWidget *widget = view; widget && chain.size() < 4; widget = widget->parentWidget())
        chain.append(QString::fromLatin1(widget->metaObject()->className()));
    if (!view->window()->isVisible())
        chain.append(QStringLiteral("off screen"));
    return chain.join(QStringLiteral(" in "));
}

// Negative times become 0 and fractions are rounded: 0.25 s gives 250, while 0.0004 s gives 0 and
// counts as no time at all.
qint64 toMs(double seconds)
{
    return qMax<qint64>(0, qRound64(seconds * 1000));
}

} // namespace

ViewAnimation::ViewAnimation(double duration, double delay, Options options)
    : m_durationMs(toMs(duration)), m_delayMs(toMs(delay)), m_options(options),
      m_curve(curveFor(options))
{
}

void ViewAnimation::animate(double duration, const Block &animations, const Completion &completion)
{
    animate(duration, 0, CurveEaseInOut, animations, completion);
}

void ViewAnimation::animate(double duration, double delay, Options options, const Block &animations,
                            const Completion &completion)
{
    auto *animation = new ViewAnimation(duration, delay, options);
    recordingStack().append(animation);
    if (animations)
        animations();
    recordingStack().removeLast();

    // Connected before the zero-time branch below, which emits finished itself and relies on this
    // handler for clean-up.
    connect(animation, &Animation::finished, animation, [animation, completion](bool finished) {
        runningAnimations().removeAll(animation);
        animation->deleteLater();
        // The completion runs from the event loop, not inside the signal. It is captured by value
        // because the animation may be deleted first.
        if (completion)
            QTimer::singleShot(0, [completion, finished] { completion(finished); });
    });
    runningAnimations().append(animation);
    // With neither duration nor delay the end values are in place before animate() returns; only
    // the completion comes later.
    if (animation->m_durationMs == 0 && animation->m_delayMs == 0) {
        animation->complete();
        emit animation->finished(true);
        return;
    }
    animation->start();
}

void ViewAnimation::performWithoutAnimation(const Block &changes)
{
    // The null entry hides any enclosing animate() block, so intercept() records nothing until it
    // is popped.
    recordingStack().append(nullptr);
    changes();
    recordingStack().removeLast();
}

bool ViewAnimation::intercept(View *view, ViewProperty property, const QVariant &from,
                              const QVariant &to)
{
    ViewAnimation *recording = recordingStack().isEmpty() ? nullptr : recordingStack().last();
    // Iterates over a copy, since dropping a track can stop an animation and its finished handler
    // edits the shared list.
    const QList<ViewAnimation *> running = runningAnimations();
    for (ViewAnimation *animation : running) {
        if (animation != recording)
            animation->drop(view, property);
    }
    if (!recording)
        return false;
    recording->record(view, property, from, to);
    return true;
}

void ViewAnimation::record(View *view, ViewProperty property, const QVariant &from,
                           const QVariant &to)
{
    // A repeated change in one block keeps the first start value and moves only the end: alpha 1
    // to 0.5, then 0.5 to 0, plays as 1 to 0.
    for (Track &track : m_tracks) {
        if (track.view == view && track.property == property) {
            track.to = to;
            return;
        }
    }
    m_tracks.append({view, property, from, to});
    m_hadTracks = true;
}

void ViewAnimation::drop(View *view, ViewProperty property)
{
    const auto removed = m_tracks.removeIf([&](const Track &track) {
        return track.view == view && track.property == property;
    });
    // An animation that has lost its last track has nothing left to move, so it ends early instead
    // of running out its time.
    if (removed && m_hadTracks && m_tracks.isEmpty() && isRunning())
        stop();
}

void ViewAnimation::applyAt(qreal progress)
{
    const qreal eased = m_curve.valueForProgress(progress);
    for (const Track &track : std::as_const(m_tracks)) {
        // Goes past intercept(), otherwise each frame would count as a new change and drop the
        // very track being played.
        if (track.view)
            track.view->applyAnimatedValue(track.property, interpolate(track.from, track.to, eased));
    }
}

// Returns true once the end values have been applied. During the delay no value is written.
bool ViewAnimation::advance(qint64 elapsedMs)
{
    const qint64 active = elapsedMs - m_delayMs;
    if (active < 0)
        return false;
    // Reached with a delay but no duration; it also keeps the division below from dividing by
    // zero.
    if (m_durationMs == 0) {
        complete();
        return true;
    }
    qreal cycles = qreal(active) / qreal(m_durationMs);
    if (!(m_options & Repeat) && cycles >= 1) {
        complete();
        return true;
    }
    // The whole part counts finished cycles and the fraction is the place in the current one. With
    // Repeat and Autoreverse over 300 ms, 375 ms is 1.25 cycles; cycle 1 is odd, so 0.25 becomes
    // 0.75 on the way back.
    qreal progress = cycles - std::floor(cycles);
    if ((m_options & Autoreverse) && int(std::floor(cycles)) % 2 == 1)
        progress = 1 - progress;
    applyAt(progress);
    return false;
}

// Writes the recorded end values directly, so the result is exact and free of interpolation
// rounding.
void ViewAnimation::complete()
{
    for (const Track &track : std::as_const(m_tracks)) {
        if (track.view)
            track.view->applyAnimatedValue(track.property, track.to);
    }
}

QString ViewAnimation::description() const
{
    QStringList moved;
    for (const Track &track : m_tracks) {
        moved.append(propertyName(track.property) + QStringLiteral(" of ")
                     + (track.view ? placeOf(track.view) : QStringLiteral("a view gone")));
    }
    return QStringLiteral("%1 of %2 ms after %3 ms: %4")
        .arg(Animation::description())
        .arg(m_durationMs)
        .arg(m_delayMs)
        .arg(moved.join(QStringLiteral(", ")));
}

bool ViewAnimation::isEndless() const
{
    return m_options & Repeat;
}

} // namespace pf
