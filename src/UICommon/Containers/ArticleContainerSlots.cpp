#include "UICommon/Containers/ArticleContainerSlots.h"

float ArticleContainerSlots::slotHeight(float elementHeight, bool isText, bool nextIsText)
{
    return isText && nextIsText ? elementHeight + kGapBetweenTexts : elementHeight;
}

void ArticleContainerSlots::resize(qsizetype count)
{
    m_yPos.assign(size_t(count), 0.0f);
    m_viewHeight.assign(size_t(count), 0.0f);
    m_contentHeight = 0;
}

void ArticleContainerSlots::assign(const std::vector<float> &heights)
{
    resize(qsizetype(heights.size()));
    for (size_t i = 0; i < heights.size(); ++i) {
        m_yPos[i] = float(m_contentHeight);
        m_viewHeight[i] = heights[i];
        m_contentHeight += heights[i];
    }
}

std::optional<ArticleContainerSlots::Range> ArticleContainerSlots::slotsInWindow(double windowTop,
                                                                                  double windowBottom) const
{
    if (m_yPos.empty())
        return std::nullopt;
    std::optional<qsizetype> first;
    std::optional<qsizetype> last;
    for (size_t i = 0; i < m_yPos.size(); ++i) {
        const float top = m_yPos[i];
        const float bottom = top + m_viewHeight[i];
        if (top <= windowTop && windowTop < bottom)
            first = qsizetype(i);
        if (top < windowBottom && windowBottom <= bottom)
            last = qsizetype(i);
    }
    if (!first && windowTop < m_yPos.front())
        first = 0;
    if (!last && m_yPos.back() + m_viewHeight.back() < windowBottom)
        last = qsizetype(m_yPos.size()) - 1;
    if (!first)
        first = last;
    if (!last)
        last = first;
    if (!first || *first > *last)
        return std::nullopt;
    return Range{*first, *last};
}
