#pragma once

#include "UICommon/Cells/JurvanCellView.h"

#include <QString>

#include <memory>

class JurvanOrder;
class KeysValuesCellView;

// The status header of an order page: "订单状态" and the status message in orange and, for an
// unpaid order with a notice when asked, the notice under it (its key drawn invisible so that
// both values line up).
class ProductHeaderView : public JurvanCellView
{
    Q_OBJECT

public:
    static inline const QString StatusKeyText = QStringLiteral("订单状态  ");
    static constexpr qreal kInset = 8;

    explicit ProductHeaderView(const QRectF &frame = {}, QWidget *parent = nullptr);

    KeysValuesCellView *keysValuesCellView() const { return m_keysValuesCellView; }
    void setOrder(const JurvanOrder &order, bool withNotice);

    QSizeF sizeThatFits(const QSizeF &size) const override;

private:
    KeysValuesCellView *m_keysValuesCellView;
};
