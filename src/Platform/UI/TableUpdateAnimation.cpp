/*
 * Animates cells between two states: the starting state is set at once, and the end state is set
 * inside the block given to ViewAnimation::animate(). Sliding takes a cell's current frame as its
 * target, so the table must be laid out first.
 */
#include "Platform/UI/TableUpdateAnimation.h"

#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/ViewAnimation.h"

#include <QPair>
#include <QPointer>

namespace pf {

void TableUpdateAnimation::fadeOut(TableViewCell *cell, std::function<void(TableViewCell *)> gone)
{
    // The cell may be deleted before the fade ends; the guard lets the completion notice.
    QPointer<TableViewCell> guard(cell);
    ViewAnimation::animate(TableView::kUpdateAnimationDuration, [cell] { cell->setAlpha(0); }, [guard, gone = std::move(gone)](bool) {
        if (!guard)
            return;
        // Made opaque before being handed on, or a reused cell would start out invisible.
        guard->setAlpha(1);
        gone(guard);
    });
}

void TableUpdateAnimation::slideAndFadeIn(const QList<TableViewCell *> &cells,
                                          const QHash<TableViewCell *, QRectF> &oldFrames)
{
    QList<QPair<TableViewCell *, QRectF>> moves;
    QList<TableViewCell *> appearing;
    for (TableViewCell *cell : cells) {
        if (!oldFrames.contains(cell)) {
            appearing.append(cell);
        } else if (oldFrames.value(cell) != cell->frame()) {
            // The target is noted before the cell is put back to its old frame, which would
            // overwrite it.
            moves.append({cell, cell->frame()});
            cell->setFrame(oldFrames.value(cell));
        }
    }
    for (TableViewCell *cell : appearing)
        cell->setAlpha(0);
    ViewAnimation::animate(TableView::kUpdateAnimationDuration, [moves, appearing] {
        for (const auto &[cell, frame] : moves)
            cell->setFrame(frame);
        for (TableViewCell *cell : appearing)
            cell->setAlpha(1);
    });
}

} // namespace pf
