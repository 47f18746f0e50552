#pragma once

#include "Platform/UI/IndexPath.h"

#include <QHash>
#include <QList>
#include <QRectF>

#include <algorithm>

namespace pf {

// The cells of a virtualised view that are on screen now, by index path; table and collection
// views keep theirs here.
template <typename Cell>
class VisibleCells : public QHash<IndexPath, Cell *>
{
public:
    IndexPath indexPathOf(const Cell *cell) const
    {
        for (auto it = this->cbegin(); it != this->cend(); ++it) {
            if (it.value() == cell)
                return it.key();
        }
        return {};
    }

    QList<IndexPath> sortedIndexPaths() const
    {
        QList<IndexPath> paths = this->keys();
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    QList<Cell *> inIndexOrder() const
    {
        QList<Cell *> cells;
        for (const IndexPath &path : sortedIndexPaths())
            cells.append(this->value(path));
        return cells;
    }

    // Hands the cells outside `needed` to recycle, moves the kept ones to frameFor(path) and
    // asks obtain(path) for the missing ones (which inserts them itself).
    template <typename FrameFor, typename Obtain, typename Recycle>
    void showOnly(const QList<IndexPath> &needed, FrameFor frameFor, Obtain obtain, Recycle recycle)
    {
        QList<IndexPath> gone;
        for (auto it = this->cbegin(); it != this->cend(); ++it) {
            if (!needed.contains(it.key()))
                gone.append(it.key());
        }
        for (const IndexPath &path : gone)
            recycle(this->take(path), path);
        for (const IndexPath &path : needed) {
            Cell *cell = this->value(path);
            if (!cell) {
                obtain(path);
                continue;
            }
            const QRectF frame = frameFor(path);
            if (cell->frame() != frame)
                cell->setFrame(frame);
        }
    }
};

} // namespace pf
