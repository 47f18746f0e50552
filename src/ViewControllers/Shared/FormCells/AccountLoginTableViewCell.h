#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/TextFieldDelegate.h"
#include "UICommon/Tables/JurvanRowCell.h"
#include "ViewControllers/Shared/FormCells/AccountLoginTableViewCellDelegate.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

#include <memory>

class JurvanRow;

namespace pf {
class ImageView;
class Notification;
class TextField;
} // namespace pf

// An input row of the login form: a 22-point icon in a 50-point strip and a text field, its
// texts and keys from the row. Every such row hears the form's two requests: give up the
// keyboard, and take it (every row but the one named, whose field already has it).
class AccountLoginTableViewCell : public JurvanSeparatorTableViewCell,
                                  public JurvanRowCell,
                                  public pf::TextFieldDelegate
{
    Q_OBJECT

public:
    static inline const QString RequestResignFirstResponderNotification =
        QStringLiteral("AccountLoginViewControllerRequestResignFirstResponderNotification");
    static inline const QString RequestBecomeFirstResponderNotification =
        QStringLiteral("AccountLoginViewControllerRequestBecomeFirstResponderNotification");
    static constexpr qreal kHeight = 45;
    static constexpr qreal kIconStrip = 50;
    static constexpr qreal kIconSide = 22;

    AccountLoginTableViewCell(qint64 style, const QString &reuseIdentifier);
    ~AccountLoginTableViewCell() override;

    static qreal height() { return kHeight; }

    pf::TextField *textField() const { return m_textField; }
    std::shared_ptr<JurvanRow> row() const { return m_row; }
    AccountLoginTableViewCellDelegate *delegate() const { return m_delegate.get(); }

    // JurvanRowCell
    void setRow(const std::shared_ptr<JurvanRow> &row) override;
    void setDelegate(JurvanTableViewDataSourceDelegate *screen) override;

    // pf::TextFieldDelegate
    bool textFieldShouldBeginEditing(pf::TextField *field) override;
    void textFieldDidEndEditing(pf::TextField *field) override;
    bool textFieldShouldReturn(pf::TextField *field) override;

protected:
    void layoutSubviews() override;

private:
    void becomeFirstResponderRequested(const pf::Notification &notification);

    pf::TextField *m_textField;
    pf::ImageView *m_iconView;
    std::shared_ptr<JurvanRow> m_row;
    pf::DelegatePointer<AccountLoginTableViewCellDelegate> m_delegate;
};
