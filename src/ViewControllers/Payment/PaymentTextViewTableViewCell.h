#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/TextViewDelegate.h"
#include "ViewControllers/Payment/PaymentTextViewTableViewCellDelegate.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"

class JurvanPlaceholderTextView;

// A row holding a multi-line text input (system 14, clear) over its whole content view; it
// tells its delegate when editing begins and ends. The owner sets the placeholder and text.
class PaymentTextViewTableViewCell : public JurvanSeparatorTableViewCell, public pf::TextViewDelegate
{
    Q_OBJECT

public:
    explicit PaymentTextViewTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    JurvanPlaceholderTextView *textView() const { return m_textView; }
    PaymentTextViewTableViewCellDelegate *delegate() const { return m_delegate.get(); }
    // Held without ownership.
    void setDelegate(PaymentTextViewTableViewCellDelegate *delegate) { m_delegate = delegate; }

    // pf::TextViewDelegate
    void textViewDidBeginEditing(pf::TextView *view) override;
    void textViewDidEndEditing(pf::TextView *view) override;

private:
    JurvanPlaceholderTextView *m_textView;
    pf::DelegatePointer<PaymentTextViewTableViewCellDelegate> m_delegate;
};
