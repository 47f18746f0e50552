#include "Platform/UI/LayoutScheduler.h"

#include "Platform/UI/View.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

namespace pf {

namespace {

int depthOf(const View *view)
{
    int depth = 0;
    for (const View *v = view->superview(); v; v = v->superview())
        ++depth;
    return depth;
}

// A layout pass may ask for more layout (a parent resizing or making its children, each of which
// is then pending by itself); passes repeat until quiet, bounded so that two views resizing each
// other cannot hang the event loop.
constexpr int kMaxPasses = 32;

} // namespace

LayoutScheduler::LayoutScheduler()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

LayoutScheduler &LayoutScheduler::instance()
{
    static LayoutScheduler *scheduler = new LayoutScheduler;
    return *scheduler;
}

bool LayoutScheduler::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::UpdateRequest && !m_pending.isEmpty())
        run();
    return QObject::eventFilter(watched, event);
}

void LayoutScheduler::schedule(View *view)
{
    LayoutScheduler &self = instance();
    self.m_pending.append(view);
    self.post();
}

void LayoutScheduler::post()
{
    if (m_posted || !QCoreApplication::instance())
        return;
    m_posted = true;
    // Posted until it has run: a pass run meanwhile (a flush, a paint) leaves it queued, and
    // posting again would queue one more run, and wake the event loop, for every frame.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_posted = false;
            run();
        },
        Qt::QueuedConnection);
}

void LayoutScheduler::flush()
{
    instance().run();
}

void LayoutScheduler::run()
{
    for (int pass = 0; pass < kMaxPasses && !m_pending.isEmpty(); ++pass) {
        QList<QPointer<View>> pending;
        pending.swap(m_pending);
        QList<View *> views;
        for (const QPointer<View> &view : pending) {
            if (view && view->needsLayout())
                views.append(view);
        }
        std::stable_sort(views.begin(), views.end(),
                         [](View *a, View *b) { return depthOf(a) < depthOf(b); });
        QList<QPointer<View>> guarded(views.begin(), views.end());
        for (const QPointer<View> &view : guarded) {
            if (view)
                view->layoutSelfIfNeeded();
        }
    }
    if (!m_pending.isEmpty())
        post();
}

} // namespace pf
