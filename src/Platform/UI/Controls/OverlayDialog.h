#pragma once

#include "Platform/UI/View.h"

#include <QColor>
#include <QFont>
#include <QStringList>

#include <functional>

namespace pf {

class Button;

// What alerts and action sheets share: a dimmed overlay over the key window holding a panel of
// buttons numbered in the order of their titles. A tap on a button reports it, then dismisses
// the dialog with that index; dismissing reports "will dismiss" at once and "did dismiss" (then
// the dismiss handler) when the dialog is gone. A shown dialog belongs to the window and deletes
// itself once dismissed.
class OverlayDialog : public View
{
    Q_OBJECT

public:
    using DismissHandler = std::function<void(int buttonIndex)>;

    ~OverlayDialog() override;

    int addButton(const QString &title);
    int numberOfButtons() const { return int(m_buttonTitles.size()); }
    QString buttonTitle(int index) const { return m_buttonTitles.value(index); }
    // -1: none.
    int cancelButtonIndex() const { return m_cancelIndex; }
    void setCancelButtonIndex(int index);
    // The button drawn for an index, once shown.
    Button *button(int index) const;

    bool isPresented() const { return m_presented; }
    void setDismissHandler(DismissHandler handler) { m_dismissHandler = std::move(handler); }
    // Reports will/did dismiss with the index; taps alone report a click.
    void dismissWithClickedButtonIndex(int index, bool animated);

    // Dismisses every shown dialog as if its cancel button had been chosen, without animation.
    static void dismissAllAsCancelled();
    static int presentedCount();

protected:
    static inline const QColor kButtonColor{0, 122, 255};

    OverlayDialog();

    // Adds the dialog over the key window (an unparented dialog stays logically shown).
    void present();
    // The panel's buttons, made once when shown; subclasses place them.
    const QList<Button *> &buttons() const { return m_buttons; }
    virtual Button *makeButton(int index) = 0;
    // A button with the index's title and the dialogs' pressed look.
    Button *newButton(View *parent, int index, const QColor &titleColor, const QFont &font) const;

    virtual void willPresent() {}
    virtual void didPresent() {}
    virtual void didClickButton(int index) { Q_UNUSED(index); }
    virtual void willDismiss(int index) { Q_UNUSED(index); }
    virtual void didDismiss(int index) { Q_UNUSED(index); }
    // The look of the dialog fully shown or fully gone; entry and exit animate between the two
    // over transitionSeconds().
    virtual void setShownLook(bool shown) = 0;
    virtual double transitionSeconds() const = 0;

private:
    void animateIn(const std::function<void()> &done);
    void animateOut(bool animated, const std::function<void()> &done);
    void buttonTapped(int index);
    void finishDismissal(int index);

    QStringList m_buttonTitles;
    int m_cancelIndex = -1;
    QList<Button *> m_buttons;
    bool m_presented = false;
    DismissHandler m_dismissHandler;
};

} // namespace pf
