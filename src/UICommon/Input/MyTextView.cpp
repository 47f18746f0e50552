#include "UICommon/Input/MyTextView.h"

#include "Platform/UI/Controls/TextViewEditor.h"

#include <QMouseEvent>

MyTextView::MyTextView(const QRectF &frame, QWidget *parent) : pf::TextView(frame, parent) {}

void MyTextView::setDelegate(MyTextViewDelegate *delegate)
{
    m_delegate = delegate;
    pf::TextView::setDelegate(delegate);
}

bool MyTextView::becomeFirstResponder()
{
    if (MyTextViewDelegate *delegate = m_delegate.get())
        delegate->myTextViewBecomFirstResponder(this);
    return pf::TextView::becomeFirstResponder();
}

bool MyTextView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == editor()->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        m_touchedPosition = editor()->cursorForPosition(at).position();
    }
    return pf::TextView::eventFilter(watched, event);
}
