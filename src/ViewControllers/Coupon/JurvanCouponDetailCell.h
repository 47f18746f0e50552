#pragma once

#include "Platform/UI/View.h"

#include <QMarginsF>

class RLBAttributedLabel;

// One row of a coupon's body: a one-line text 45 points high, centred vertically inside the text
// insets, and a hairline along its bottom from the left inset to the right edge.
class JurvanCouponDetailCell : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 45;

    explicit JurvanCouponDetailCell(const QRectF &frame = {}, QWidget *parent = nullptr);

    RLBAttributedLabel *textLabel() const { return m_textLabel; }
    pf::View *separator() const { return m_separator; }
    // (top, left, bottom, right) as QMarginsF(left, top, right, bottom).
    QMarginsF textInset() const { return m_textInset; }

    // The width asked (the screen's when 0) and 45.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;
    static qreal widthOrScreen(const QSizeF &size);
    bool hasText() const;

private:
    RLBAttributedLabel *m_textLabel;
    pf::View *m_separator;
    QMarginsF m_textInset{10, 13, 10, 13};
};
