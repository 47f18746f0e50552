#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

// The slots of a post body laid out one under another: one top and one height per element, in
// 32-bit floats, and the total height added up in double precision. The lists always hold one
// entry per element of the current list. Also finds the slots a window of the body meets.
class ArticleContainerSlots
{
public:
    // The gap added below a text block that another text block follows.
    static constexpr float kGapBetweenTexts = 15;

    struct Range
    {
        qsizetype first = 0;
        qsizetype last = 0;

        bool operator==(const Range &other) const = default;
    };

    // A text block followed by another text block takes the gap as well.
    static float slotHeight(float elementHeight, bool isText, bool nextIsText);

    // Starts a list of that many slots, all of height 0.
    void resize(qsizetype count);
    // Sets every slot from its height, in order; the first starts at 0.
    void assign(const std::vector<float> &heights);

    qsizetype count() const { return qsizetype(m_yPos.size()); }
    const std::vector<float> &yPos() const { return m_yPos; }
    const std::vector<float> &viewHeight() const { return m_viewHeight; }
    double contentHeight() const { return m_contentHeight; }

    // The window from windowTop to windowBottom (already cut to the body): the first slot holding
    // its top and the last holding its bottom; above the first slot counts from the first, below
    // the last slot up to the last. Nullopt when no slot meets it.
    std::optional<Range> slotsInWindow(double windowTop, double windowBottom) const;

private:
    std::vector<float> m_yPos;
    std::vector<float> m_viewHeight;
    double m_contentHeight = 0;
};
