#pragma once

#include "Platform/UI/View.h"

#include <QList>

#include <functional>

class JVSDFeedViewDelegate;

namespace pf {
class GestureRecognizer;
} // namespace pf

// One page of the card layout: its cards stacked from the top, their number, views and heights
// given by closures (or a delegate), and a tap on a card reported with its index and the point
// in the card's coordinates.
class JVSDFeedView : public pf::View
{
    Q_OBJECT

public:
    using NumberOfCellBlock = std::function<quint64(JVSDFeedView *view)>;
    using HeightForCellAtIndexBlock = std::function<double(JVSDFeedView *view, quint64 index)>;
    using CellAtIndexBlock = std::function<pf::View *(JVSDFeedView *view, quint64 index)>;
    using DidSelectCellAtIndexBlock = std::function<void(JVSDFeedView *view, quint64 index, const QPointF &point)>;
    using RecycleCellsBlock = std::function<void(JVSDFeedView *view, const QList<pf::View *> &subviews)>;

    explicit JVSDFeedView(const QRectF &frame = {}, QWidget *parent = nullptr);

    JVSDFeedViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(JVSDFeedViewDelegate *delegate) { m_delegate = delegate; }
    quint64 numberOfCell() const { return m_numberOfCell; }
    void setNumberOfCell(quint64 count) { m_numberOfCell = count; }
    void setNumberOfCellBlock(NumberOfCellBlock block) { m_numberOfCellBlock = std::move(block); }
    void setHeightForCellAtIndexBlock(HeightForCellAtIndexBlock block) { m_heightBlock = std::move(block); }
    void setCellAtIndexBlock(CellAtIndexBlock block) { m_cellBlock = std::move(block); }
    void setDidSelectCellAtIndexBlock(DidSelectCellAtIndexBlock block) { m_selectBlock = std::move(block); }
    void setRecycleCellsBlock(RecycleCellsBlock block) { m_recycleBlock = std::move(block); }

    // Hands back the cards (the recycling closure takes them over; without one they are deleted),
    // then stacks the new ones.
    void reloadData();
    // A tap at the point (page coordinates).
    void didTapAt(const QPointF &point);

private:
    JVSDFeedViewDelegate *m_delegate = nullptr;
    quint64 m_numberOfCell = 0;
    NumberOfCellBlock m_numberOfCellBlock;
    HeightForCellAtIndexBlock m_heightBlock;
    CellAtIndexBlock m_cellBlock;
    DidSelectCellAtIndexBlock m_selectBlock;
    RecycleCellsBlock m_recycleBlock;
};
