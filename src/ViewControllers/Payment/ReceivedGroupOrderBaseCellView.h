#pragma once

#include "UICommon/Cells/JurvanCellView.h"

class JurvanOrder;

namespace pf {
class ImageView;
} // namespace pf

// The common part of a group order's rows: the first product's picture (50 × 50, hairline
// border), the group-buy icon and the order's title on one line, in a 70-point row. Subclasses
// place their own labels in textsRect().
class ReceivedGroupOrderBaseCellView : public JurvanCellView
{
    Q_OBJECT

public:
    static constexpr qreal kImageSide = 50;
    static constexpr qreal kIconSide = 15;
    static inline const QString GroupIconName = QStringLiteral("street_group_icon");

    explicit ReceivedGroupOrderBaseCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    pf::ImageView *iconView() const { return m_iconView; }
    // The area right of the picture, inside the insets, as of the last layout.
    QRectF textsRect() const { return m_textsRect; }

    virtual void setOrder(const JurvanOrder &order);

    // The given width (the screen's when 0) by the insets and the picture: 70.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    pf::ImageView *m_iconView;
    QRectF m_textsRect;
};
