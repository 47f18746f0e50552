#pragma once

#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

#include <QMarginsF>
#include <QString>

class RLBAttributedLabel;

// The total line of an order page: the discount (12, skin "b") over the total (12, orange), both
// right-aligned inside insets of 3 and 13.
class PlacedOrderDetailAmountTableViewCell : public JurvanSeparatorTableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("PlacedOrderDetailAmountTableViewCell");
    static inline const QMarginsF kContentInsets{13, 3, 13, 3};
    static constexpr qreal kBetweenGap = 12;

    PlacedOrderDetailAmountTableViewCell(qint64 style, const QString &reuseIdentifier);

    // Measured at the screen's width.
    static qreal heightForRow(const std::shared_ptr<JurvanRow> &row);

    RLBAttributedLabel *textLabel() const { return m_textLabel; }
    RLBAttributedLabel *detailTextLabel() const { return m_detailTextLabel; }
    QSizeF sizeThatFits(const QSizeF &size) const override;
    // JurvanRowCell: only a new row is shown again.
    void setRow(const std::shared_ptr<JurvanRow> &row) override;

protected:
    void layoutSubviews() override;

private:
    RLBAttributedLabel *m_textLabel;
    RLBAttributedLabel *m_detailTextLabel;
    std::shared_ptr<JurvanRow> m_row;
};
