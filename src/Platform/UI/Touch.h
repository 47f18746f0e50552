#pragma once

#include <QPointF>
#include <QtGlobal>

namespace pf {

// One finger (or the mouse) as the gesture system sees it: where it is in the pixels of its
// top-level widget, and when, in the input events' millisecond clock.
struct Touch {
    int id = 0;
    QPointF windowPosition;
    qint64 timestamp = 0;
};

} // namespace pf
