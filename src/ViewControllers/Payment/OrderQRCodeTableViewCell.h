#pragma once

#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

#include <QString>

class JurvanOrder;
class QRCodeCellView;

// The voucher row of an order detail: the row's image as the QR code, the row's text (the
// order number) and, with a number, the hint that a scan counts as consumption.
class OrderQRCodeTableViewCell : public JurvanSeparatorTableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("OrderQRCodeTableViewCell");
    static inline const QString HintText = QStringLiteral("扫描二维码即为已消费。请勿将此二维码给非商家扫描");

    OrderQRCodeTableViewCell(qint64 style, const QString &reuseIdentifier);

    // The order's voucher row: its number as the text, its QR code as the image, its height.
    static std::shared_ptr<JurvanRow> rowForOrder(const JurvanOrder &order);
    static void setRow(const std::shared_ptr<JurvanRow> &row, QRCodeCellView *cellView);
    static qreal heightForRow(const std::shared_ptr<JurvanRow> &row);

    QRCodeCellView *cellView() const { return m_cellView; }
    // JurvanRowCell
    void setRow(const std::shared_ptr<JurvanRow> &row) override;

private:
    QRCodeCellView *m_cellView;
};
