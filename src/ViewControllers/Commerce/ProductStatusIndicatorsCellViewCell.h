#pragma once

#include "Platform/UI/CollectionViewCell.h"
#include "UICommon/Cells/JurvanImageSource.h"

namespace pf {
class ImageView;
class Label;
} // namespace pf

struct ProductStatusIndicator;

// A status chip: caption (pale orange) and value (white) side by side in system 13, then a
// 12 × 12 icon when the chip has one, with no gaps between them.
class ProductStatusIndicatorsCellViewCell : public pf::CollectionViewCell
{
    Q_OBJECT

public:
    static constexpr qreal ImageSide = 12;

    explicit ProductStatusIndicatorsCellViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    pf::Label *textLabel() const { return m_textLabel; }
    pf::Label *detailTextLabel() const { return m_detailTextLabel; }
    pf::ImageView *imageView() const { return m_imageView; }

    void setIndicator(const ProductStatusIndicator &indicator);
    // Nothing hides the icon; anything else loads at 12 × 12.
    void setImage(const JurvanImageSource &image);

    // The labels' widths (plus the icon's), the taller label (at least the icon's side).
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    pf::Label *m_textLabel;
    pf::Label *m_detailTextLabel;
    pf::ImageView *m_imageView;
};
