#pragma once

#include "Core/Model/Money.h"
#include "UICommon/Tables/JurvanRowCell.h"
#include "UIUtils/Text/AttributedText.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

#include <memory>

class RLBAttributedLabel;

namespace pf {
class Label;
} // namespace pf

// A product line or a total of the order confirmation: the row's text in a 200-point column
// (system 12, skin "a") and its styled detail beside it (orange 12, shrinking to 0.7).
class FormConfirmListTableViewCell : public JurvanSeparatorTableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 32;
    static constexpr qreal kTextColumnWidth = 200;

    // Always the subtitle look, whatever the style.
    FormConfirmListTableViewCell(qint64 style, const QString &reuseIdentifier);

    static qreal height() { return kHeight; }
    // "￥12.5" then "\tx3": the unit price and the count of a product line.
    static AttributedText attributedDetailWithPrice(Money price, qint64 amount);

    pf::Label *textLabel() const { return m_textLabel; }
    RLBAttributedLabel *detailTextLabel() const { return m_detailTextLabel; }
    std::shared_ptr<JurvanRow> row() const { return m_row; }

    // JurvanRowCell
    void setRow(const std::shared_ptr<JurvanRow> &row) override;

protected:
    void layoutSubviews() override;

private:
    pf::Label *m_textLabel;
    RLBAttributedLabel *m_detailTextLabel;
    std::shared_ptr<JurvanRow> m_row;
};
