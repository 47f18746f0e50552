#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "UICommon/Cells/JurvanActionCellView.h"
#include "UIUtils/Text/AttributedText.h"
#include "ViewControllers/Registration/CarrierCellViewDelegate.h"

#include <memory>
#include <optional>

class CarrierItem;
class CarrierItemView;
class RLBAttributedLabel;

namespace pf {
class Button;
} // namespace pf

// A carrier row, 54 high: on a 44-point white band the carrier's badge, what to send where
// ("发送短信 <text>" over "到 <number>"), and the green "一键发送" button at the right.
class CarrierCellView : public JurvanActionCellView
{
    Q_OBJECT

public:
    static constexpr qreal kBandHeight = 44;
    static constexpr qreal kRowHeight = 54;
    static constexpr qreal kButtonWidth = 85;
    static constexpr qreal kTextWidth = 114;

    explicit CarrierCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    static CarrierCellView *chinaMobileCellWithDelegate(CarrierCellViewDelegate *delegate);
    static CarrierCellView *chinaUnicomCellWithDelegate(CarrierCellViewDelegate *delegate);
    static CarrierCellView *chinaTelcomCellWithDelegate(CarrierCellViewDelegate *delegate);

    CarrierItemView *carrierItemView() const { return m_carrierItemView; }
    pf::Button *button() const { return m_button; }
    RLBAttributedLabel *detailLabel() const { return m_detailLabel; }
    std::shared_ptr<CarrierItem> carrierItem() const { return m_carrierItem; }
    void setCarrierItem(const std::shared_ptr<CarrierItem> &item);
    CarrierCellViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(CarrierCellViewDelegate *delegate) { m_delegate = delegate; }

    // None unless the item has both texts: the code part over the number part, 5 points apart.
    static std::optional<AttributedText> attributedTextOfCarrierItem(const CarrierItem &item);
    void buttonTapped();

    // 85 × 44 for accessory types above 3.
    QSizeF accessorySize() const override;
    QSizeF sizeThatFits(const QSizeF &size) const override;
    void setBackgroundColor(const QColor &color);

protected:
    void layoutSubviews() override;

private:
    static CarrierCellView *cell(const std::shared_ptr<CarrierItem> &item, CarrierCellViewDelegate *delegate);

    CarrierItemView *m_carrierItemView;
    pf::Button *m_button;
    RLBAttributedLabel *m_detailLabel;
    std::shared_ptr<CarrierItem> m_carrierItem;
    pf::DelegatePointer<CarrierCellViewDelegate> m_delegate;
};
