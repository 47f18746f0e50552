/*
 * Measures label text through the layout cache and rounds a system font's line height up, so that
 * 16.3 points count as 17.
 */
#include "ViewControllers/PersonalDetail/MessageRowText.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/TextLayoutCache.h"

#include <cmath>

QSizeF MessageRowText::size(const QString &text, const QFont &font, qreal width, int lines)
{
    return pf::TextLayoutCache::layout(text, {font, lines, pf::LineBreakMode::TruncateTail}, width)->size();
}

qreal MessageRowText::lineHeight(qreal pointSize)
{
    return std::ceil(pf::Font::lineHeight(pf::Font::system(pointSize)));
}
