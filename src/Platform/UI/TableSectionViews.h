#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QRectF>

#include <functional>

namespace pf {

class TableGeometry;
class TableUpdateMapping;
class TableView;
class View;

// A table's section header and footer views: asked of the delegate, kept per section, moved with
// their sections by updates, placed and shown while their section is in view. The views belong
// to the table; this works on the table's own records of them.
class TableSectionViews
{
public:
    using Views = QHash<int, QPointer<View>>;
    using FrameFor = std::function<QRectF(int section, bool header)>;

    TableSectionViews(TableView &table, Views &headers, Views &footers, QList<QPointer<View>> &shown);

    // Forgets every view; a reload hands them back to discardUnused() once it has asked again.
    QList<QPointer<View>> takeAll();
    void discardUnused(const QList<QPointer<View>> &old);
    // Asks for the views of the sections whose header or footer has a height; they wait hidden.
    void ask(const QList<int> &sections, const TableGeometry &geometry);
    // Views of deleted and reloaded sections are discarded; the others move with their section.
    void remap(const TableUpdateMapping &mapping);
    // Discards the views of sections from the count on.
    void dropFrom(int sectionCount);
    // Shows the views of the sections in view at frameFor's frames and hides the others.
    void layout(const QList<int> &sectionsInView, const FrameFor &frameFor);
    // The section's view while it is shown, else nullptr.
    static View *shownView(const Views &views, int section);

    // Where a pinned header (or footer) sits: at the top (bottom) of the visible part while its
    // section's rows show, else in its own place.
    static QRectF pinnedFrame(QRectF rect, bool header, qreal rowsTop, qreal rowsBottom, qreal visibleTop,
                              qreal visibleBottom);

private:
    static void discard(View *view);
    Views &viewsOf(bool header) const { return header ? m_headers : m_footers; }

    TableView &m_table;
    Views &m_headers;
    Views &m_footers;
    QList<QPointer<View>> &m_shown;
};

} // namespace pf
