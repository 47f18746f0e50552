#include "UICommon/Toasts/JurvanToastTransitions.h"

#include "Platform/UI/View.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICommon/Toasts/JurvanToastBounceInAnimation.h"
#include "UICommon/Toasts/JurvanToastBounceOutAnimation.h"

#include <QPointer>
#include <QTimer>

namespace {

void animate(const std::function<void()> &changes, const std::function<void(bool finished)> &after = {},
             const JurvanToastTransitions::Completion &completion = {})
{
    pf::ViewAnimation::animate(JurvanToastTransitions::kFadeDuration, changes, [after, completion](bool finished) {
        if (after)
            after(finished);
        if (completion)
            completion();
    });
}

void play(ScaleKeyframeAnimation *animation, const JurvanToastTransitions::Completion &completion)
{
    QObject::connect(animation, &pf::Animation::finished, [completion] {
        if (completion)
            QTimer::singleShot(0, completion);
    });
    animation->start();
}

} // namespace

void JurvanToastTransitions::bounceIn(pf::View *view, const Completion &completion)
{
    play(JurvanToastBounceInAnimation::animation(view), completion);
}

void JurvanToastTransitions::bounceOut(pf::View *view, const Completion &completion)
{
    play(JurvanToastBounceOutAnimation::animation(view), completion);
}

void JurvanToastTransitions::fadeIn(pf::View *view, const Completion &completion)
{
    view->setAlpha(0);
    view->setHidden(false);
    animate([view] { view->setAlpha(1); }, {}, completion);
}

void JurvanToastTransitions::fadeOut(pf::View *view, const Completion &completion)
{
    view->setAlpha(1);
    view->setHidden(false);
    QPointer<pf::View> guard(view);
    animate([view] { view->setAlpha(0); },
            [guard](bool finished) {
                if (!finished || !guard)
                    return;
                guard->setAlpha(1);
                guard->setHidden(true);
            },
            completion);
}

void JurvanToastTransitions::fadeInBackgroundColor(pf::View *view, const QColor &color, const Completion &completion)
{
    animate([view, color] { view->setBackgroundColor(color); }, {}, completion);
}

void JurvanToastTransitions::fadeOutBackgroundColor(pf::View *view, const Completion &completion)
{
    animate([view] { view->setBackgroundColor(Qt::transparent); }, {}, completion);
}
