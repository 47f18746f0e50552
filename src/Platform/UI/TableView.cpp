/*
 * Shows the sections and rows of a data source in a scroll view, holding cells just for the rows
 * in view. Heights asked of the delegate are turned into m_geometry, which tells layout which rows
 * and sections the bounds touch; cells come from the data source and go back to m_cellPool when
 * they leave. Changes arrive as a full reload or as updates that renumber cells, selection and
 * section views before the geometry is measured again. While m_loaded is false, updates and offset
 * changes are ignored, and the next layout loads everything.
 */
#include "Platform/UI/TableView.h"

#include "Platform/UI/Screen.h"
#include "Platform/UI/TableScrollPosition.h"
#include "Platform/UI/TableSectionViews.h"
#include "Platform/UI/TableSelectionRules.h"
#include "Platform/UI/TableUpdateAnimation.h"
#include "Platform/UI/TableUpdateMapping.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"

#include <QPainter>

namespace pf {

namespace {

const QColor kGroupedBackground(0xEF, 0xEF, 0xF4);
// Header and footer height of a grouped section when there is no delegate or it answers with a
// negative height.
constexpr qreal kGroupedSectionGap = 10;

} // namespace

TableView::TableView(const QRectF &frame, Style style, QWidget *parent)
    : ScrollView(frame, parent), m_style(style),
      m_sectionHeaderHeight(style == Style::Grouped ? kGroupedSectionGap : 0),
      m_sectionFooterHeight(style == Style::Grouped ? kGroupedSectionGap : 0)
{
    setAlwaysBounceVertical(true);
    setBackgroundColor(style == Style::Grouped ? kGroupedBackground : QColor(Qt::white));
}

TableView::~TableView() = default;

void TableView::setDataSource(TableViewDataSource *dataSource)
{
    m_dataSource = dataSource;
    // Loading waits for the next layout or for a call that needs the rows, so setting the data
    // source and the delegate together costs one load.
    m_loaded = false;
    setNeedsLayout();
}

void TableView::setDelegate(TableViewDelegate *delegate)
{
    m_tableDelegate = delegate;
    // The scroll view gets the same object, so one delegate serves both scrolling and the table.
    ScrollView::setDelegate(delegate);
    m_loaded = false;
    setNeedsLayout();
}

void TableView::setSeparatorStyle(SeparatorStyle style)
{
    m_separatorStyle = style;
    // Cells obtained later get their look in obtainCell(); the ones already showing have to be
    // updated here.
    for (auto it = m_visibleCells.cbegin(); it != m_visibleCells.cend(); ++it)
        applySeparatorLook(it.value(), it.key());
    // The lines of empty rows are painted by draw(), not by cells, so the table itself needs
    // repainting.
    update();
}

void TableView::setSeparatorColor(const QColor &color)
{
    m_separatorColor = color;
    // Setting the unchanged style again is what passes the new colour on to the cells and to
    // draw().
    setSeparatorStyle(m_separatorStyle);
}

void TableView::setSeparatorInset(const QMarginsF &inset)
{
    m_separatorInset = inset;
    setSeparatorStyle(m_separatorStyle);
}

void TableView::setTableHeaderView(View *view)
{
    // Setting the same view again is how a screen says that its height changed.
    if (m_tableHeaderView != view) {
        if (m_tableHeaderView)
            m_tableHeaderView->removeFromSuperview();
        m_tableHeaderView = view;
        if (view)
            addSubview(view);
    }
    if (m_loaded) {
        // Row and section heights are reused, so the delegate is not asked again; just the
        // header's height is read anew.
        rebuildGeometry(false);
        layoutTable();
    }
}

void TableView::setTableFooterView(View *view)
{
    if (m_tableFooterView == view)
        return;
    if (m_tableFooterView)
        m_tableFooterView->removeFromSuperview();
    m_tableFooterView = view;
    if (view)
        addSubview(view);
    if (m_loaded) {
        rebuildGeometry(false);
        layoutTable();
    }
    // draw() paints the lines of empty rows while there is no footer view, so they have to appear
    // or go.
    update();
}

void TableView::setAllowsSelection(bool allows)
{
    m_allowsSelection = allows;
    if (!allows) {
        // Loops over a copy because each call removes its row from m_selected. The delegate is not
        // told.
        for (const IndexPath &path : QList<IndexPath>(m_selected))
            deselectRowAtIndexPath(path, false);
    }
}

// Data -------------------------------------------------------------------------------------------

void TableView::ensureLoaded()
{
    if (!m_loaded)
        reloadData();
}

void TableView::reloadData()
{
    // Set before the delegate and data source are called, so that a call of theirs that needs
    // loaded rows does not start a second reload.
    m_loaded = true;
    // A row still shown after the reload gets its own cell back: a finger resting on the row
    // stays on the cell it pressed, so the tap is not lost to a reload under it.
    for (auto it = m_visibleCells.cbegin(); it != m_visibleCells.cend(); ++it) {
        m_cellsBeforeReload.insert(it.key(), it.value());
        recycleCell(it.value(), it.key());
    }
    // The cells are in the pool by now; layoutTable() obtains them again through the data source.
    m_visibleCells.clear();
    // A reload ends the selection, unlike updates, which carry it over to the new numbering.
    m_selected.clear();

    TableSectionViews sectionViews(*this, m_headerViews, m_footerViews, m_shownSectionViews);
    const QList<QPointer<View>> old = sectionViews.takeAll();
    rebuildGeometry();
    QList<int> all;
    for (int s = 0; s < m_geometry.numberOfSections(); ++s)
        all.append(s);
    // ask() reads header and footer heights, so the geometry must be rebuilt first. The old views
    // are discarded afterwards, once it is known which of them came back.
    sectionViews.ask(all, m_geometry);
    sectionViews.discardUnused(old);
    layoutTable();
    // Emptied after the layout, so that scrolling later does not prefer the cells from before the
    // reload.
    m_cellsBeforeReload.clear();
}

qreal TableView::headerHeightFor(int section) const
{
    const qreal height = m_tableDelegate
        ? m_tableDelegate->tableViewHeightForHeaderInSection(const_cast<TableView *>(this), section)
        : -1;
    // Zero is a real answer and leaves the section without a header; a negative one selects the
    // table's default.
    return height < 0 ? m_sectionHeaderHeight : height;
}

qreal TableView::footerHeightFor(int section) const
{
    const qreal height = m_tableDelegate
        ? m_tableDelegate->tableViewHeightForFooterInSection(const_cast<TableView *>(this), section)
        : -1;
    return height < 0 ? m_sectionFooterHeight : height;
}

void TableView::rebuildGeometry(bool askHeights)
{
    // Without asking, the heights of the last load are laid out again, which is enough when just
    // the table's header or footer view changed.
    if (askHeights)
        m_sectionHeights = askSectionHeights();
    const qreal headerHeight = m_tableHeaderView ? m_tableHeaderView->frame().height() : 0;
    const qreal footerHeight = m_tableFooterView ? m_tableFooterView->frame().height() : 0;
    m_geometry.rebuild(bounds().width(), headerHeight, m_sectionHeights, footerHeight);
    setContentSize(QSizeF(bounds().width(), m_geometry.contentHeight()));
    // Emitted once the geometry and content size are both set, so listeners can query the new
    // positions.
    Q_EMIT geometryRebuilt();
}

std::vector<TableGeometry::SectionHeights> TableView::askSectionHeights()
{
    std::vector<TableGeometry::SectionHeights> sections;
    // No data source, or a negative count from it, gives an empty table. The loop below can then
    // use the data source unchecked.
    const int count = m_dataSource ? qMax(0, m_dataSource->numberOfSectionsInTableView(this)) : 0;
    sections.resize(count);
    for (int s = 0; s < count; ++s) {
        TableGeometry::SectionHeights &heights = sections[s];
        heights.header = headerHeightFor(s);
        heights.footer = footerHeightFor(s);
        const int rows = qMax(0, m_dataSource->tableViewNumberOfRowsInSection(this, s));
        // Rows start at the default height and a delegate's answer replaces it unless negative:
        // with a default of 44, answers of -1 and 60 give 44 and 60.
        heights.rows.resize(rows, m_rowHeight);
        if (!m_tableDelegate)
            continue;
        // This asks about the whole table, not just the rows in view, so the cost of a load grows
        // with the total number of rows.
        for (int r = 0; r < rows; ++r) {
            const qreal height = m_tableDelegate->tableViewHeightForRowAtIndexPath(this, IndexPath(s, r));
            if (height >= 0)
                heights.rows[r] = height;
        }
    }
    return sections;
}

void TableView::askSectionViews(const QList<int> &sections)
{
    // The temporary object writes into the table's own records, so nothing is lost when it goes.
    TableSectionViews(*this, m_headerViews, m_footerViews, m_shownSectionViews).ask(sections, m_geometry);
}

TableViewCell *TableView::dequeueReusableCell(const QString &identifier)
{
    // m_obtainingPath is set while obtainCell() calls the data source. During a reload it finds
    // the cell this row had before, which the pool is asked to prefer; otherwise the lookup gives
    // null.
    return m_cellPool.dequeueCell<TableViewCell>(identifier, m_cellsBeforeReload.value(m_obtainingPath));
}

// Layout -----------------------------------------------------------------------------------------

void TableView::layoutSubviews()
{
    ensureLoaded();
    // One is added to both sides because qFuzzyCompare() is relative and does not work when a
    // value is zero. A new width asks for the heights again, so the delegate can answer for that
    // width.
    if (!qFuzzyCompare(m_geometry.width() + 1, bounds().width() + 1))
        rebuildGeometry();
    layoutTable();
}

void TableView::contentOffsetDidChange()
{
    // Scrolling lays out what is loaded but does not start a load itself.
    if (m_loaded)
        layoutTable();
}

void TableView::layoutTable()
{
    // The steps read frames from m_geometry, so callers rebuild it first when heights or rows have
    // changed.
    layoutTableHeaderAndFooter();
    layoutCells();
    layoutSectionViews();
}

void TableView::layoutTableHeaderAndFooter()
{
    const qreal width = bounds().width();
    if (m_tableHeaderView) {
        // The view decides its own height, which rebuildGeometry() reads; the table sets its place
        // and width.
        const QRectF frame(0, 0, width, m_tableHeaderView->frame().height());
        if (m_tableHeaderView->frame() != frame)
            m_tableHeaderView->setFrame(frame);
    }
    if (m_tableFooterView) {
        const QRectF frame = m_geometry.rectForTableFooter();
        if (m_tableFooterView->frame() != frame)
            m_tableFooterView->setFrame(frame);
    }
}

void TableView::layoutCells()
{
    // The rows to show come from the bounds, which move with the content offset. obtainCell()
    // enters its cell into m_visibleCells itself, so nothing is returned to this call.
    m_visibleCells.showOnly(
        m_geometry.indexPathsInRect(bounds()), [this](const IndexPath &path) { return m_geometry.rectForRow(path); },
        [this](const IndexPath &path) { obtainCell(path); },
        [this](TableViewCell *cell, const IndexPath &path) { recycleCell(cell, path); });
}

TableViewCell *TableView::obtainCell(const IndexPath &path)
{
    if (!m_dataSource)
        return nullptr;
    // Tells dequeueReusableCell() which row is being filled, and is cleared straight after so that
    // a dequeue at another time is not tied to this row.
    m_obtainingPath = path;
    TableViewCell *cell = m_dataSource->tableViewCellForRowAtIndexPath(this, path);
    m_obtainingPath = IndexPath();
    // Without a cell the row stays blank: the warning names it, and nothing is recorded for it.
    if (!cell) {
        qWarning("pf::TableView: the data source gave no cell for row %d of section %d", path.row(),
                 path.section());
        return nullptr;
    }
    // Cells go in at the bottom, beneath the section views that layout raises to the front. A
    // pooled cell still in the table keeps its place.
    if (cell->superview() != this)
        insertSubview(cell, 0);
    cell->setFrame(m_geometry.rectForRow(path));
    applySeparatorLook(cell, path);
    // A pooled cell may come from another row or a finished fade, so its selection, alpha and
    // visibility are set afresh.
    cell->setSelected(m_selected.contains(path));
    cell->setAlpha(1);
    cell->setHidden(false);
    cell->layoutIfNeeded();
    m_visibleCells.insert(path, cell);
    // Told after the cell is recorded, so the delegate can already find it by its path.
    if (m_tableDelegate)
        m_tableDelegate->tableViewWillDisplayCell(this, cell, path);
    return cell;
}

void TableView::recycleCell(TableViewCell *cell, const IndexPath &path)
{
    // A pressed look must not travel with the cell to its next row.
    cell->setHighlighted(false);
    // The record in m_visibleCells is left alone here; reloadData() clears it after its loop.
    m_cellPool.enqueue(cell->reuseIdentifier(), cell);
    if (m_tableDelegate)
        m_tableDelegate->tableViewDidEndDisplayingCell(this, cell, path);
}

void TableView::applySeparatorLook(TableViewCell *cell, const IndexPath &path) const
{
    TableViewCell::SeparatorLook look;
    look.bottom = m_separatorStyle == SeparatorStyle::SingleLine;
    // In a grouped section of three rows the first draws a line above and below, the second an
    // inset line below, and the last a full-width line below. A single row gets a line above and a
    // full-width one below.
    look.top = look.bottom && m_style == Style::Grouped && path.row() == 0;
    look.color = m_separatorColor;
    const bool sectionEnd = m_style == Style::Grouped && m_geometry.isLastRowOfSection(path);
    look.bottomInset = sectionEnd ? QMarginsF() : m_separatorInset;
    cell->setSeparatorLook(look);
}

QRectF TableView::sectionViewFrame(int section, bool header) const
{
    const QRectF rect = header ? m_geometry.rectForHeader(section) : m_geometry.rectForFooter(section);
    // Grouped tables scroll their section views with the rows, and an empty rectangle has nothing
    // to pin.
    if (m_style != Style::Plain || rect.height() <= 0)
        return rect;
    // Plain tables pin the header to the top (and the footer to the bottom) while its rows show.
    const QRectF visible = bounds().marginsRemoved(QMarginsF(0, contentInset().top(), 0, contentInset().bottom()));
    // The rows lie between the header's bottom and the footer's top, and these limit how far a
    // pinned view may travel.
    return TableSectionViews::pinnedFrame(rect, header, m_geometry.rectForHeader(section).bottom(),
                                          m_geometry.rectForFooter(section).top(), visible.top(), visible.bottom());
}

void TableView::layoutSectionViews()
{
    TableSectionViews(*this, m_headerViews, m_footerViews, m_shownSectionViews)
        .layout(m_geometry.sectionsInRect(bounds()),
                [this](int section, bool header) { return sectionViewFrame(section, header); });
}

void TableView::draw(QPainter &painter)
{
    // Plain tables without a footer draw the lines of empty rows below their last row.
    if (m_style != Style::Plain || m_separatorStyle != SeparatorStyle::SingleLine || m_tableFooterView
        || m_rowHeight <= 0)
        return;
    const QRectF visible = bounds();
    // One device pixel, whatever the scale of the screen.
    const qreal hairline = 1.0 / Screen::main().scale();
    const qreal left = m_separatorInset.left();
    const qreal right = visible.width() - m_separatorInset.right();
    // Each line closes an empty row, so the first is one row height below the content: content 100
    // high with rows of 44 gives lines at 144, 188 and so on. The check for a positive row height
    // above keeps this loop from running forever.
    for (qreal y = m_geometry.contentHeight() + m_rowHeight; y <= visible.bottom() + m_rowHeight; y += m_rowHeight) {
        if (y >= visible.top())
            painter.fillRect(QRectF(left, y - hairline, right - left, hairline), m_separatorColor);
    }
}

// Updates ----------------------------------------------------------------------------------------

void TableView::reloadSections(const QList<int> &sections, RowAnimation animation)
{
    queueUpdate({Update::Kind::ReloadSections, {}, sections}, animation);
}

void TableView::reloadRows(const QList<IndexPath> &indexPaths, RowAnimation animation)
{
    queueUpdate({Update::Kind::ReloadRows, indexPaths, {}}, animation);
}

void TableView::insertSections(const QList<int> &sections, RowAnimation animation)
{
    queueUpdate({Update::Kind::InsertSections, {}, sections}, animation);
}

void TableView::deleteSections(const QList<int> &sections, RowAnimation animation)
{
    queueUpdate({Update::Kind::DeleteSections, {}, sections}, animation);
}

void TableView::insertRows(const QList<IndexPath> &indexPaths, RowAnimation animation)
{
    queueUpdate({Update::Kind::InsertRows, indexPaths, {}}, animation);
}

void TableView::deleteRows(const QList<IndexPath> &indexPaths, RowAnimation animation)
{
    queueUpdate({Update::Kind::DeleteRows, indexPaths, {}}, animation);
}

void TableView::moveRowAtIndexPath(const IndexPath &indexPath, const IndexPath &newIndexPath)
{
    // The mapping reads the old path first and the new one second. Automatic counts as animated,
    // so a move outside a batch slides.
    queueUpdate({Update::Kind::MoveRow, {indexPath, newIndexPath}, {}}, RowAnimation::Automatic);
}

void TableView::beginUpdates()
{
    ++m_updateDepth;
}

void TableView::endUpdates()
{
    // Nested pairs form one batch: with two begins, the first end lowers the depth to 1 and
    // returns, and the second applies everything. An end without a begin is ignored.
    if (m_updateDepth == 0 || --m_updateDepth > 0)
        return;
    // The batch is emptied before it is applied, so updates queued by a callback do not join the
    // one being worked on.
    const QList<Update> batch = std::exchange(m_batch, {});
    const bool animated = std::exchange(m_batchAnimated, false);
    if (!batch.isEmpty() && m_loaded)
        applyUpdates(batch, animated);
}

void TableView::queueUpdate(Update update, RowAnimation animation)
{
    if (!m_loaded)
        return; // nothing shown yet: the first layout loads everything
    if (m_updateDepth > 0) {
        m_batch.append(std::move(update));
        // One animated call is enough to animate the whole batch.
        m_batchAnimated = m_batchAnimated || animation != RowAnimation::None;
        return;
    }
    applyUpdates({update}, animation != RowAnimation::None);
}

// Cells, selection and section views follow their rows to the new numbering; then the table is
// measured again and laid out, with leaving cells faded out and staying ones slid into place.
void TableView::applyUpdates(const QList<Update> &updates, bool animated)
{
    const TableUpdateMapping mapping(updates);
    LeavingCells leaving;
    // Cells, selection and section views are renumbered from their old paths. The old frames have
    // to be noted now, before layoutTable() moves the cells.
    const QHash<TableViewCell *, QRectF> oldFrames = remapVisibleCells(mapping, leaving);
    remapSelection(mapping);
    remapSectionViews(mapping);
    rebuildGeometry();
    // This needs the new geometry, since it compares the renumbered cells with the rows that now
    // exist.
    dropWhatIsPastTheTable(leaving);
    askSectionViews(mapping.sectionsToAsk());
    // Without animation this puts the leaving cells into the pool before layout, so the new rows
    // can reuse them.
    retireCells(leaving, animated);
    layoutTable();
    // Layout comes first because the slide ends at the frames it sets.
    if (animated)
        animateFromOldFrames(oldFrames);
}

QHash<TableViewCell *, QRectF> TableView::remapVisibleCells(const TableUpdateMapping &mapping, LeavingCells &leaving)
{
    VisibleCells<TableViewCell> remapped;
    QHash<TableViewCell *, QRectF> oldFrames;
    for (auto it = m_visibleCells.cbegin(); it != m_visibleCells.cend(); ++it) {
        const IndexPath mapped = mapping.row(it.key());
        // A reloaded row gives up its cell although the row stays, so layout asks the data source
        // for it again.
        if (!mapped.isValid() || mapping.isReloaded(it.key())) {
            leaving.append({it.value(), it.key()});
        } else {
            remapped.insert(mapped, it.value());
            oldFrames.insert(it.value(), it.value()->frame());
        }
    }
    m_visibleCells = remapped;
    return oldFrames;
}

void TableView::remapSelection(const TableUpdateMapping &mapping)
{
    m_selected = TableSelectionRules::remapped(m_selected, mapping);
}

void TableView::remapSectionViews(const TableUpdateMapping &mapping)
{
    TableSectionViews(*this, m_headerViews, m_footerViews, m_shownSectionViews).remap(mapping);
}

// Rows and sections the data source no longer has, whatever the updates said.
void TableView::dropWhatIsPastTheTable(LeavingCells &leaving)
{
    // A copy of the keys, because cells are taken out of m_visibleCells inside the loop.
    const QList<IndexPath> remappedPaths = m_visibleCells.keys();
    for (const IndexPath &path : remappedPaths) {
        if (!m_geometry.contains(path))
            leaving.append({m_visibleCells.take(path), path});
    }
    TableSectionViews(*this, m_headerViews, m_footerViews, m_shownSectionViews)
        .dropFrom(m_geometry.numberOfSections());
}

void TableView::retireCells(const LeavingCells &leaving, bool animated)
{
    // A fade can outlast the table, so its end must be able to tell that the table is gone.
    QPointer<TableView> self(this);
    for (const auto &[cell, path] : leaving) {
        if (!animated) {
            recycleCell(cell, path);
            continue;
        }
        // The delegate hears of it as the fade starts. recycleCell() is not used here, as it would
        // pool a cell that is still on screen.
        if (m_tableDelegate)
            m_tableDelegate->tableViewDidEndDisplayingCell(this, cell, path);
        TableUpdateAnimation::fadeOut(cell, [self](TableViewCell *gone) {
            // The data source may have handed the same cell out again during the fade; pooling it
            // then would let a second row take a cell in use.
            if (self && !self->m_visibleCells.values().contains(gone))
                self->m_cellPool.enqueue(gone->reuseIdentifier(), gone);
        });
    }
}

void TableView::animateFromOldFrames(const QHash<TableViewCell *, QRectF> &oldFrames)
{
    // Cells missing from the old frames were obtained by this update's layout, and they fade in.
    TableUpdateAnimation::slideAndFadeIn(m_visibleCells.values(), oldFrames);
}

// Queries ----------------------------------------------------------------------------------------

int TableView::numberOfSections() const
{
    return m_geometry.numberOfSections();
}

int TableView::numberOfRowsInSection(int section) const
{
    return m_geometry.numberOfRows(section);
}

QRectF TableView::rectForSection(int section) const
{
    return m_geometry.rectForSection(section);
}

QRectF TableView::rectForRowAtIndexPath(const IndexPath &indexPath) const
{
    return m_geometry.rectForRow(indexPath);
}

QRectF TableView::rectForHeaderInSection(int section) const
{
    return m_geometry.rectForHeader(section);
}

QRectF TableView::rectForFooterInSection(int section) const
{
    return m_geometry.rectForFooter(section);
}

IndexPath TableView::indexPathForRowAtPoint(const QPointF &point) const
{
    return m_geometry.indexPathAt(point);
}

IndexPath TableView::indexPathForCell(const TableViewCell *cell) const
{
    return m_visibleCells.indexPathOf(cell);
}

QList<IndexPath> TableView::indexPathsForRowsInRect(const QRectF &rect) const
{
    return m_geometry.indexPathsInRect(rect);
}

TableViewCell *TableView::cellForRowAtIndexPath(const IndexPath &indexPath) const
{
    // Rows out of view have no cell and give null; the data source is not asked for one.
    return m_visibleCells.value(indexPath);
}

QList<IndexPath> TableView::indexPathsForVisibleRows() const
{
    return m_visibleCells.sortedIndexPaths();
}

QList<TableViewCell *> TableView::visibleCells() const
{
    return m_visibleCells.inIndexOrder();
}

View *TableView::headerViewForSection(int section) const
{
    // A view kept for a section out of view is hidden and counts as none.
    return TableSectionViews::shownView(m_headerViews, section);
}

View *TableView::footerViewForSection(int section) const
{
    return TableSectionViews::shownView(m_footerViews, section);
}

// Selection and scrolling ------------------------------------------------------------------------

IndexPath TableView::indexPathForSelectedRow() const
{
    return TableSelectionRules::first(m_selected);
}

void TableView::selectRowAtIndexPath(const IndexPath &indexPath, bool animated, ScrollPosition position)
{
    // A row chosen before the first layout is kept: the rows are loaded now.
    ensureLoaded();
    if (!m_geometry.contains(indexPath))
        return;
    // The delegate is not told of a selection made from code, neither of this row nor of the ones
    // let go.
    const auto change = TableSelectionRules::forSelect(m_selected, indexPath, m_allowsMultipleSelection);
    for (const IndexPath &other : change.deselected)
        deselectRowAtIndexPath(other, animated);
    // forSelect() also answers yes for a row already selected, so this check keeps the list free
    // of duplicates.
    if (!m_selected.contains(indexPath))
        m_selected.append(indexPath);
    // A row out of view has no cell to mark; obtainCell() reads m_selected when it comes into
    // view.
    if (TableViewCell *cell = m_visibleCells.value(indexPath))
        cell->setSelected(true, animated);
    // None leaves the offset alone here, whereas scrollToRowAtIndexPath() takes it as scrolling
    // just as far as needed.
    if (position != ScrollPosition::None)
        scrollToRowAtIndexPath(indexPath, position, animated);
}

void TableView::deselectRowAtIndexPath(const IndexPath &indexPath, bool animated)
{
    m_selected.removeAll(indexPath);
    if (TableViewCell *cell = m_visibleCells.value(indexPath))
        cell->setSelected(false, animated);
}

void TableView::cellWasTapped(TableViewCell *cell)
{
    const IndexPath path = indexPathForCell(cell);
    // A cell no longer recorded for a row, such as one fading out, has no path, and its tap is
    // dropped.
    if (!path.isValid())
        return;
    const auto change = TableSelectionRules::forTap(
        m_selected, path, TableSelectionRules::mode(m_allowsSelection, m_allowsMultipleSelection));
    // The delegate hears of the rows let go before it hears of the new one. In a multiple
    // selection a tapped selected row is handled here, and the function then returns.
    for (const IndexPath &other : change.deselected) {
        deselectRowAtIndexPath(other, false);
        if (m_tableDelegate)
            m_tableDelegate->tableViewDidDeselectRowAtIndexPath(this, other);
    }
    if (!change.selects)
        return;
    // Tapping the selected row of a single selection again adds no second entry, but the delegate
    // is still told.
    if (!m_selected.contains(path))
        m_selected.append(path);
    cell->setSelected(true);
    if (m_tableDelegate)
        m_tableDelegate->tableViewDidSelectRowAtIndexPath(this, path);
}

void TableView::scrollToRowAtIndexPath(const IndexPath &indexPath, ScrollPosition position, bool animated)
{
    // Loading first lets a screen scroll to a row before the table has been laid out.
    ensureLoaded();
    if (!m_geometry.contains(indexPath))
        return;
    const TableScrollPosition::Viewport viewport {contentOffset().y(), bounds().height(), contentInset(),
                                                  minimumContentOffset().y(), maximumContentOffset().y()};
    const qreal y = TableScrollPosition::offsetYShowing(m_geometry.rectForRow(indexPath), position, viewport);
    // The horizontal offset is kept; just the vertical one is worked out.
    setContentOffset(QPointF(contentOffset().x(), y), animated);
}

} // namespace pf
