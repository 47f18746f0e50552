#pragma once

#include <QRectF>

namespace pf {
class Notification;
class TableView;
class TextView;
} // namespace pf

// The room a form's table makes for the keyboard: each show adds the keyboard's rise to the
// table's bottom inset and, when the text view being edited has its caret under the keyboard,
// scrolls so that the caret sits half the visible height down; each hide gives back exactly what
// the shows added.
class TableKeyboardRoom
{
public:
    // The keyboard's last end frame.
    QRectF keyboardRect() const { return m_keyboardRect; }

    void keyboardWillShow(const pf::Notification &notification, pf::TableView *table, pf::TextView *editing);
    void keyboardWillHide(const pf::Notification &notification, pf::TableView *table);

private:
    static void addBottomInset(pf::TableView *table, qreal amount);

    QRectF m_keyboardRect;
    qreal m_added = 0;
};
