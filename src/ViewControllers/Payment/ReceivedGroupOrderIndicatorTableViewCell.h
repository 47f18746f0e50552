#pragma once

#include "Platform/UI/TableViewCell.h"
#include "UICommon/Tables/JurvanRowCell.h"

#include <QString>

#include <memory>

class JurvanOrder;
class ReceivedGroupOrderIndicatorCellView;

// A group purchase in the seller's order list (an order of type 3), on a beige ground; tapping it
// opens the group's batch screen. Takes the order of an OrderTableViewRow.
class ReceivedGroupOrderIndicatorTableViewCell : public pf::TableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("ReceivedGroupOrderIndicatorTableViewCell");

    ReceivedGroupOrderIndicatorTableViewCell(qint64 style, const QString &reuseIdentifier);

    // Measured at the screen's width.
    static qreal heightForOrder(const std::shared_ptr<JurvanOrder> &order);

    std::shared_ptr<JurvanOrder> order() const { return m_order; }
    // A new order only reloads the view.
    void setOrder(const std::shared_ptr<JurvanOrder> &order);
    ReceivedGroupOrderIndicatorCellView *cellView() const { return m_cellView; }

    // JurvanRowCell: the order of an OrderTableViewRow.
    void setRow(const std::shared_ptr<JurvanRow> &row) override;

    QSizeF sizeThatFits(const QSizeF &size) const override;

private:
    ReceivedGroupOrderIndicatorCellView *m_cellView;
    std::shared_ptr<JurvanOrder> m_order;
};
