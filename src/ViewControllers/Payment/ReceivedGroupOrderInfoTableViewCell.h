#pragma once

#include "Platform/UI/TableViewCell.h"
#include "UICommon/Tables/JurvanRowCell.h"

#include <QString>

#include <memory>

class OrderTableViewRow;
class ReceivedGroupOrderInfoCellView;

// The summary row of the group-order batch screen: the group order (the row's order) with its
// group state, and the status tab's title (the row's detail text).
class ReceivedGroupOrderInfoTableViewCell : public pf::TableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("ReceivedGroupOrderInfoTableViewCell");

    ReceivedGroupOrderInfoTableViewCell(qint64 style, const QString &reuseIdentifier);

    // Measured at the screen's width.
    static qreal heightForRow(const std::shared_ptr<JurvanRow> &row);

    std::shared_ptr<JurvanRow> row() const { return m_row; }
    ReceivedGroupOrderInfoCellView *cellView() const { return m_cellView; }

    // JurvanRowCell: a new OrderTableViewRow only reloads the view.
    void setRow(const std::shared_ptr<JurvanRow> &row) override;

    QSizeF sizeThatFits(const QSizeF &size) const override;

private:
    ReceivedGroupOrderInfoCellView *m_cellView;
    std::shared_ptr<JurvanRow> m_row;
};
