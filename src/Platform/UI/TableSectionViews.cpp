/*
 * Keeps section header and footer views in step with their sections, working on hashes and a list
 * that the table owns and lends by reference, so an object can be made for a single call. A reload
 * runs takeAll(), ask() and discardUnused(); a batch of updates runs remap(), dropFrom() and
 * ask(). Both end in layout(), since a view from ask() stays hidden until layout() finds its
 * section in view.
 */
#include "Platform/UI/TableSectionViews.h"

#include "Platform/UI/TableGeometry.h"
#include "Platform/UI/TableUpdateMapping.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDelegate.h"

#include <algorithm>

namespace pf {

TableSectionViews::TableSectionViews(TableView &table, Views &headers, Views &footers, QList<QPointer<View>> &shown)
    : m_table(table), m_headers(headers), m_footers(footers), m_shown(shown)
{
}

QList<QPointer<View>> TableSectionViews::takeAll()
{
    // The pointers turn null when a view is deleted, so the list can be kept while the delegate is
    // asked again.
    QList<QPointer<View>> old = m_headers.values() + m_footers.values();
    m_headers.clear();
    m_footers.clear();
    m_shown.clear();
    return old;
}

void TableSectionViews::discardUnused(const QList<QPointer<View>> &old)
{
    for (const QPointer<View> &view : old) {
        // Both hashes are searched, so a view the delegate hands back survives even if it changed
        // section or went from header to footer.
        const bool reused = std::find(m_headers.cbegin(), m_headers.cend(), view) != m_headers.cend()
            || std::find(m_footers.cbegin(), m_footers.cend(), view) != m_footers.cend();
        if (view && !reused)
            discard(view);
    }
}

void TableSectionViews::ask(const QList<int> &sections, const TableGeometry &geometry)
{
    TableViewDelegate *delegate = m_table.delegate();
    if (!delegate)
        return;
    for (int s : sections) {
        for (bool header : {true, false}) {
            Views &views = viewsOf(header);
            const qreal height = header ? geometry.rectForHeader(s).height() : geometry.rectForFooter(s).height();
            // A section without height is not asked about; the null view then makes the code below
            // drop the one it had.
            View *view = height <= 0 ? nullptr
                : header             ? delegate->tableViewViewForHeaderInSection(&m_table, s)
                                     : delegate->tableViewViewForFooterInSection(&m_table, s);
            View *old = views.value(s);
            // The delegate may return the view it gave before, which must not be discarded.
            if (old && old != view)
                discard(old);
            if (!view) {
                views.remove(s);
                continue;
            }
            views.insert(s, view);
            if (view->superview() != &m_table)
                m_table.addSubview(view);
            view->setHidden(true);
        }
    }
}

void TableSectionViews::remap(const TableUpdateMapping &mapping)
{
    for (Views *views : {&m_headers, &m_footers}) {
        // Built aside because new numbers can collide with old ones not yet visited: with section
        // 0 deleted, 1 becomes 0 while 2 becomes 1.
        Views moved;
        for (auto it = views->cbegin(); it != views->cend(); ++it) {
            const int mapped = mapping.section(it.key());
            if (mapped >= 0 && !mapping.isSectionReloaded(it.key()))
                moved.insert(mapped, it.value());
            else if (it.value())
                discard(it.value());
        }
        *views = moved;
    }
}

void TableSectionViews::dropFrom(int sectionCount)
{
    // The keys are a copy, so taking entries out is allowed here. A section with both views comes
    // up twice, and the second time finds nothing to take.
    for (int s : m_headers.keys() + m_footers.keys()) {
        if (s < sectionCount)
            continue;
        if (View *view = m_headers.take(s))
            discard(view);
        if (View *view = m_footers.take(s))
            discard(view);
    }
}

void TableSectionViews::layout(const QList<int> &sectionsInView, const FrameFor &frameFor)
{
    QList<QPointer<View>> shown;
    for (int s : sectionsInView) {
        for (bool header : {true, false}) {
            View *view = viewsOf(header).value(s);
            if (!view)
                continue;
            const QRectF frame = frameFor(s, header);
            if (view->frame() != frame)
                view->setFrame(frame);
            // Raised once, on becoming visible, and not on each scroll step.
            if (view->isHidden()) {
                view->setHidden(false);
                m_table.bringSubviewToFront(view);
            }
            shown.append(view);
        }
    }
    // Views from the last layout that are not in this one get hidden; a null entry is a view
    // deleted since.
    for (const QPointer<View> &view : std::as_const(m_shown)) {
        if (view && !shown.contains(view))
            view->setHidden(true);
    }
    m_shown = shown;
}

View *TableSectionViews::shownView(const Views &views, int section)
{
    View *view = views.value(section);
    return view && !view->isHidden() ? view : nullptr;
}

QRectF TableSectionViews::pinnedFrame(QRectF rect, bool header, qreal rowsTop, qreal rowsBottom, qreal visibleTop,
                                      qreal visibleBottom)
{
    // A header at 100, 20 high, with rows ending at 300 sits at 150 when the visible part starts
    // there. When it starts at 290 the header stops at 280, pushed off by the end of its rows.
    // Footers mirror this.
    if (header)
        rect.moveTop(qMax(rect.top(), qMin(visibleTop, rowsBottom - rect.height())));
    else
        rect.moveTop(qMin(rect.top(), qMax(visibleBottom - rect.height(), rowsTop)));
    return rect;
}

void TableSectionViews::discard(View *view)
{
    view->removeFromSuperview();
    // Deletion waits for the event loop, so code still running in the view can finish.
    view->deleteLater();
}

} // namespace pf
