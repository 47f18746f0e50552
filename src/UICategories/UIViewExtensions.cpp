#include "UICategories/UIViewExtensions.h"

#include "Platform/UI/View.h"
#include "Platform/UI/ViewAnimation.h"

#include <QPointer>

namespace {

// Counts the view's calls: a fade's completion runs a turn after its end, by when a later call
// (the opposite fade, started by a reply) may have taken the view over; that call wins.
const char *const kFadeCallProperty = "uiViewExtensionsFadeCall";

qulonglong nextFadeCall(pf::View *view)
{
    const qulonglong call = view->property(kFadeCallProperty).toULongLong() + 1;
    view->setProperty(kFadeCallProperty, call);
    return call;
}

} // namespace

void UIViewExtensions::setHidden(pf::View *view, bool hidden, bool animated, const Completion &completion)
{
    if (!view)
        return;
    const qulonglong call = nextFadeCall(view);
    if (!animated) {
        view->setHidden(hidden);
        if (completion)
            completion();
        return;
    }
    view->setAlpha(hidden ? 1 : 0);
    view->setHidden(false);
    pf::ViewAnimation::animate(
        kFadeDuration, [view, hidden] { view->setAlpha(hidden ? 0 : 1); },
        [guard = QPointer<pf::View>(view), hidden, completion, call](bool finished) {
            if (!finished || !guard || guard->property(kFadeCallProperty).toULongLong() != call)
                return;
            guard->setAlpha(1);
            guard->setHidden(hidden);
            if (completion)
                completion();
        });
}
