#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/TextView.h"
#include "UICommon/Input/MyTextViewDelegate.h"

// The text view inside the growing input bar: it reports every request to begin editing, and
// remembers the text position nearest to where the last touch on it began.
class MyTextView : public pf::TextView
{
    Q_OBJECT

public:
    explicit MyTextView(const QRectF &frame = {}, QWidget *parent = nullptr);

    MyTextViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(MyTextViewDelegate *delegate);
    // A text position (UTF-16 offset).
    int touchedPosition() const { return m_touchedPosition; }

    bool canBecomeFirstResponder() const { return isEditable(); }
    // Tells the delegate first, then asks to begin editing.
    bool becomeFirstResponder() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    pf::DelegatePointer<MyTextViewDelegate> m_delegate;
    int m_touchedPosition = 0;
};
