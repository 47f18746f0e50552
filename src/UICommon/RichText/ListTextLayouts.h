#pragma once

#include "UICommon/RichText/RichTextLayoutCache.h"

#include <QtGlobal>

class QWidget;

// The texts of a list's rows laid out once for every row the list holds: the rich-text labels of
// its cells take a kept layout when a cell is refilled as the list scrolls, instead of laying the
// same text out again. A list far longer than a screen keeps them all, as a list view keeps its
// rows' static texts. GUI thread.
class ListTextLayouts
{
public:
    explicit ListTextLayouts(int textsPerRow) : m_textsPerRow(textsPerRow) {}

    // The cell's rich-text labels keep their layouts here; once, when the cell is made.
    void adopt(QWidget *cell);
    // Room for the texts of that many rows.
    void keepFor(qsizetype rows);

private:
    int m_textsPerRow;
    RichTextLayoutCache m_layouts{RichTextLayoutCache::kSharedCapacity};
};
