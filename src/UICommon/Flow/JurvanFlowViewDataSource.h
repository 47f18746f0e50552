#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QtGlobal>

#include <optional>

namespace pf {
class View;
} // namespace pf

class JurvanFlowView;

// What a flow view asks for its views. The optional questions answer nullopt when the data
// source does not answer them: then the insets are zero, each view's own offset frame is used
// and the content size is the computed one.
class JurvanFlowViewDataSource
{
public:
    virtual ~JurvanFlowViewDataSource() = default;

    virtual qint64 numberOfViewsInFlowView(JurvanFlowView *flowView) = 0;
    virtual pf::View *flowViewViewAtIndex(JurvanFlowView *flowView, qint64 index) = 0;
    virtual std::optional<QMarginsF> insetsOfFlowView(JurvanFlowView *flowView)
    {
        Q_UNUSED(flowView);
        return std::nullopt;
    }
    virtual std::optional<QRectF> flowViewRectAtIndex(JurvanFlowView *flowView, qint64 index)
    {
        Q_UNUSED(flowView);
        Q_UNUSED(index);
        return std::nullopt;
    }
    // May read the flow view's computed content size, which is set before this is asked.
    virtual std::optional<QSizeF> contentSizeOfFlowView(JurvanFlowView *flowView)
    {
        Q_UNUSED(flowView);
        return std::nullopt;
    }
};
