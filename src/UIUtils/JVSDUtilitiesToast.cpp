/*
 * Shows a short message over a view and takes it away again, keeping the current box and its timer
 * in one static state. A show call moves to the GUI thread if needed, clears the previous toast,
 * builds and places the new one, and starts a timer when a removal was asked for. The timer and
 * the manual removal end in the same clearing step; the timer alone goes on to tell the caller.
 * Text of two lines is narrowed so that both lines come out about equally long.
 */
#include "UIUtils/JVSDUtilitiesToast.h"

#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"

#include <QPointer>
#include <QTimer>

#include <cmath>

namespace {

constexpr qreal kLabelInset = 5;
constexpr qreal kFontSize = 15;
constexpr qreal kMinimumScaleFactor = 0.7;
constexpr qreal kCornerRadius = 5;
constexpr qreal kTopY = 50;
// Measured from the bottom of the area to the top edge of the box: with a height of 54, the box
// ends 59 points above the bottom.
constexpr qreal kBottomDistance = 113;

// The toast on screen and the timer that will take it away; GUI thread only.
struct ToastState
{
    // The view the toast was added to may be destroyed and take the toast with it. The guarded
    // pointer then reads null, and the next toast gets a new box.
    QPointer<pf::View> view;
    QPointer<QTimer> timer;
};

ToastState &current()
{
    static ToastState state;
    return state;
}

// The whole number nearest to the value in single precision, halves away from zero.
qreal nearest(qreal value)
{
    return qreal(std::lround(float(value)));
}

int milliseconds(float seconds)
{
    // Zero, negative, infinite and NaN durations become 0, which lets the timer fire on the next
    // pass of the event loop. 1.5 seconds becomes 1500.
    return std::isfinite(seconds) && seconds > 0 ? int(std::lround(double(seconds) * 1000)) : 0;
}

pf::View *makeToastView()
{
    auto *box = new pf::View(QRectF(0, 0, JVSDUtilitiesToast::kToastWidth, JVSDUtilitiesToast::kToastHeight));
    box->setBackgroundColor(QColor::fromRgbF(0, 0, 0, 0.5));
    box->setCornerRadius(kCornerRadius);
    box->setUserInteractionEnabled(false);
    auto *label = new pf::Label(QRectF(kLabelInset, kLabelInset, JVSDUtilitiesToast::kToastWidth - 2 * kLabelInset,
                                       JVSDUtilitiesToast::kToastHeight - 2 * kLabelInset));
    // The tag is how toastViewForGravity finds the label inside the box again.
    label->setTag(JVSDUtilitiesToast::kToastLabelTag);
    label->setFont(pf::Font::system(kFontSize));
    label->setAdjustsFontSizeToFitWidth(true);
    // Text too long for two lines may shrink to 0.7 of 15, that is 10.5 points.
    label->setMinimumScaleFactor(kMinimumScaleFactor);
    label->setTextColor(Qt::white);
    label->setBackgroundColor(Qt::transparent);
    label->setTextAlignment(pf::TextAlignment::Center);
    label->setNumberOfLines(2);
    box->addSubview(label);
    return box;
}

// The narrowest width, up to the full one, at which the text takes the lines it takes at the full
// width: two lines then run about even, and no second line holds a last character alone. A text
// of one line, or of more lines than the label shows (it shrinks), keeps the full width.
qreal toastBalancedTextWidth(const QString &text, const QFont &font, qreal fullWidth)
{
    pf::Label measure;
    measure.setFont(font);
    measure.setText(text);
    // Measured while the label still has its default of one line, so the result is the length of
    // the whole text and may exceed fullWidth. Setting the line count earlier would break the
    // comparison below.
    const qreal oneLineWidth = measure.sizeThatFits(QSizeF(fullWidth, 0)).width();
    measure.setNumberOfLines(0);
    // A zero width sets no limit here, so this is the height of one line, doubled.
    const qreal twoLinesHeight = 2 * measure.sizeThatFits(QSizeF(0, 0)).height();
    if (oneLineWidth <= fullWidth || measure.sizeThatFits(QSizeF(fullWidth, 0)).height() > twoLinesHeight)
        return fullWidth;
    // Two lines cannot be narrower than half the text. With 260 on one line and 200 available, the
    // search starts at 130 and widens by one point until the text fits in two lines.
    for (qreal width = std::ceil(oneLineWidth / 2); width < fullWidth; ++width) {
        if (measure.sizeThatFits(QSizeF(width, 0)).height() <= twoLinesHeight)
            return width;
    }
    return fullWidth;
}

// Cancels the timer and takes the toast away at once.
void forgetCurrentToast()
{
    if (QTimer *timer = current().timer) {
        timer->stop();
        // Deletion is deferred because this may run inside the timer's own timeout. The handler
        // and the Removal it holds must stay alive until that call has returned.
        timer->deleteLater();
    }
    current().timer = nullptr;
    if (pf::View *toast = current().view) {
        // Takes the box off the screen now; the deferred deletion alone would leave it visible
        // until the event loop runs again.
        toast->removeFromSuperview();
        toast->deleteLater();
    }
    current().view = nullptr;
}

} // namespace

void JVSDUtilitiesToast::showToastInView(pf::View *view, const QString &text, float duration, unsigned gravity)
{
    show(view, text, gravity, Removal{duration, true, {}});
}

void JVSDUtilitiesToast::showToastInView(pf::View *view, const QString &text, float duration, unsigned gravity,
                                         const Completion &completionBlock)
{
    show(view, text, gravity, Removal{duration, false, completionBlock});
}

void JVSDUtilitiesToast::showToastInView(pf::View *view, const QString &text, unsigned gravity)
{
    show(view, text, gravity, std::nullopt);
}

void JVSDUtilitiesToast::show(pf::View *view, const QString &text, unsigned gravity,
                              const std::optional<Removal> &removal)
{
    if (!pf::MainQueue::isMainThread()) {
        // The text and the removal are copied for the later turn, and the view is guarded: if it
        // is destroyed before then, no toast is shown.
        pf::MainQueue::post([view = QPointer<pf::View>(view), text, gravity, removal] {
            if (view)
                show(view, text, gravity, removal);
        });
        return;
    }
    // Must come before toastViewForGravity, which would otherwise reuse the old box and leave the
    // old timer running against it.
    forgetCurrentToast();
    pf::View *toast = toastViewForGravity(gravity, text);
    if (view)
        view->addSubview(toast);
    // Without a removal no timer exists, and the box stays until something else clears it.
    if (!removal)
        return;
    // The timer has no parent; forgetCurrentToast deletes it, both after it fires and when it is
    // cut short.
    auto *timer = new QTimer;
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, timer, [removal = *removal] { removeToastFromParentViewByTimer(removal); });
    current().timer = timer;
    timer->start(milliseconds(removal->duration));
}

void JVSDUtilitiesToast::showUnavailableInView(pf::View *view)
{
    showToastInView(view, kUnavailableText, 2, kGravityCenter);
}

void JVSDUtilitiesToast::removeToastFromParentView()
{
    if (!pf::MainQueue::isMainThread()) {
        // The posted call removes whichever toast is current when it runs, which may be a newer
        // one than at the time of the request.
        pf::MainQueue::post(&JVSDUtilitiesToast::removeToastFromParentView);
        return;
    }
    forgetCurrentToast();
}

void JVSDUtilitiesToast::removeToastFromParentViewByTimer(const Removal &removal)
{
    // Forgotten before anyone hears of it, so that a toast shown in answer stays the current one.
    forgetCurrentToast();
    if (removal.notifies)
        pf::NotificationCenter::defaultCenter().post(ToastViewRemovedFromSuperViewNotification);
    else if (removal.completion)
        pf::MainQueue::post(removal.completion);
}

pf::View *JVSDUtilitiesToast::toastViewForGravity(unsigned gravity, const QString &text)
{
    // A direct call while a toast is showing moves and rewrites that same box, and its running
    // timer is left unchanged.
    if (!current().view)
        current().view = makeToastView();
    pf::View *toast = current().view;
    toast->setFrame(toastFrameForGravity(gravity));
    if (auto *label = qobject_cast<pf::Label *>(toast->viewWithTag(kToastLabelTag))) {
        label->setText(text);
        const qreal fullWidth = kToastWidth - 2 * kLabelInset;
        const qreal width = toastBalancedTextWidth(text, label->font(), fullWidth);
        // The narrowed label is centred in the box: a width of 138 out of 200 gives x = 5 + 31 =
        // 36, which leaves 36 on the right as well.
        label->setFrame(QRectF(kLabelInset + (fullWidth - width) / 2, kLabelInset, width, kToastHeight - 2 * kLabelInset));
    }
    return toast;
}

QRectF JVSDUtilitiesToast::toastFrameForGravity(unsigned gravity)
{
    // Just the size is used, not the origin. An area of 320 x 548 gives x = 55, and y = 50 at the
    // top, 247 in the centre and 435 near the bottom.
    const QSizeF area = pf::Screen::main().applicationFrame().size();
    // Rounded to whole points so that the box does not start between two: a width of 375 gives
    // 82.5, which becomes 83.
    const qreal x = nearest((area.width() - kToastWidth) / 2);
    qreal y = nearest(area.height() - kBottomDistance);
    if (gravity == kGravityTop)
        y = kTopY;
    else if (gravity == kGravityCenter)
        y = nearest((area.height() - kToastHeight) / 2);
    return QRectF(x, y, kToastWidth, kToastHeight);
}
