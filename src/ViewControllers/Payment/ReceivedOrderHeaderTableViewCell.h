#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/TableViewCell.h"
#include "UICommon/Cells/SellerOrderHeaderCellViewDelegate.h"
#include "UICommon/Tables/JurvanRowCell.h"
#include "UIUtils/Text/AttributedText.h"
#include "ViewControllers/Payment/ReceivedOrderHeaderTableViewCellDelegate.h"

#include <QString>

#include <memory>

class JurvanOrder;
class SellerOrderHeaderCellView;

// The buyer line above an order in the seller's list: the buyer's name and memo on one line,
// the delivery address under it, and a phone button whose tap goes to the delegate.
class ReceivedOrderHeaderTableViewCell : public pf::TableViewCell,
                                         public JurvanRowCell,
                                         public SellerOrderHeaderCellViewDelegate
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("ReceivedOrderHeaderTableViewCell");

    ReceivedOrderHeaderTableViewCell(qint64 style, const QString &reuseIdentifier);

    // The name (13, skin "a") when there is one, then " :" and the memo (12, skin "b") when
    // there is one.
    static AttributedText buyerTextOfOrder(const JurvanOrder &order);
    // Measured at the screen's width.
    static qreal heightOfOrder(const std::shared_ptr<JurvanOrder> &order);

    std::shared_ptr<JurvanOrder> order() const { return m_order; }
    void setOrder(const std::shared_ptr<JurvanOrder> &order);
    SellerOrderHeaderCellView *cellView() const { return m_cellView; }
    ReceivedOrderHeaderTableViewCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ReceivedOrderHeaderTableViewCellDelegate *delegate) { m_delegate = delegate; }

    QSizeF sizeThatFits(const QSizeF &size) const override;

    // JurvanRowCell: the order of an OrderTableViewRow; the screen becomes the delegate when it
    // takes the phone taps.
    void setRow(const std::shared_ptr<JurvanRow> &row) override;
    void setDelegate(JurvanTableViewDataSourceDelegate *screen) override;
    // SellerOrderHeaderCellViewDelegate
    void cellViewDidClickAccessoryButton(SellerOrderHeaderCellView *cellView) override;

private:
    SellerOrderHeaderCellView *m_cellView;
    std::shared_ptr<JurvanOrder> m_order;
    pf::DelegatePointer<ReceivedOrderHeaderTableViewCellDelegate> m_delegate;
};
