#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "ViewControllers/Seller/Withdraw/PaymentSettingTableViewCellDelegate.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

#include <QPointer>

#include <memory>

class JurvanActionLabel;
class PaymentSettingItem;
class RLBAttributedLabel;

namespace pf {
class ImageView;
} // namespace pf

// A payment method row: a 25-point check (ticked while the row is selected, that is, while the
// method is on) and beside it, from x 45, the title, the explanation and the action line, whose
// action text alone reacts to a tap.
class PaymentSettingTableViewCell : public JurvanSeparatorTableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kCheckSide = 25;
    static constexpr qreal kCheckX = 10;
    static constexpr qreal kTextX = 45;
    static constexpr qreal kTopMargin = 8;
    static constexpr qreal kGap = 5;
    static constexpr qreal kMinimumHeight = 45;

    PaymentSettingTableViewCell(qint64 style, const QString &reuseIdentifier);

    // Measured with one label for the whole application.
    static qreal heightForItem(const std::shared_ptr<PaymentSettingItem> &item, qreal width);
    static QString imageForSelected(bool selected);

    std::shared_ptr<PaymentSettingItem> item() const { return m_item; }
    void setItem(const std::shared_ptr<PaymentSettingItem> &item);
    PaymentSettingTableViewCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(PaymentSettingTableViewCellDelegate *delegate) { m_delegate = delegate; }
    RLBAttributedLabel *textLabel() const { return m_textLabel; }
    RLBAttributedLabel *detailTextLabel() const { return m_detailTextLabel; }
    JurvanActionLabel *actionLabel() const { return m_actionLabel; }
    pf::ImageView *checkView() const { return m_checkView; }

protected:
    void layoutSubviews() override;
    void selectionStateDidChange() override;

private:
    std::shared_ptr<PaymentSettingItem> m_item;
    pf::DelegatePointer<PaymentSettingTableViewCellDelegate> m_delegate;
    RLBAttributedLabel *m_textLabel;
    RLBAttributedLabel *m_detailTextLabel;
    JurvanActionLabel *m_actionLabel;
    pf::ImageView *m_checkView;
};
