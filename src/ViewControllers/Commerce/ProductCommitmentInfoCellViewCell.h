#pragma once

#include "Platform/UI/CollectionViewCell.h"
#include "UICommon/Cells/JurvanImageSource.h"

namespace pf {
class ImageView;
class Label;
} // namespace pf

// A commitment chip: an 11-point round badge and, 2 points after it, the title in system 11
// (skin "d"). The app's icon stands in until the chip is given its badge.
class ProductCommitmentInfoCellViewCell : public pf::CollectionViewCell
{
    Q_OBJECT

public:
    static constexpr qreal BadgeSide = 11;
    static constexpr qreal BadgeGap = 2;

    explicit ProductCommitmentInfoCellViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    pf::ImageView *imageView() const { return m_imageView; }
    pf::Label *textLabel() const { return m_textLabel; }
    // Loaded at 11 × 11; nothing keeps the current badge.
    void setImage(const JurvanImageSource &image);

    // The title's width plus the badge and gap (the badge alone without a title), at least the
    // badge's height.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    pf::ImageView *m_imageView;
    pf::Label *m_textLabel;
};
