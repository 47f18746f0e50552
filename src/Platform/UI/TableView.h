#pragma once

#include "Platform/UI/IndexPath.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TableGeometry.h"
#include "Platform/UI/TableUpdateMapping.h"
#include "Platform/UI/ViewReusePool.h"
#include "Platform/UI/VisibleCells.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMarginsF>
#include <QPair>
#include <QPointer>

namespace pf {

class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;

// A virtualised list of sections and rows. Only the cells of rows in view exist in the view
// tree; cells that scroll out go to a pool by reuse identifier and come back through
// dequeueReusableCell(). Section header and footer views come from the delegate once per
// reload and belong to the table; in the plain style they stay pinned while their section is
// in view. The table header and footer views are the caller's: a replaced one is only taken out.
class TableView : public ScrollView
{
    Q_OBJECT

public:
    enum class Style { Plain, Grouped };
    enum class SeparatorStyle { None, SingleLine };
    enum class ScrollPosition { None, Top, Middle, Bottom };
    // Every kind but None is shown as a fade with the other rows sliding into place.
    enum class RowAnimation { Fade, Right, Left, Top, Bottom, None, Middle, Automatic = 100 };

    explicit TableView(const QRectF &frame = {}, Style style = Style::Plain, QWidget *parent = nullptr);
    ~TableView() override;

    Style style() const { return m_style; }
    TableViewDataSource *dataSource() const { return m_dataSource; }
    void setDataSource(TableViewDataSource *dataSource);
    TableViewDelegate *delegate() const { return m_tableDelegate; }
    void setDelegate(TableViewDelegate *delegate);

    qreal rowHeight() const { return m_rowHeight; }
    void setRowHeight(qreal height) { m_rowHeight = height; }
    qreal sectionHeaderHeight() const { return m_sectionHeaderHeight; }
    void setSectionHeaderHeight(qreal height) { m_sectionHeaderHeight = height; }
    qreal sectionFooterHeight() const { return m_sectionFooterHeight; }
    void setSectionFooterHeight(qreal height) { m_sectionFooterHeight = height; }

    SeparatorStyle separatorStyle() const { return m_separatorStyle; }
    void setSeparatorStyle(SeparatorStyle style);
    QColor separatorColor() const { return m_separatorColor; }
    void setSeparatorColor(const QColor &color);
    // Left and right insets of the separator lines.
    QMarginsF separatorInset() const { return m_separatorInset; }
    void setSeparatorInset(const QMarginsF &inset);

    View *tableHeaderView() const { return m_tableHeaderView; }
    void setTableHeaderView(View *view);
    View *tableFooterView() const { return m_tableFooterView; }
    void setTableFooterView(View *view);

    bool allowsSelection() const { return m_allowsSelection; }
    void setAllowsSelection(bool allows);
    bool allowsMultipleSelection() const { return m_allowsMultipleSelection; }
    void setAllowsMultipleSelection(bool allows) { m_allowsMultipleSelection = allows; }

    // Data.
    void reloadData();
    void reloadSections(const QList<int> &sections, RowAnimation animation);
    void reloadRows(const QList<IndexPath> &indexPaths, RowAnimation animation);
    void insertSections(const QList<int> &sections, RowAnimation animation);
    void deleteSections(const QList<int> &sections, RowAnimation animation);
    void insertRows(const QList<IndexPath> &indexPaths, RowAnimation animation);
    void deleteRows(const QList<IndexPath> &indexPaths, RowAnimation animation);
    // The row's cell slides to its new place; in a batch the old path counts in the numbering from
    // before and the new one in the numbering after.
    void moveRowAtIndexPath(const IndexPath &indexPath, const IndexPath &newIndexPath);
    // Between these, deletions use the index paths from before and insertions those after.
    void beginUpdates();
    void endUpdates();

    TableViewCell *dequeueReusableCell(const QString &identifier);

    // Geometry, in content coordinates.
    int numberOfSections() const;
    int numberOfRowsInSection(int section) const;
    QRectF rectForSection(int section) const;
    QRectF rectForRowAtIndexPath(const IndexPath &indexPath) const;
    QRectF rectForHeaderInSection(int section) const;
    QRectF rectForFooterInSection(int section) const;
    IndexPath indexPathForRowAtPoint(const QPointF &point) const;
    IndexPath indexPathForCell(const TableViewCell *cell) const;
    QList<IndexPath> indexPathsForRowsInRect(const QRectF &rect) const;

    TableViewCell *cellForRowAtIndexPath(const IndexPath &indexPath) const;
    QList<TableViewCell *> visibleCells() const;
    QList<IndexPath> indexPathsForVisibleRows() const;
    View *headerViewForSection(int section) const;
    View *footerViewForSection(int section) const;

    // Selection (without delegate calls, as on the phone).
    IndexPath indexPathForSelectedRow() const;
    QList<IndexPath> indexPathsForSelectedRows() const { return m_selected; }
    void selectRowAtIndexPath(const IndexPath &indexPath, bool animated, ScrollPosition position);
    void deselectRowAtIndexPath(const IndexPath &indexPath, bool animated);

    void scrollToRowAtIndexPath(const IndexPath &indexPath, ScrollPosition position, bool animated);

    static constexpr double kUpdateAnimationDuration = 0.3;

Q_SIGNALS:
    // The rows were counted or the table's header or footer changed: numberOfRowsInSection()
    // and the header's frame answer anew.
    void geometryRebuilt();

protected:
    void contentOffsetDidChange() override;
    void layoutSubviews() override;
    void draw(QPainter &painter) override;

private:
    friend class TableViewCell;
    using Update = TableUpdateMapping::Update;
    using LeavingCells = QList<QPair<TableViewCell *, IndexPath>>;

    void cellWasTapped(TableViewCell *cell);
    void ensureLoaded();
    // Asks the delegate for every height, or reuses the last answers (table header or footer
    // changed).
    void rebuildGeometry(bool askHeights = true);
    std::vector<TableGeometry::SectionHeights> askSectionHeights();
    void askSectionViews(const QList<int> &sections);
    void layoutTable();
    void layoutCells();
    void layoutSectionViews();
    void layoutTableHeaderAndFooter();
    TableViewCell *obtainCell(const IndexPath &indexPath);
    void recycleCell(TableViewCell *cell, const IndexPath &indexPath);
    void applySeparatorLook(TableViewCell *cell, const IndexPath &indexPath) const;
    QRectF sectionViewFrame(int section, bool header) const;
    void queueUpdate(Update update, RowAnimation animation);
    void applyUpdates(const QList<Update> &updates, bool animated);
    // Steps of applyUpdates. Answers the frames of the cells that stay.
    QHash<TableViewCell *, QRectF> remapVisibleCells(const TableUpdateMapping &mapping, LeavingCells &leaving);
    void remapSelection(const TableUpdateMapping &mapping);
    void remapSectionViews(const TableUpdateMapping &mapping);
    void dropWhatIsPastTheTable(LeavingCells &leaving);
    void retireCells(const LeavingCells &leaving, bool animated);
    void animateFromOldFrames(const QHash<TableViewCell *, QRectF> &oldFrames);
    qreal headerHeightFor(int section) const;
    qreal footerHeightFor(int section) const;

    Style m_style;
    TableViewDataSource *m_dataSource = nullptr;
    TableViewDelegate *m_tableDelegate = nullptr;
    qreal m_rowHeight = 44;
    qreal m_sectionHeaderHeight;
    qreal m_sectionFooterHeight;
    SeparatorStyle m_separatorStyle = SeparatorStyle::SingleLine;
    QColor m_separatorColor {0xC8, 0xC7, 0xCC};
    QMarginsF m_separatorInset {15, 0, 0, 0};
    QPointer<View> m_tableHeaderView;
    QPointer<View> m_tableFooterView;
    bool m_allowsSelection = true;
    bool m_allowsMultipleSelection = false;

    bool m_loaded = false;
    TableGeometry m_geometry;
    std::vector<TableGeometry::SectionHeights> m_sectionHeights;
    VisibleCells<TableViewCell> m_visibleCells;
    ViewReusePool m_cellPool;
    QHash<IndexPath, TableViewCell *> m_cellsBeforeReload; // while reloadData lays the rows out again
    IndexPath m_obtainingPath;                             // while the data source makes its cell
    QHash<int, QPointer<View>> m_headerViews;
    QHash<int, QPointer<View>> m_footerViews;
    QList<QPointer<View>> m_shownSectionViews;
    QList<IndexPath> m_selected;
    int m_updateDepth = 0;
    QList<Update> m_batch;
    bool m_batchAnimated = false;
};

} // namespace pf
