#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/TextViewDelegate.h"
#include "UICommon/Cells/JurvanCellView.h"
#include "UICommon/Cells/JurvanTextCellViewDelegate.h"

class JurvanPlaceholderTextView;

// A multi-line text entry row: a bold title, beside it the length counter "（12/140）" in the
// detail label (the count in the warning colour once past the limit; the text is never cut) and
// below them a placeholder text view. Measures the screen's width and a fixed text area of 115 points.
class JurvanTextCellView : public JurvanCellView, public pf::TextViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kTextAreaHeight = 115;

    explicit JurvanTextCellView(const QRectF &frame = {}, QWidget *parent = nullptr);
    // Shows the counter for an empty text at once.
    explicit JurvanTextCellView(qint64 maxLength, QWidget *parent = nullptr);

    JurvanPlaceholderTextView *textView() const { return m_textView; }
    JurvanTextCellViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanTextCellViewDelegate *delegate) { m_delegate = delegate; }
    qint64 maxLength() const { return m_maxLength; }
    // Takes effect at the next change of the text.
    void setMaxLength(qint64 maxLength) { m_maxLength = maxLength; }

    void updateDetailTextWithLength(quint64 length, qint64 maxLength);

    bool becomeFirstResponder();
    bool resignFirstResponder();

    // pf::TextViewDelegate
    void textViewDidChange(pf::TextView *view) override;
    bool textViewShouldBeginEditing(pf::TextView *view) override;
    bool textViewShouldEndEditing(pf::TextView *view) override;

    // The requested size is not used.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    qreal titleStripHeight() const;

    JurvanPlaceholderTextView *m_textView;
    pf::DelegatePointer<JurvanTextCellViewDelegate> m_delegate;
    qint64 m_maxLength = 0;
};
