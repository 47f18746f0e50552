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
constexpr qreal kBottomDistance = 113;

// The toast on screen and the timer that will take it away; GUI thread only.
struct ToastState
{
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
    label->setTag(JVSDUtilitiesToast::kToastLabelTag);
    label->setFont(pf::Font::system(kFontSize));
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(kMinimumScaleFactor);
    label->setTextColor(Qt::white);
    label->setBackgroundColor(Qt::transparent);
    label->setTextAlignment(pf::TextAlignment::Center);
    label->setNumberOfLines(2);
    box->addSubview(label);
    return box;
}

// Cancels the timer and takes the toast away at once.
void forgetCurrentToast()
{
    if (QTimer *timer = current().timer) {
        timer->stop();
        timer->deleteLater();
    }
    current().timer = nullptr;
    if (pf::View *toast = current().view) {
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
        pf::MainQueue::post([view = QPointer<pf::View>(view), text, gravity, removal] {
            if (view)
                show(view, text, gravity, removal);
        });
        return;
    }
    forgetCurrentToast();
    pf::View *toast = toastViewForGravity(gravity, text);
    if (view)
        view->addSubview(toast);
    if (!removal)
        return;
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
    if (!current().view)
        current().view = makeToastView();
    pf::View *toast = current().view;
    toast->setFrame(toastFrameForGravity(gravity));
    if (auto *label = qobject_cast<pf::Label *>(toast->viewWithTag(kToastLabelTag)))
        label->setText(text);
    return toast;
}

QRectF JVSDUtilitiesToast::toastFrameForGravity(unsigned gravity)
{
    const QSizeF area = pf::Screen::main().applicationFrame().size();
    const qreal x = nearest((area.width() - kToastWidth) / 2);
    qreal y = nearest(area.height() - kBottomDistance);
    if (gravity == kGravityTop)
        y = kTopY;
    else if (gravity == kGravityCenter)
        y = nearest((area.height() - kToastHeight) / 2);
    return QRectF(x, y, kToastWidth, kToastHeight);
}
