#include "UICategories/UIViewExtensions.h"

#include "Platform/UI/View.h"
#include "Platform/UI/ViewAnimation.h"

#include <QPointer>

void UIViewExtensions::setHidden(pf::View *view, bool hidden, bool animated, const Completion &completion)
{
    if (!view)
        return;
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
        [guard = QPointer<pf::View>(view), hidden, completion](bool finished) {
            if (!finished || !guard)
                return;
            guard->setAlpha(1);
            guard->setHidden(hidden);
            if (completion)
                completion();
        });
}
