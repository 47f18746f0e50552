#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/TextFieldDelegate.h"
#include "UIUtils/Text/AttributedText.h"
#include "ViewControllers/Shared/FormCells/BankCardTableViewCellDelegate.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

#include <QString>

#include <memory>

class BankCardTableViewCellItem;

namespace pf {
class Label;
class TextField;
} // namespace pf

// A row of the bank-card forms: a label (system 17, skin "a") in a column of at most 98 points
// and a text field beside it (system 14, skin "b", placeholder "(必填)" in skin "c"), inside a
// 12-point margin. The field edits only when the delegate allows it. Every such row gives up the
// keyboard when anyone posts RequestResignFirstResponderNotification. No separator line.
class BankCardTableViewCell : public JurvanSeparatorTableViewCell, public pf::TextFieldDelegate
{
    Q_OBJECT

public:
    static inline const QString RequestResignFirstResponderNotification =
        QStringLiteral("BankCardBaseViewControllerRequestResignFirstResponderNotification");
    static inline const QString DefaultPlaceholder = QStringLiteral("(必填)");
    static constexpr qreal kMargin = 12;
    static constexpr qreal kLabelColumnWidth = 98;

    // Always the default style, whatever is asked.
    BankCardTableViewCell(qint64 style, const QString &reuseIdentifier);
    ~BankCardTableViewCell() override;

    // One line of the 17-point system font, rounded up, with the margin above and below.
    static qreal height();
    // The text (empty when null) in system 14, skin "c".
    static AttributedText attributedPlaceholderWithText(const QString &text);

    pf::Label *textLabel() const { return m_textLabel; }
    pf::TextField *textField() const { return m_textField; }
    std::shared_ptr<BankCardTableViewCellItem> item() const { return m_item; }
    // The same item again changes nothing.
    virtual void setItem(const std::shared_ptr<BankCardTableViewCellItem> &item);
    BankCardTableViewCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(BankCardTableViewCellDelegate *delegate) { m_delegate = delegate; }

    // pf::TextFieldDelegate
    bool textFieldShouldBeginEditing(pf::TextField *field) override;
    void textFieldDidEndEditing(pf::TextField *field) override;

protected:
    void layoutSubviews() override;
    virtual void setItemAccessoryType(qint64 type);

private:
    void showPlaceholder(const QString &text);

    pf::Label *m_textLabel;
    pf::TextField *m_textField;
    std::shared_ptr<BankCardTableViewCellItem> m_item;
    pf::DelegatePointer<BankCardTableViewCellDelegate> m_delegate;
};
