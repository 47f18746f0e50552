#include "Platform/UI/TableView.h"

#include "Platform/UI/Screen.h"
#include "Platform/UI/TableUpdateMapping.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/ViewAnimation.h"

#include <QPainter>
#include <algorithm>

namespace pf {

namespace {

const QColor kGroupedBackground(0xEF, 0xEF, 0xF4);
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
    m_loaded = false;
    setNeedsLayout();
}

void TableView::setDelegate(TableViewDelegate *delegate)
{
    m_tableDelegate = delegate;
    ScrollView::setDelegate(delegate);
    m_loaded = false;
    setNeedsLayout();
}

void TableView::setSeparatorStyle(SeparatorStyle style)
{
    m_separatorStyle = style;
    for (auto it = m_visibleCells.cbegin(); it != m_visibleCells.cend(); ++it)
        applySeparatorLook(it.value(), it.key());
    update();
}

void TableView::setSeparatorColor(const QColor &color)
{
    m_separatorColor = color;
    setSeparatorStyle(m_separatorStyle);
}

void TableView::setSeparatorInset(const QMarginsF &inset)
{
    m_separatorInset = inset;
    setSeparatorStyle(m_separatorStyle);
}

void TableView::setTableHeaderView(View *view)
{
    if (m_tableHeaderView == view)
        return;
    if (m_tableHeaderView)
        m_tableHeaderView->removeFromSuperview();
    m_tableHeaderView = view;
    if (view)
        addSubview(view);
    if (m_loaded) {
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
    update();
}

void TableView::setAllowsSelection(bool allows)
{
    m_allowsSelection = allows;
    if (!allows) {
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
    m_loaded = true;
    for (auto it = m_visibleCells.cbegin(); it != m_visibleCells.cend(); ++it)
        recycleCell(it.value(), it.key());
    m_visibleCells.clear();
    m_selected.clear();

    QList<QPointer<View>> old = m_headerViews.values() + m_footerViews.values();
    m_headerViews.clear();
    m_footerViews.clear();
    m_shownSectionViews.clear();
    rebuildGeometry();
    QList<int> all;
    for (int s = 0; s < m_geometry.numberOfSections(); ++s)
        all.append(s);
    askSectionViews(all);
    for (const QPointer<View> &view : old) {
        const bool reused = std::find(m_headerViews.cbegin(), m_headerViews.cend(), view) != m_headerViews.cend()
            || std::find(m_footerViews.cbegin(), m_footerViews.cend(), view) != m_footerViews.cend();
        if (view && !reused)
            discardSectionView(view);
    }
    layoutTable();
}

qreal TableView::headerHeightFor(int section) const
{
    const qreal height = m_tableDelegate
        ? m_tableDelegate->tableViewHeightForHeaderInSection(const_cast<TableView *>(this), section)
        : -1;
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
    if (askHeights)
        m_sectionHeights = askSectionHeights();
    const qreal headerHeight = m_tableHeaderView ? m_tableHeaderView->frame().height() : 0;
    const qreal footerHeight = m_tableFooterView ? m_tableFooterView->frame().height() : 0;
    m_geometry.rebuild(bounds().width(), headerHeight, m_sectionHeights, footerHeight);
    setContentSize(QSizeF(bounds().width(), m_geometry.contentHeight()));
}

std::vector<TableGeometry::SectionHeights> TableView::askSectionHeights()
{
    std::vector<TableGeometry::SectionHeights> sections;
    const int count = m_dataSource ? qMax(0, m_dataSource->numberOfSectionsInTableView(this)) : 0;
    sections.resize(count);
    for (int s = 0; s < count; ++s) {
        TableGeometry::SectionHeights &heights = sections[s];
        heights.header = headerHeightFor(s);
        heights.footer = footerHeightFor(s);
        const int rows = qMax(0, m_dataSource->tableViewNumberOfRowsInSection(this, s));
        heights.rows.resize(rows, m_rowHeight);
        if (!m_tableDelegate)
            continue;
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
    if (!m_tableDelegate)
        return;
    for (int s : sections) {
        for (bool header : {true, false}) {
            QHash<int, QPointer<View>> &cache = header ? m_headerViews : m_footerViews;
            const qreal height = header ? m_geometry.rectForHeader(s).height()
                                        : m_geometry.rectForFooter(s).height();
            View *view = height <= 0 ? nullptr
                : header ? m_tableDelegate->tableViewViewForHeaderInSection(this, s)
                         : m_tableDelegate->tableViewViewForFooterInSection(this, s);
            View *old = cache.value(s);
            if (old && old != view)
                discardSectionView(old);
            if (!view) {
                cache.remove(s);
                continue;
            }
            cache.insert(s, view);
            if (view->superview() != this)
                addSubview(view);
            view->setHidden(true);
        }
    }
}

void TableView::discardSectionView(View *view)
{
    view->removeFromSuperview();
    view->deleteLater();
}

TableViewCell *TableView::dequeueReusableCell(const QString &identifier)
{
    return m_cellPool.dequeueCell<TableViewCell>(identifier);
}

// Layout -----------------------------------------------------------------------------------------

void TableView::layoutSubviews()
{
    ensureLoaded();
    if (!qFuzzyCompare(m_geometry.width() + 1, bounds().width() + 1))
        rebuildGeometry();
    layoutTable();
}

void TableView::contentOffsetDidChange()
{
    if (m_loaded)
        layoutTable();
}

void TableView::layoutTable()
{
    layoutTableHeaderAndFooter();
    layoutCells();
    layoutSectionViews();
}

void TableView::layoutTableHeaderAndFooter()
{
    const qreal width = bounds().width();
    if (m_tableHeaderView) {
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
    m_visibleCells.showOnly(
        m_geometry.indexPathsInRect(bounds()), [this](const IndexPath &path) { return m_geometry.rectForRow(path); },
        [this](const IndexPath &path) { obtainCell(path); },
        [this](TableViewCell *cell, const IndexPath &path) { recycleCell(cell, path); });
}

TableViewCell *TableView::obtainCell(const IndexPath &path)
{
    if (!m_dataSource)
        return nullptr;
    TableViewCell *cell = m_dataSource->tableViewCellForRowAtIndexPath(this, path);
    if (!cell) {
        qWarning("pf::TableView: the data source gave no cell for row %d of section %d", path.row(),
                 path.section());
        return nullptr;
    }
    if (cell->superview() != this)
        insertSubview(cell, 0);
    cell->setFrame(m_geometry.rectForRow(path));
    applySeparatorLook(cell, path);
    cell->setSelected(m_selected.contains(path));
    cell->setAlpha(1);
    cell->setHidden(false);
    cell->layoutIfNeeded();
    m_visibleCells.insert(path, cell);
    if (m_tableDelegate)
        m_tableDelegate->tableViewWillDisplayCell(this, cell, path);
    return cell;
}

void TableView::recycleCell(TableViewCell *cell, const IndexPath &path)
{
    cell->setHighlighted(false);
    m_cellPool.enqueue(cell->reuseIdentifier(), cell);
    if (m_tableDelegate)
        m_tableDelegate->tableViewDidEndDisplayingCell(this, cell, path);
}

void TableView::applySeparatorLook(TableViewCell *cell, const IndexPath &path) const
{
    TableViewCell::SeparatorLook look;
    look.bottom = m_separatorStyle == SeparatorStyle::SingleLine;
    look.top = look.bottom && m_style == Style::Grouped && path.row() == 0;
    look.color = m_separatorColor;
    const bool sectionEnd = m_style == Style::Grouped && m_geometry.isLastRowOfSection(path);
    look.bottomInset = sectionEnd ? QMarginsF() : m_separatorInset;
    cell->setSeparatorLook(look);
}

QRectF TableView::sectionViewFrame(int section, bool header) const
{
    QRectF rect = header ? m_geometry.rectForHeader(section) : m_geometry.rectForFooter(section);
    if (m_style != Style::Plain || rect.height() <= 0)
        return rect;
    // Plain tables pin the header to the top (and the footer to the bottom) while its rows show.
    const qreal rowsTop = m_geometry.rectForHeader(section).bottom();
    const qreal rowsBottom = m_geometry.rectForFooter(section).top();
    const QRectF visible = bounds().marginsRemoved(QMarginsF(0, contentInset().top(), 0, contentInset().bottom()));
    if (header)
        rect.moveTop(qMax(rect.top(), qMin(visible.top(), rowsBottom - rect.height())));
    else
        rect.moveTop(qMin(rect.top(), qMax(visible.bottom() - rect.height(), rowsTop)));
    return rect;
}

void TableView::layoutSectionViews()
{
    QList<QPointer<View>> shown;
    for (int s : m_geometry.sectionsInRect(bounds())) {
        for (bool header : {true, false}) {
            View *view = (header ? m_headerViews : m_footerViews).value(s);
            if (!view)
                continue;
            const QRectF frame = sectionViewFrame(s, header);
            if (view->frame() != frame)
                view->setFrame(frame);
            if (view->isHidden()) {
                view->setHidden(false);
                bringSubviewToFront(view);
            }
            shown.append(view);
        }
    }
    for (const QPointer<View> &view : std::as_const(m_shownSectionViews)) {
        if (view && !shown.contains(view))
            view->setHidden(true);
    }
    m_shownSectionViews = shown;
}

void TableView::draw(QPainter &painter)
{
    // Plain tables without a footer draw the lines of empty rows below their last row.
    if (m_style != Style::Plain || m_separatorStyle != SeparatorStyle::SingleLine || m_tableFooterView
        || m_rowHeight <= 0)
        return;
    const QRectF visible = bounds();
    const qreal hairline = 1.0 / Screen::main().scale();
    const qreal left = m_separatorInset.left();
    const qreal right = visible.width() - m_separatorInset.right();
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
    queueUpdate({Update::Kind::MoveRow, {indexPath, newIndexPath}, {}}, RowAnimation::Automatic);
}

void TableView::beginUpdates()
{
    ++m_updateDepth;
}

void TableView::endUpdates()
{
    if (m_updateDepth == 0 || --m_updateDepth > 0)
        return;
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
    const QHash<TableViewCell *, QRectF> oldFrames = remapVisibleCells(mapping, leaving);
    remapSelection(mapping);
    remapSectionViews(mapping);
    rebuildGeometry();
    dropWhatIsPastTheTable(leaving);
    askSectionViews(mapping.sectionsToAsk());
    retireCells(leaving, animated);
    layoutTable();
    if (animated)
        animateFromOldFrames(oldFrames);
}

QHash<TableViewCell *, QRectF> TableView::remapVisibleCells(const TableUpdateMapping &mapping, LeavingCells &leaving)
{
    VisibleCells<TableViewCell> remapped;
    QHash<TableViewCell *, QRectF> oldFrames;
    for (auto it = m_visibleCells.cbegin(); it != m_visibleCells.cend(); ++it) {
        const IndexPath mapped = mapping.row(it.key());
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
    QList<IndexPath> selected;
    for (const IndexPath &path : std::as_const(m_selected)) {
        if (const IndexPath mapped = mapping.row(path); mapped.isValid())
            selected.append(mapped);
    }
    m_selected = selected;
}

// Views of deleted and reloaded sections are discarded; the others move with their section.
void TableView::remapSectionViews(const TableUpdateMapping &mapping)
{
    for (QHash<int, QPointer<View>> *cache : {&m_headerViews, &m_footerViews}) {
        QHash<int, QPointer<View>> moved;
        for (auto it = cache->cbegin(); it != cache->cend(); ++it) {
            const int mapped = mapping.section(it.key());
            if (mapped >= 0 && !mapping.isSectionReloaded(it.key()))
                moved.insert(mapped, it.value());
            else if (it.value())
                discardSectionView(it.value());
        }
        *cache = moved;
    }
}

// Rows and sections the data source no longer has, whatever the updates said.
void TableView::dropWhatIsPastTheTable(LeavingCells &leaving)
{
    const QList<IndexPath> remappedPaths = m_visibleCells.keys();
    for (const IndexPath &path : remappedPaths) {
        if (!m_geometry.contains(path))
            leaving.append({m_visibleCells.take(path), path});
    }
    for (int s : m_headerViews.keys() + m_footerViews.keys()) {
        if (s >= m_geometry.numberOfSections()) {
            if (View *view = m_headerViews.take(s))
                discardSectionView(view);
            if (View *view = m_footerViews.take(s))
                discardSectionView(view);
        }
    }
}

void TableView::retireCells(const LeavingCells &leaving, bool animated)
{
    for (const auto &[cell, path] : leaving) {
        if (!animated) {
            recycleCell(cell, path);
            continue;
        }
        if (m_tableDelegate)
            m_tableDelegate->tableViewDidEndDisplayingCell(this, cell, path);
        QPointer<TableViewCell> guard(cell);
        QPointer<TableView> self(this);
        ViewAnimation::animate(kUpdateAnimationDuration, [cell = cell] { cell->setAlpha(0); }, [self, guard](bool) {
            if (!self || !guard)
                return;
            guard->setAlpha(1);
            if (!self->m_visibleCells.values().contains(guard))
                self->m_cellPool.enqueue(guard->reuseIdentifier(), guard);
        });
    }
}

// Staying cells slide from where they were; new ones fade in.
void TableView::animateFromOldFrames(const QHash<TableViewCell *, QRectF> &oldFrames)
{
    QList<QPair<TableViewCell *, QRectF>> moves;
    QList<TableViewCell *> appearing;
    for (TableViewCell *cell : std::as_const(m_visibleCells)) {
        if (!oldFrames.contains(cell)) {
            appearing.append(cell);
        } else if (oldFrames.value(cell) != cell->frame()) {
            moves.append({cell, cell->frame()});
            cell->setFrame(oldFrames.value(cell));
        }
    }
    for (TableViewCell *cell : appearing)
        cell->setAlpha(0);
    ViewAnimation::animate(kUpdateAnimationDuration, [moves, appearing] {
        for (const auto &[cell, frame] : moves)
            cell->setFrame(frame);
        for (TableViewCell *cell : appearing)
            cell->setAlpha(1);
    });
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
    View *view = m_headerViews.value(section);
    return view && !view->isHidden() ? view : nullptr;
}

View *TableView::footerViewForSection(int section) const
{
    View *view = m_footerViews.value(section);
    return view && !view->isHidden() ? view : nullptr;
}

// Selection and scrolling ------------------------------------------------------------------------

IndexPath TableView::indexPathForSelectedRow() const
{
    if (m_selected.isEmpty())
        return {};
    return *std::min_element(m_selected.begin(), m_selected.end());
}

void TableView::selectRowAtIndexPath(const IndexPath &indexPath, bool animated, ScrollPosition position)
{
    // A row chosen before the first layout is kept: the rows are loaded now.
    ensureLoaded();
    if (!m_geometry.contains(indexPath))
        return;
    if (!m_allowsMultipleSelection) {
        for (const IndexPath &other : QList<IndexPath>(m_selected)) {
            if (other != indexPath)
                deselectRowAtIndexPath(other, animated);
        }
    }
    if (!m_selected.contains(indexPath))
        m_selected.append(indexPath);
    if (TableViewCell *cell = m_visibleCells.value(indexPath))
        cell->setSelected(true, animated);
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
    if (!path.isValid() || !m_allowsSelection)
        return;
    if (m_allowsMultipleSelection && m_selected.contains(path)) {
        deselectRowAtIndexPath(path, false);
        if (m_tableDelegate)
            m_tableDelegate->tableViewDidDeselectRowAtIndexPath(this, path);
        return;
    }
    if (!m_allowsMultipleSelection) {
        for (const IndexPath &other : QList<IndexPath>(m_selected)) {
            if (other == path)
                continue;
            deselectRowAtIndexPath(other, false);
            if (m_tableDelegate)
                m_tableDelegate->tableViewDidDeselectRowAtIndexPath(this, other);
        }
    }
    if (!m_selected.contains(path))
        m_selected.append(path);
    cell->setSelected(true);
    if (m_tableDelegate)
        m_tableDelegate->tableViewDidSelectRowAtIndexPath(this, path);
}

void TableView::scrollToRowAtIndexPath(const IndexPath &indexPath, ScrollPosition position, bool animated)
{
    ensureLoaded();
    if (!m_geometry.contains(indexPath))
        return;
    const QRectF row = m_geometry.rectForRow(indexPath);
    const QMarginsF inset = contentInset();
    const qreal height = bounds().height();
    qreal y = contentOffset().y();
    switch (position) {
    case ScrollPosition::Top:
        y = row.top() - inset.top();
        break;
    case ScrollPosition::Middle:
        y = row.center().y() - (height - inset.top() - inset.bottom()) / 2 - inset.top();
        break;
    case ScrollPosition::Bottom:
        y = row.bottom() - height + inset.bottom();
        break;
    case ScrollPosition::None:
        if (row.top() < y + inset.top())
            y = row.top() - inset.top();
        else if (row.bottom() > y + height - inset.bottom())
            y = row.bottom() - height + inset.bottom();
        break;
    }
    y = qBound(minimumContentOffset().y(), y, maximumContentOffset().y());
    setContentOffset(QPointF(contentOffset().x(), y), animated);
}

} // namespace pf
