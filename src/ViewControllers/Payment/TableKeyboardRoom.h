#pragma once

#include "ViewControllers/SingleCheckList/KeyboardInsetFollower.h"

#include <QRectF>

namespace pf {
class Notification;
class TableView;
class TextView;
} // namespace pf

// The room a form's table makes for the keyboard: while it shows, the table's bottom inset holds
// the keyboard's height (a repeated show adds only a change of height) and, when the text view
// being edited has its caret under the keyboard, the table scrolls so that the caret sits half
// the visible height down; a hide gives back exactly what the shows added.
class TableKeyboardRoom
{
public:
    // The keyboard's last end frame.
    QRectF keyboardRect() const { return m_keyboardRect; }
    // What the keyboard covers of the screen's bottom now: its height while it shows, else 0.
    qreal keyboardHeight() const { return m_inset.added(); }

    void keyboardWillShow(const pf::Notification &notification, pf::TableView *table, pf::TextView *editing);
    void keyboardWillHide(const pf::Notification &notification, pf::TableView *table);

private:
    static void addBottomInset(pf::TableView *table, qreal amount);

    QRectF m_keyboardRect;
    KeyboardInsetFollower m_inset;
};
