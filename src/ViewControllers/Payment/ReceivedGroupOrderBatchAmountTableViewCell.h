#pragma once

#include "Platform/UI/TableViewCell.h"
#include "UICommon/Tables/JurvanRowCell.h"

#include <QString>

#include <memory>

class JurvanCellView;
class RLBAttributedLabel;

// The total line under a group purchase's sub-orders: the row's text, right-aligned, in the
// buy colour, between two hairlines.
class ReceivedGroupOrderBatchAmountTableViewCell : public pf::TableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("ReceivedGroupOrderBatchAmountTableViewCell");
    static constexpr qreal kHeight = 35;

    ReceivedGroupOrderBatchAmountTableViewCell(qint64 style, const QString &reuseIdentifier);

    static qreal height() { return kHeight; }

    RLBAttributedLabel *titleLabel() const { return m_titleLabel; }
    JurvanCellView *separatorView() const { return m_separatorView; }

    // JurvanRowCell: the attributed text when the row has one, else its text.
    void setRow(const std::shared_ptr<JurvanRow> &row) override;

protected:
    void layoutSubviews() override;

private:
    JurvanCellView *m_separatorView;
    RLBAttributedLabel *m_titleLabel;
    std::shared_ptr<JurvanRow> m_row;
};
