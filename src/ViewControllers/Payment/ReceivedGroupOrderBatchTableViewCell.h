#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/TableViewCell.h"
#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchCellViewDelegate.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchTableViewCellDelegate.h"

#include <QString>

#include <memory>

class JurvanOrder;
class ReceivedGroupOrderBatchCellView;

// One buyer's sub-order on the group-order batch screen (an OrderTableViewRow's order); its phone
// button goes to the delegate, which the table model takes from the screen.
class ReceivedGroupOrderBatchTableViewCell : public pf::TableViewCell,
                                             public JurvanRowCell,
                                             public ReceivedGroupOrderBatchCellViewDelegate
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("ReceivedGroupOrderBatchTableViewCell");

    ReceivedGroupOrderBatchTableViewCell(qint64 style, const QString &reuseIdentifier);

    // Measured at the screen's width.
    static qreal heightForOrder(const std::shared_ptr<JurvanOrder> &order);

    std::shared_ptr<JurvanOrder> order() const { return m_order; }
    // A new order only reloads the view.
    void setOrder(const std::shared_ptr<JurvanOrder> &order);
    ReceivedGroupOrderBatchCellView *cellView() const { return m_cellView; }
    ReceivedGroupOrderBatchTableViewCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ReceivedGroupOrderBatchTableViewCellDelegate *delegate) { m_delegate = delegate; }

    // JurvanRowCell
    void setRow(const std::shared_ptr<JurvanRow> &row) override;
    void setDelegate(JurvanTableViewDataSourceDelegate *screen) override;

    QSizeF sizeThatFits(const QSizeF &size) const override;

    // ReceivedGroupOrderBatchCellViewDelegate
    void receivedGroupOrderBatchCellViewDidClickAccessoryButton(ReceivedGroupOrderBatchCellView *cellView) override;

private:
    ReceivedGroupOrderBatchCellView *m_cellView;
    std::shared_ptr<JurvanOrder> m_order;
    pf::DelegatePointer<ReceivedGroupOrderBatchTableViewCellDelegate> m_delegate;
};
