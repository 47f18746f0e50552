#pragma once

#include <QtGlobal>

// Which corners of a drawn rectangle are rounded and, for the open styles, which edge is left
// undrawn so that cells stacked in a group share one line. Any other value may arrive from
// callers; the operations say what it gives.
enum class ImageCornerStyle : qint32 {
    Default = 0,        // all four corners
    Top = 1,            // top two
    Bottom = 2,         // bottom two
    None = 3,           // square
    OpenBottom = 4,     // top two rounded, bottom edge open
    OpenTop = 5,        // bottom two rounded, top edge open
    NoneOpenBottom = 6, // square, bottom edge open
};
