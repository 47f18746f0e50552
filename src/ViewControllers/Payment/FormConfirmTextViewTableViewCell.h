#pragma once

#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Payment/PaymentTextViewTableViewCell.h"

#include <memory>

// The address and memo rows of the order confirmation: the row's text in a text view whose
// placeholder is the row's detail text. Editing ends when the screen asks every text cell to,
// and on the return key ("完成"), which adds no line.
class FormConfirmTextViewTableViewCell : public PaymentTextViewTableViewCell, public JurvanRowCell
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 65;

    FormConfirmTextViewTableViewCell(qint64 style, const QString &reuseIdentifier);

    static qreal height() { return kHeight; }
    std::shared_ptr<JurvanRow> row() const { return m_row; }

    // JurvanRowCell
    void setRow(const std::shared_ptr<JurvanRow> &row) override;
    void setDelegate(JurvanTableViewDataSourceDelegate *screen) override;
    // pf::TextViewDelegate
    bool textViewShouldChangeText(pf::TextView *view, const pf::TextChange &change) override;

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<JurvanRow> m_row;
};
