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

View *ViewReusePool::dequeue(const QString &identifier)
{
    auto it = m_views.find(identifier);
    if (it == m_views.end() || it->isEmpty())
        return nullptr;
    return it->takeLast();
}

} // namespace pf
