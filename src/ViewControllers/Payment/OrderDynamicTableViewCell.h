#pragma once

#include "ViewControllers/Payment/OrderCommonTableViewCell.h"

// An order row for values of any length: the value takes its whole wrapped height, and the row
// measures itself at any width.
class OrderDynamicTableViewCell : public OrderCommonTableViewCell
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("OrderDynamicTableViewCell");

    OrderDynamicTableViewCell(qint64 style, const QString &reuseIdentifier);

    static qreal heightForRow(const std::shared_ptr<JurvanRow> &row, qreal width);

    void getTextLabelFrame(QRectF *textFrame, QRectF *detailFrame, const QRectF &rect) const override;
    // The taller label with the insets, at least 42; width 0 means the application frame's.
    QSizeF sizeThatFits(const QSizeF &size) const override;
};
