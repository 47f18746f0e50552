#include "UICommon/RichText/ListTextLayouts.h"

#include "UICommon/RichText/RLBAttributedLabel.h"

#include <QWidget>

#include <algorithm>
#include <limits>

void ListTextLayouts::adopt(QWidget *cell)
{
    for (auto *label : cell->findChildren<RLBAttributedLabel *>())
        label->setLayoutCache(&m_layouts);
}

void ListTextLayouts::keepFor(qsizetype rows)
{
    const qsizetype wanted = std::max<qsizetype>(RichTextLayoutCache::kSharedCapacity, rows * m_textsPerRow);
    m_layouts.setCapacity(int(std::min<qsizetype>(wanted, std::numeric_limits<int>::max())));
}
