#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/TextFieldDelegate.h"
#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Payment/FormConfirmVerifyTableViewCellDelegate.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

#include <memory>

namespace pf {
class Button;
class TextField;
} // namespace pf

// The order confirmation's phone row with its button at the right: the number (shown, never
// typed here) and the button titled with the row's detail text ("修改手机", "已验证手机"); a row
// without a detail text has no button.
class FormConfirmVerifyTableViewCell : public JurvanSeparatorTableViewCell,
                                       public JurvanRowCell,
                                       public pf::TextFieldDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 45;
    static inline const QSizeF kButtonSize{100, 30};
    static constexpr qreal kMargin = 12;

    FormConfirmVerifyTableViewCell(qint64 style, const QString &reuseIdentifier);

    static qreal height() { return kHeight; }
    pf::TextField *textField() const { return m_textField; }
    pf::Button *button() const { return m_button; }
    std::shared_ptr<JurvanRow> row() const { return m_row; }

    // JurvanRowCell
    void setRow(const std::shared_ptr<JurvanRow> &row) override;
    void setDelegate(JurvanTableViewDataSourceDelegate *screen) override;
    // pf::TextFieldDelegate
    void textFieldDidEndEditing(pf::TextField *field) override;

protected:
    void layoutSubviews() override;

private:
    pf::TextField *m_textField;
    pf::Button *m_button;
    std::shared_ptr<JurvanRow> m_row;
    pf::DelegatePointer<FormConfirmVerifyTableViewCellDelegate> m_delegate;
};
