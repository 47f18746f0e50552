#include "Platform/UI/ViewReusePool.h"

#include "Platform/UI/View.h"

namespace pf {

void ViewReusePool::enqueue(const QString &identifier, View *view)
{
    if (!view)
        return;
    view->stow();
    m_views[identifier].append(view);
}

View *ViewReusePool::dequeue(const QString &identifier, const View *preferred)
{
    auto it = m_views.find(identifier);
    if (it == m_views.end() || it->isEmpty())
        return nullptr;
    const qsizetype index = preferred ? it->indexOf(preferred) : -1;
    return index >= 0 ? it->takeAt(index) : it->takeLast();
}

} // namespace pf
