#pragma once

#include "Platform/UI/View.h"

#include <QList>
#include <QPointer>

class JurvanActionCellView;

namespace pf {
class GestureRecognizer;
} // namespace pf

// Action rows stacked without gaps between two hairlines (skin "k"); it measures itself as the
// sum of its rows, and a tap runs the action block of the row under the finger.
class JurvanTableCellsView : public pf::View
{
    Q_OBJECT

public:
    explicit JurvanTableCellsView(const QRectF &frame = {}, QWidget *parent = nullptr);

    QList<JurvanActionCellView *> cells() const;
    // A different list replaces the rows (each takes the stack's background) and sizes the
    // stack to fit; the same list again changes nothing.
    void setCells(const QList<JurvanActionCellView *> &cells);

    pf::View *topSeparator() const { return m_topSeparator; }
    pf::View *bottomSeparator() const { return m_bottomSeparator; }
    pf::View *cellsWrapperView() const { return m_cellsWrapperView; }

    // Also every row's background.
    void setBackgroundColor(const QColor &color);
    // The width asked (the application frame's when 0) and the sum of the rows' heights.
    QSizeF sizeThatFits(const QSizeF &size) const override;
    void handleViewTap(pf::GestureRecognizer *recognizer);

protected:
    void layoutSubviews() override;

private:
    void layoutSubcells();

    QList<QPointer<JurvanActionCellView>> m_cells;
    pf::View *m_topSeparator;
    pf::View *m_bottomSeparator;
    pf::View *m_cellsWrapperView;
};
