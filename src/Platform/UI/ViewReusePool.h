#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace pf {

class View;

// Views that left the screen, kept stowed (hidden, out of sight: see View::stow) under their reuse
// identifier until asked for again.
class ViewReusePool
{
public:
    void enqueue(const QString &identifier, View *view);
    // A pooled view of that identifier (still stowed), or nullptr; the preferred one when it is
    // pooled under that identifier.
    View *dequeue(const QString &identifier, const View *preferred = nullptr);

    // A pooled cell of that identifier, readied for its next use, or nullptr.
    template <typename Cell>
    Cell *dequeueCell(const QString &identifier, const View *preferred = nullptr)
    {
        auto *cell = static_cast<Cell *>(dequeue(identifier, preferred));
        if (cell)
            cell->prepareForReuse();
        return cell;
    }

private:
    QHash<QString, QList<View *>> m_views;
};

} // namespace pf
