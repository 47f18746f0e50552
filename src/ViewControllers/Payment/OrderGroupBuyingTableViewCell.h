#pragma once

#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

#include <QString>

class GroupInfo;
class JurvanCellView;
class KeysValuesCellView;

// The group-buy row of a group order: the header "团购信息" over a hairline, then the group's
// start and end dates, minimum and joined amounts and notice as label/value lines.
class OrderGroupBuyingTableViewCell : public JurvanSeparatorTableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("OrderGroupBuyingTableViewCell");
    static inline const QString HeaderText = QStringLiteral("团购信息");

    OrderGroupBuyingTableViewCell(qint64 style, const QString &reuseIdentifier);

    // Measured at the application frame's width.
    static qreal heightOfGroupInfo(const GroupInfo &groupInfo);

    JurvanCellView *headerCellView() const { return m_headerCellView; }
    KeysValuesCellView *detailCellView() const { return m_detailCellView; }
    void setGroupInfo(const GroupInfo &groupInfo);
    // JurvanRowCell: takes the group of an OrderGroupInfoRow; other rows change nothing.
    void setRow(const std::shared_ptr<JurvanRow> &row) override;

    // Width 0 means the application frame's.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    JurvanCellView *m_headerCellView;
    KeysValuesCellView *m_detailCellView;
};
