#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "ViewControllers/Shared/Share/ImageSelectionView/JVSDImageSelectionCellView.h"

#include <QList>
#include <QPointer>

class JVSDImageSelectionView;

namespace pf {
class ScrollView;
} // namespace pf

// Supplies the strip's columns.
class JVSDImageSelectionViewDataSource
{
public:
    virtual ~JVSDImageSelectionViewDataSource() = default;
    virtual int numberOfViewsInSelectionView(JVSDImageSelectionView *view) = 0;
    // The strip takes the view over.
    virtual pf::View *selectionViewViewForColumnAtIndex(JVSDImageSelectionView *view, int index) = 0;
};

// Hears which column was chosen.
class JVSDImageSelectionViewDelegate
{
public:
    virtual ~JVSDImageSelectionViewDelegate() = default;
    virtual void selectionViewDidSelectView(JVSDImageSelectionView *view, pf::View *column, int index)
    {
        (void)view;
        (void)column;
        (void)index;
    }
};

// A horizontal strip of columns from a data source, each scaled to the strip's height, 10 points
// apart; a strip narrower than its frame shrinks to its content. GUI thread.
class JVSDImageSelectionView : public pf::View, public JVSDImageSelectionCellViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kColumnGap = 10;
    static constexpr qreal kStripHeight = 140;
    static constexpr double kGlideDelaySeconds = 0.2;
    static constexpr double kGlideSeconds = 0.4;

    explicit JVSDImageSelectionView(const QRectF &frame = {}, QWidget *parent = nullptr);

    JVSDImageSelectionViewDataSource *dataSource() const { return m_dataSource.get(); }
    void setDataSource(JVSDImageSelectionViewDataSource *dataSource) { m_dataSource = dataSource; }
    JVSDImageSelectionViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JVSDImageSelectionViewDelegate *delegate) { m_delegate = delegate; }

    pf::ScrollView *scrollView() const { return m_scrollView; }
    QPointF contentOffset() const;
    QSizeF contentSize() const;
    void setContentOffset(const QPointF &offset, bool animated);

    // The size scaled to the strip's height, keeping its aspect ratio.
    QSizeF adjustCellSize(const QSizeF &size) const;
    // Rebuilds the columns from the data source.
    void reloadData();
    // Brings the column to the leading edge; near the end the strip glides to its last column
    // instead, so it ends flush with it. An index out of range does nothing.
    void setScrollToIndex(int index, bool animated);

    void selectionCellViewTouched(JVSDImageSelectionCellView *cell) override;

private:
    qreal maximumOffset() const;

    pf::DelegatePointer<JVSDImageSelectionViewDataSource> m_dataSource;
    pf::DelegatePointer<JVSDImageSelectionViewDelegate> m_delegate;
    pf::View *m_containerView;
    pf::ScrollView *m_scrollView;
    QList<QPointer<pf::View>> m_columns;
};
