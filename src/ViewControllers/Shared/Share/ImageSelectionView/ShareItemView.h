#pragma once

#include "Platform/UI/View.h"

namespace pf {
class ImageView;
} // namespace pf

// One picture of the share strip: the picture 109/140 as wide as the item is high, then an empty
// gap on all items but the last. GUI thread.
class ShareItemView : public pf::View
{
    Q_OBJECT

public:
    // The picture's width for the item's height.
    static constexpr double kAspect = 0.7785710096359253;
    static constexpr qreal kGap = 10;

    explicit ShareItemView(const QRectF &frame = {}, QWidget *parent = nullptr);

    pf::ImageView *imageView() const { return m_imageView; }
    // The item's width for the strip's size: the picture's width rounded, plus the gap if any.
    static qreal widthWithParentSize(const QSizeF &size, bool hasGap);

protected:
    void layoutSubviews() override;

private:
    pf::ImageView *m_imageView;
};
