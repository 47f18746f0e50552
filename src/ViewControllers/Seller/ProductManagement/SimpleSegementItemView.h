#pragma once

#include "Platform/UI/Images/Image.h"
#include "UICommon/Segmented/JurvanSegmentedItemView.h"

namespace pf {
class ImageView;
} // namespace pf

// A sort segment: chosen again it reverses its direction, chosen anew it starts ascending; an
// arrow beside the title shows the direction while it is chosen.
class SimpleSegementItemView : public JurvanSegmentedItemView
{
    Q_OBJECT

public:
    static constexpr qreal kArrowGap = 5;

    explicit SimpleSegementItemView(const QRectF &frame = {}, QWidget *parent = nullptr);

    bool descendSort() const { return m_descendSort; }
    bool isSelected() const { return m_selected; }
    pf::ImageView *icon() const { return m_icon; }

    void setSelected(bool selected, bool animated) override;

    // The direction after a selection: a segment chosen anew starts ascending, the chosen one
    // reverses.
    static bool descendAfterSelecting(bool wasSelected, bool descendBefore);

protected:
    void layoutSubviews() override;

private:
    bool m_descendSort = false;
    bool m_selected = false;
    pf::ImageView *m_icon;
    pf::Image m_arrow;
};
