#pragma once

#include "Platform/UI/IndexPath.h"

#include <QList>
#include <QRectF>
#include <vector>

namespace pf {

// Where every part of a table lies along its height: the table header, then per section its
// header, rows and footer, then the table footer. Built once per reload from the heights; the
// rows in a rectangle are found by binary search, so a long table costs nothing while it
// scrolls.
class TableGeometry
{
public:
    struct SectionHeights {
        qreal header = 0;
        qreal footer = 0;
        std::vector<qreal> rows;
    };

    void rebuild(qreal width, qreal tableHeaderHeight, const std::vector<SectionHeights> &sections,
                 qreal tableFooterHeight);

    qreal width() const { return m_width; }
    qreal contentHeight() const { return m_contentHeight; }
    int numberOfSections() const { return int(m_sections.size()); }
    int numberOfRows(int section) const;
    bool contains(const IndexPath &path) const;

    QRectF rectForRow(const IndexPath &path) const;
    QRectF rectForHeader(int section) const;
    QRectF rectForFooter(int section) const;
    // The whole section: header, rows and footer.
    QRectF rectForSection(int section) const;
    QRectF rectForTableFooter() const;

    QList<IndexPath> indexPathsInRect(const QRectF &rect) const;
    QList<int> sectionsInRect(const QRectF &rect) const;
    // The row at a point in content coordinates, if any.
    IndexPath indexPathAt(const QPointF &point) const;
    // The last row before a section (for the separator style of section ends).
    bool isLastRowOfSection(const IndexPath &path) const;

private:
    struct Section {
        qreal top = 0;
        qreal header = 0;
        qreal footer = 0;
        std::vector<qreal> rowTops; // absolute, one more than rows: the end of the last row
    };

    int sectionAt(qreal y) const;

    qreal m_width = 0;
    qreal m_tableHeaderHeight = 0;
    qreal m_tableFooterHeight = 0;
    qreal m_contentHeight = 0;
    std::vector<Section> m_sections;
};

} // namespace pf
