#pragma once

#include "Platform/UI/View.h"

namespace pf {
class ImageView;
class Label;
} // namespace pf

// The notice of an empty order list: a 75-point picture with a bold line of text 18 points
// below it, both centred; without a picture the text alone.
class OrderManagementIndicatorView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kImageSide = 75;
    static constexpr qreal kGap = 18;

    explicit OrderManagementIndicatorView(const QRectF &frame = {}, QWidget *parent = nullptr);

    pf::ImageView *imageView() const { return m_imageView; }
    pf::Label *textLabel() const { return m_textLabel; }

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    bool hasImage() const;

    pf::ImageView *m_imageView;
    pf::Label *m_textLabel;
};
