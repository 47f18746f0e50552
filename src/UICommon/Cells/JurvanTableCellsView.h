#pragma once

#include "Platform/UI/View.h"

#include <QList>
#include <QPointer>

namespace pf {
class GestureRecognizer;
} // namespace pf

class JurvanActionCellView;

// Action rows stacked without gaps between two hairlines, as tall as the rows together; a tap
// runs the action of the row under the finger. The view owns its rows; rows left out of a new
// list are deleted once the current event is over.
class JurvanTableCellsView : public pf::View
{
    Q_OBJECT

public:
    explicit JurvanTableCellsView(const QRectF &frame = {}, QWidget *parent = nullptr);

    QList<JurvanActionCellView *> cells() const;
    // An element-wise equal list changes nothing; otherwise the rows take the view's background,
    // fill the wrapper in order and the view sizes itself to them.
    void setCells(const QList<JurvanActionCellView *> &cells);

    pf::View *topSeparator() const { return m_topSeparator; }
    pf::View *bottomSeparator() const { return m_bottomSeparator; }
    pf::View *cellsWrapperView() const { return m_cellsWrapperView; }

    // The view's and every row's background.
    void setBackgroundColor(const QColor &color);
    // Runs the action of the first row whose frame holds the tap; nothing elsewhere.
    void handleViewTap(pf::GestureRecognizer *recognizer);
    void handleTapAt(const QPointF &point);

    // The given width (the application frame's when 0) and the rows' fitting heights together.
    QSizeF sizeThatFits(const QSizeF &size) const override;
    void layoutSubcells();

protected:
    void layoutSubviews() override;

private:
    QList<QPointer<JurvanActionCellView>> m_cells;
    pf::View *m_topSeparator;
    pf::View *m_bottomSeparator;
    pf::View *m_cellsWrapperView;
};
