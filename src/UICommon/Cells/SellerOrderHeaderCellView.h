#pragma once

#include "UICommon/Cells/UserInfoCellView.h"

class SellerOrderHeaderCellViewDelegate;

// The buyer line of the seller's order rows: the buyer's name (system 13, skin "a") over the
// delivery address (system 12, skin "b"), both wrapping, without avatar, and a 44-point phone
// button at the right whose tap goes to the delegate.
class SellerOrderHeaderCellView : public UserInfoCellView
{
    Q_OBJECT

public:
    static constexpr qint64 kAccessoryPhone = 104;
    static constexpr qreal kPhoneButtonSide = 44;
    static constexpr qreal kInset = 8;
    static constexpr qreal kLabelGap = 3;

    explicit SellerOrderHeaderCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // The inherited delegate when it also takes the phone button's taps.
    SellerOrderHeaderCellViewDelegate *sellerDelegate() const;
    void setAddress(const QString &address);

    QSizeF accessorySize() const override;
    void reloadAccessoryButton() override;
    void accessoryButtonTapped(pf::Button *button) override;
    // Both labels wrapped beside the phone button, at least the button's height.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;
};
