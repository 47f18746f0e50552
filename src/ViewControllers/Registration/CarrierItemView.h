#pragma once

#include "Platform/UI/View.h"

#include <memory>

class CarrierItem;
class JurvanSeparator;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// A carrier's badge, always 45 × 44: a 5-point bar in the carrier's colour, its icon and its
// name under the icon.
class CarrierItemView : public pf::View
{
    Q_OBJECT

public:
    static constexpr QSizeF kSize{45, 44};

    explicit CarrierItemView(const QRectF &frame = {}, QWidget *parent = nullptr);

    JurvanSeparator *indicator() const { return m_indicator; }
    pf::ImageView *imageView() const { return m_imageView; }
    pf::Label *textLabel() const { return m_textLabel; }
    std::shared_ptr<CarrierItem> carrierItem() const { return m_carrierItem; }
    // Another item is shown; the same one changes nothing.
    void setCarrierItem(const std::shared_ptr<CarrierItem> &item);
    // Also the name's background.
    void setBackgroundColor(const QColor &color);

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    JurvanSeparator *m_indicator;
    pf::ImageView *m_imageView;
    pf::Label *m_textLabel;
    std::shared_ptr<CarrierItem> m_carrierItem;
};
