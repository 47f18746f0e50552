/*
 * Takes a dialog from presentation to deletion and keeps a shared list of those currently
 * presented. present() builds the buttons, adds the overlay to the key window and starts the entry
 * animation. Each way out goes through dismissWithClickedButtonIndex(), and finishDismissal()
 * completes it after the exit animation. The m_presented flag guards the steps, so repeated calls
 * and late callbacks do nothing.
 */
#include "Platform/UI/Controls/OverlayDialog.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ViewAnimation.h"
#include "Platform/UI/Window.h"

#include <QPointer>

namespace pf {

namespace {

QList<QPointer<OverlayDialog>> &presentedDialogs()
{
    static QList<QPointer<OverlayDialog>> dialogs;
    return dialogs;
}

} // namespace

OverlayDialog::OverlayDialog()
{
    setBackgroundColor(QColor(0, 0, 0, 102));
}

OverlayDialog::~OverlayDialog()
{
    // Covers a dialog destroyed while still shown, for example along with its window. It must
    // happen here, while the list's pointers still refer to this object.
    presentedDialogs().removeAll(this);
}

int OverlayDialog::addButton(const QString &title)
{
    m_buttonTitles.append(title);
    return int(m_buttonTitles.size()) - 1;
}

void OverlayDialog::setCancelButtonIndex(int index)
{
    // The index is checked against the buttons added so far, so add them first: with two buttons,
    // 2 becomes -1.
    m_cancelIndex = index >= 0 && index < numberOfButtons() ? index : -1;
}

Button *OverlayDialog::button(int index) const
{
    return m_buttons.value(index);
}

Button *OverlayDialog::newButton(View *parent, int index, const QColor &titleColor, const QFont &font) const
{
    QImage pressed(1, 1, QImage::Format_ARGB32);
    pressed.fill(QColor(235, 235, 235));
    auto *button = new Button(parent);
    button->setTitle(buttonTitle(index));
    button->setTitleColor(titleColor);
    button->setBackgroundImage(Image(pressed), Control::Highlighted);
    button->titleLabel()->setFont(font);
    return button;
}

void OverlayDialog::present()
{
    if (m_presented)
        return;
    m_presented = true;
    presentedDialogs().append(this);
    // Buttons are made once, here; a title added later gets none.
    for (int index = 0; index < numberOfButtons(); ++index) {
        Button *button = makeButton(index);
        button->addTarget(this, Control::TouchUpInside, [this, index](Control *) { buttonTapped(index); });
        m_buttons.append(button);
    }
    if (Window *window = Window::keyWindow()) {
        setFrame(window->bounds());
        window->addSubview(this);
    }
    // The frame is already set when the subclass hook runs, and layout is forced before the
    // animation so that it starts from placed views.
    willPresent();
    setNeedsLayout();
    layoutIfNeeded();
    // The dialog may be dismissed or destroyed during its entry, in which case didPresent() is
    // skipped.
    animateIn([self = QPointer<OverlayDialog>(this)] {
        if (self && self->m_presented)
            self->didPresent();
    });
}

void OverlayDialog::animateIn(const std::function<void()> &done)
{
    // The hidden look is applied at once, giving the entry a starting point to animate from.
    ViewAnimation::performWithoutAnimation([this] { setShownLook(false); });
    ViewAnimation::animate(transitionSeconds(), [this] { setShownLook(true); }, [done](bool) { done(); });
}

void OverlayDialog::animateOut(bool animated, const std::function<void()> &done)
{
    if (!animated) {
        done();
        return;
    }
    ViewAnimation::animate(transitionSeconds(), [this] { setShownLook(false); }, [done](bool) { done(); });
}

void OverlayDialog::buttonTapped(int index)
{
    if (!m_presented)
        return;
    didClickButton(index);
    dismissWithClickedButtonIndex(index, true);
}

void OverlayDialog::dismissWithClickedButtonIndex(int index, bool animated)
{
    if (!m_presented)
        return;
    // Cleared before any hook runs, so a willDismiss() that dismisses again returns early and
    // presentedCount() no longer includes this dialog.
    m_presented = false;
    presentedDialogs().removeAll(this);
    willDismiss(index);
    animateOut(animated, [self = QPointer<OverlayDialog>(this), index] {
        if (self)
            self->finishDismissal(index);
    });
}

void OverlayDialog::finishDismissal(int index)
{
    removeFromSuperview();
    didDismiss(index);
    if (m_dismissHandler)
        m_dismissHandler(index);
    // Without animation this runs inside the dismiss call itself, so deletion waits for the event
    // loop rather than destroying the object under its callers.
    deleteLater();
}

void OverlayDialog::dismissAllAsCancelled()
{
    // Works on a copy, because each dismissal removes its entry from the shared list. A handler
    // may also destroy another dialog, hence the null check.
    const QList<QPointer<OverlayDialog>> dialogs = presentedDialogs();
    for (const QPointer<OverlayDialog> &dialog : dialogs) {
        if (dialog)
            dialog->dismissWithClickedButtonIndex(dialog->cancelButtonIndex(), false);
    }
}

int OverlayDialog::presentedCount()
{
    return int(presentedDialogs().size());
}

} // namespace pf
