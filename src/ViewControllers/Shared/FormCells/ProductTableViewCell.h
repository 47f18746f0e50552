#pragma once

#include "Core/Model/Money.h"
#include "UICommon/Tables/JurvanRowCell.h"
#include "UIUtils/Text/AttributedText.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

#include <QString>

class RLBAttributedLabel;

namespace pf {
class ImageView;
} // namespace pf

// The product line of an order (a ProductTableViewRow): a 50-point picture, the name in up to
// two lines, a status text at the top right (at most 71 % of the text area) and the price with
// the quantity at the bottom.
class ProductTableViewCell : public JurvanSeparatorTableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("ProductTableViewCell");
    static constexpr qreal kHeight = 70;
    static constexpr qreal kInset = 10;
    static constexpr qreal kImageSide = 50;
    static constexpr qreal kImageColumn = 60;
    static constexpr qreal kDetailWidthShare = 0.71;

    ProductTableViewCell(qint64 style, const QString &reuseIdentifier);

    static qreal height() { return kHeight; }
    // "12.50元" (12, skin "b") followed by " x3" (10, skin "c").
    static AttributedText attributedDetailTextWithPrice(Money price, qint32 amount);

    pf::ImageView *imageView() const { return m_imageView; }
    RLBAttributedLabel *textLabel() const { return m_textLabel; }
    RLBAttributedLabel *detailTextLabel() const { return m_detailTextLabel; }
    RLBAttributedLabel *priceCountLabel() const { return m_priceCountLabel; }

    // JurvanRowCell: a row of another kind shows its texts and no price line.
    void setRow(const std::shared_ptr<JurvanRow> &row) override;

protected:
    void layoutSubviews() override;

private:
    pf::ImageView *m_imageView;
    RLBAttributedLabel *m_textLabel;
    RLBAttributedLabel *m_detailTextLabel;
    RLBAttributedLabel *m_priceCountLabel;
};
