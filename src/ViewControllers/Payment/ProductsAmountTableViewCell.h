#pragma once

#include "Core/Model/Money.h"
#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

#include <QString>

class RLBAttributedLabel;

// The quantity-and-total line under an order's products: the row's text (attributed when set),
// right-aligned 8 points from the edge, bold 12 in skin "a".
class ProductsAmountTableViewCell : public JurvanSeparatorTableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("ProductsAmountTableViewCell");
    static constexpr qreal kHeight = 20;
    static constexpr qreal kRightGap = 8;

    ProductsAmountTableViewCell(qint64 style, const QString &reuseIdentifier);

    // "3件商品  共计：37.50元"
    static QString textWithAmount(qint32 amount, Money totalPrice);
    static qreal height() { return kHeight; }

    RLBAttributedLabel *textLabel() const { return m_textLabel; }
    // JurvanRowCell
    void setRow(const std::shared_ptr<JurvanRow> &row) override;

protected:
    void layoutSubviews() override;

private:
    RLBAttributedLabel *m_textLabel;
};
