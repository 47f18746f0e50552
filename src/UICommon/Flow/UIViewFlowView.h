#pragma once

#include <QRectF>

class QWidget;

namespace pf {
class View;
} // namespace pf

// The offset frame every view can carry for a flow view: its origin is added to the flow's
// running position and its size is the room the view takes there.
class UIViewFlowView
{
public:
    static constexpr const char *OffsetFrameKey = "UIViewOffsetFrameKey";

    UIViewFlowView() = delete;

    static void setOffsetFrame(QWidget *view, const QRectF &offsetFrame);
    // The stored offset frame, or the view's own frame when none was stored.
    static QRectF offsetFrame(const pf::View *view);
};
