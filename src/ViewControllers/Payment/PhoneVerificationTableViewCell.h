#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/TextFieldDelegate.h"
#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Payment/PhoneVerificationTableViewCellDelegate.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

#include <memory>

namespace pf {
class Label;
class TextField;
} // namespace pf

// An input row of the phone verification: a title in a 67-point column and a number field. A
// reload sets the field only from a row that carries a value, so typed text stays.
class PhoneVerificationTableViewCell : public JurvanSeparatorTableViewCell,
                                       public JurvanRowCell,
                                       public pf::TextFieldDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kInset = 12;
    static constexpr qreal kTitleSliceWidth = 67;
    static constexpr qreal kTitleMaxWidth = 52;

    PhoneVerificationTableViewCell(qint64 style, const QString &reuseIdentifier);

    // One 17-point line and 12 points above and below.
    static qreal height();
    pf::Label *titleLabel() const { return m_titleLabel; }
    pf::TextField *textField() const { return m_textField; }
    std::shared_ptr<JurvanRow> row() const { return m_row; }

    // JurvanRowCell
    void setRow(const std::shared_ptr<JurvanRow> &row) override;
    void setDelegate(JurvanTableViewDataSourceDelegate *screen) override;
    // pf::TextFieldDelegate
    bool textFieldShouldBeginEditing(pf::TextField *field) override;
    void textFieldDidEndEditing(pf::TextField *field) override;

protected:
    void layoutSubviews() override;
    PhoneVerificationTableViewCellDelegate *cellDelegate() const { return m_delegate.get(); }

private:
    pf::Label *m_titleLabel;
    pf::TextField *m_textField;
    std::shared_ptr<JurvanRow> m_row;
    pf::DelegatePointer<PhoneVerificationTableViewCellDelegate> m_delegate;
};
