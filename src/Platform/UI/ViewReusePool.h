#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace pf {

class View;

// Views that left the screen, kept hidden under their reuse identifier until asked for again.
class ViewReusePool
{
public:
    void enqueue(const QString &identifier, View *view);
    // A pooled view of that identifier (still hidden), or nullptr.
    View *dequeue(const QString &identifier);

private:
    QHash<QString, QList<View *>> m_views;
};

} // namespace pf
