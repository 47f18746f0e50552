/*
 * Turns the heights of a table's parts into absolute positions and answers questions about them.
 * rebuild() stacks the parts from top to bottom in one pass; the other methods only read its
 * result, so it must run again after a height or the width changes. Positions never decrease from
 * one section or row to the next, which the binary searches in sectionAt() and indexPathsInRect()
 * depend on.
 */
#include "Platform/UI/TableGeometry.h"

#include <algorithm>

namespace pf {

void TableGeometry::rebuild(qreal width, qreal tableHeaderHeight,
                            const std::vector<SectionHeights> &sections, qreal tableFooterHeight)
{
    m_width = width;
    m_tableHeaderHeight = tableHeaderHeight;
    m_tableFooterHeight = tableFooterHeight;
    m_sections.clear();
    m_sections.reserve(sections.size());
    qreal y = tableHeaderHeight;
    for (const SectionHeights &heights : sections) {
        Section section;
        section.top = y;
        // Negative heights count as zero, or the positions would no longer be in order.
        section.header = qMax<qreal>(0, heights.header);
        section.footer = qMax<qreal>(0, heights.footer);
        y += section.header;
        section.rowTops.reserve(heights.rows.size() + 1);
        for (qreal row : heights.rows) {
            section.rowTops.push_back(y);
            y += qMax<qreal>(0, row);
        }
        // The extra entry is the end of the last row and the top of the footer. A section without
        // rows has just this one, so rowTops is never empty.
        section.rowTops.push_back(y);
        y += section.footer;
        m_sections.push_back(std::move(section));
    }
    m_contentHeight = y + tableFooterHeight;
}

int TableGeometry::numberOfRows(int section) const
{
    // Giving 0 here also makes contains() refuse a path with a bad section.
    if (section < 0 || section >= numberOfSections())
        return 0;
    return int(m_sections[section].rowTops.size()) - 1;
}

bool TableGeometry::contains(const IndexPath &path) const
{
    return path.row() >= 0 && path.row() < numberOfRows(path.section());
}

QRectF TableGeometry::rectForRow(const IndexPath &path) const
{
    if (!contains(path))
        return {};
    const Section &section = m_sections[path.section()];
    const qreal top = section.rowTops[path.row()];
    // The next entry is this row's end, which exists for the last row too.
    return QRectF(0, top, m_width, section.rowTops[path.row() + 1] - top);
}

QRectF TableGeometry::rectForHeader(int section) const
{
    if (section < 0 || section >= numberOfSections())
        return {};
    const Section &s = m_sections[section];
    return QRectF(0, s.top, m_width, s.header);
}

QRectF TableGeometry::rectForFooter(int section) const
{
    if (section < 0 || section >= numberOfSections())
        return {};
    const Section &s = m_sections[section];
    return QRectF(0, s.rowTops.back(), m_width, s.footer);
}

QRectF TableGeometry::rectForSection(int section) const
{
    if (section < 0 || section >= numberOfSections())
        return {};
    const Section &s = m_sections[section];
    return QRectF(0, s.top, m_width, s.rowTops.back() + s.footer - s.top);
}

QRectF TableGeometry::rectForTableFooter() const
{
    return QRectF(0, m_contentHeight - m_tableFooterHeight, m_width, m_tableFooterHeight);
}

int TableGeometry::sectionAt(qreal y) const
{
    // The last section starting at or above y.
    auto it = std::upper_bound(m_sections.begin(), m_sections.end(), y,
                               [](qreal value, const Section &s) { return value < s.top; });
    // With tops 50, 200 and 400, y = 250 finds the third section and steps back to index 1. A y
    // above the first section gives 0, and of sections sharing a top the last is taken.
    return it == m_sections.begin() ? 0 : int(it - m_sections.begin()) - 1;
}

QList<int> TableGeometry::sectionsInRect(const QRectF &rect) const
{
    QList<int> sections;
    if (m_sections.empty())
        return sections;
    for (int s = sectionAt(rect.top()); s < numberOfSections(); ++s) {
        // Sections are in order, so none after this one can reach the rectangle.
        if (m_sections[s].top >= rect.bottom())
            break;
        // intersects() is false for a rectangle without height; the second test lets in an empty
        // section whose top is in range.
        if (rectForSection(s).intersects(rect) || rectForSection(s).top() >= rect.top())
            sections.append(s);
    }
    return sections;
}

QList<IndexPath> TableGeometry::indexPathsInRect(const QRectF &rect) const
{
    QList<IndexPath> paths;
    if (m_sections.empty() || rect.isEmpty())
        return paths;
    for (int s = sectionAt(rect.top()); s < numberOfSections(); ++s) {
        const Section &section = m_sections[s];
        if (section.top >= rect.bottom())
            break;
        // The search starts at the second entry because that is the end of row 0. With tops 30, 74
        // and 118 and a rectangle from 74, it finds 118, so row 1 comes first; row 0, ending
        // exactly at 74, is left out.
        const auto &tops = section.rowTops;
        // First row whose end lies below the top of the rectangle.
        auto first = std::upper_bound(tops.begin() + 1, tops.end(), rect.top());
        for (auto it = first; it != tops.end(); ++it) {
            // The iterator stands on the row's end, one entry past its top.
            const int row = int(it - tops.begin()) - 1;
            if (tops[row] >= rect.bottom())
                break;
            if (*it > tops[row]) // rows of height zero are never shown
                paths.append(IndexPath(s, row));
        }
    }
    return paths;
}

IndexPath TableGeometry::indexPathAt(const QPointF &point) const
{
    if (point.x() < 0 || point.x() >= m_width)
        return {};
    // An empty rectangle finds nothing, so the point gets a tiny size. On the border between two
    // rows the lower one is returned; over a header or footer the path is normally a default one.
    const QList<IndexPath> paths = indexPathsInRect(QRectF(point.x(), point.y(), 1, 1e-3));
    return paths.isEmpty() ? IndexPath() : paths.first();
}

bool TableGeometry::isLastRowOfSection(const IndexPath &path) const
{
    // contains() comes first, so an invalid path is never called the last row.
    return contains(path) && path.row() == numberOfRows(path.section()) - 1;
}

} // namespace pf
