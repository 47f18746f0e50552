#pragma once

#include "Platform/UI/Controls/Button.h"

namespace pf {
class Label;
} // namespace pf

// A white button that looks like a row of a grouped table: hairlines of skin colour "k" along
// its top and bottom edges and a centred label (tag kCellLikeLabelTag) in place of a title.
class UIButtonCellLikeButton : public pf::Button
{
    Q_OBJECT

public:
    static constexpr int kCellLikeLabelTag = 110110;
    static constexpr qreal kHairline = 0.5;

    static UIButtonCellLikeButton *cellLikeButtonWithTitle(const QString &title, const QFont &font,
                                                           const QColor &textColor);
    // The label of any button that has a subview with the label tag; nullptr otherwise.
    static pf::Label *cellLikeLabel(pf::Button *button);

protected:
    void layoutSubviews() override;

private:
    UIButtonCellLikeButton();

    pf::View *m_topLine;
    pf::View *m_bottomLine;
    pf::Label *m_label;
};
