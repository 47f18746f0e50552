#pragma once

#include "UICommon/Segmented/JurvanSegmentedItemView.h"

#include <functional>

namespace pf {
class ImageView;
class TapGestureRecognizer;
} // namespace pf

// The batch-mode segment: its title follows a check icon that selects or clears every row. The
// icon answers taps only while the segment is selected and reports its new ticked state.
class SelectionSegementItemView : public JurvanSegmentedItemView
{
    Q_OBJECT

public:
    static constexpr qreal kIconSide = 16;
    static constexpr qreal kIconLeft = 10;
    static constexpr qreal kTitleLeft = 36;
    static constexpr qreal kExtraWidth = 26;

    explicit SelectionSegementItemView(const QRectF &frame = {}, QWidget *parent = nullptr);

    pf::ImageView *imageView() const { return m_imageView; }
    pf::TapGestureRecognizer *tap() const { return m_tap; }
    void setCheckmarkBlock(std::function<void(bool)> block) { m_checkmarkBlock = std::move(block); }

    void setSelected(bool selected, bool animated) override;
    // Ticks or unticks the icon.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const;
    void didTapIcon();
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    pf::ImageView *m_imageView;
    pf::TapGestureRecognizer *m_tap;
    std::function<void(bool)> m_checkmarkBlock;
};
