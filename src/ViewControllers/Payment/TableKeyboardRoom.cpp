/*
 * Keeps a table's content reachable above the keyboard. Show and hide must go through the same
 * object, because its follower remembers how much inset was added.
 */
#include "ViewControllers/Payment/TableKeyboardRoom.h"

#include "Platform/Foundation/Notification.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/TableView.h"

void TableKeyboardRoom::addBottomInset(pf::TableView *table, qreal amount)
{
    QMarginsF inset = table->contentInset();
    inset.setBottom(inset.bottom() + amount);
    table->setContentInset(inset);
}

void TableKeyboardRoom::keyboardWillShow(const pf::Notification &notification, pf::TableView *table,
                                         pf::TextView *editing)
{
    const QRectF begin = notification.userInfo().value(pf::SimulatedKeyboard::FrameBeginUserInfoKey).toRectF();
    const QRectF end = notification.userInfo().value(pf::SimulatedKeyboard::FrameEndUserInfoKey).toRectF();
    m_keyboardRect = end;
    // Returns before the follower counts a height that no table received.
    if (!table)
        return;
    // Adds the change, not the height: 250, then 300, adds 250 and then 50.
    addBottomInset(table, m_inset.willShow(end.height()));
    // A change of keyboard height (another panel) only moves the inset.
    if (begin.height() != end.height() || !editing || !editing->isFirstResponder())
        return;
    const QPointF offset = table->contentOffset();
    const QRectF visible(offset, QSizeF(table->bounds().width(), table->bounds().height() - end.height()));
    const QRectF caret = editing->convertRectTo(editing->caretRect(editing->selectedRange().location), table);
    // Both rectangles are in content coordinates. With 350 visible and the caret at 500, the new
    // offset is 500 - 175 = 325.
    if (!visible.contains(caret))
        table->setContentOffset(QPointF(offset.x(), caret.top() - visible.height() * 0.5), true);
}

void TableKeyboardRoom::keyboardWillHide(const pf::Notification &notification, pf::TableView *table)
{
    m_keyboardRect = notification.userInfo().value(pf::SimulatedKeyboard::FrameEndUserInfoKey).toRectF();
    // Taken even without a table, so the follower is reset for the next show.
    const qreal change = m_inset.willHide();
    if (table)
        addBottomInset(table, change);
}
