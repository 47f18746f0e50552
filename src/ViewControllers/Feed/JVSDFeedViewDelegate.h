#pragma once

#include <QPointF>
#include <QtGlobal>

#include <optional>

class JVSDFeedView;

namespace pf {
class View;
} // namespace pf

// An optional source of a page's cards; every answer is optional.
class JVSDFeedViewDelegate
{
public:
    virtual ~JVSDFeedViewDelegate() = default;

    virtual std::optional<quint64> numberOfCell(JVSDFeedView *view)
    {
        (void)view;
        return std::nullopt;
    }
    // Answers whether it answers; the card may still be nil.
    virtual bool feedViewCellAtIndex(JVSDFeedView *view, quint64 index, pf::View **cell)
    {
        (void)view;
        (void)index;
        (void)cell;
        return false;
    }
    virtual std::optional<double> feedViewHeightForCellAtIndex(JVSDFeedView *view, quint64 index)
    {
        (void)view;
        (void)index;
        return std::nullopt;
    }
    // Answers whether it took the tap.
    virtual bool feedViewDidSelectCellAtIndex(JVSDFeedView *view, quint64 index, const QPointF &point)
    {
        (void)view;
        (void)index;
        (void)point;
        return false;
    }
};
