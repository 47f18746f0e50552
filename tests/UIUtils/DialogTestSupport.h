#pragma once

#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Window.h"
#include "support/WaitUntil.h"

#include <QStringList>
#include <QTest>

namespace dialogtest {

// The titles of a dialog's buttons by index.
inline QStringList buttonTitles(const pf::OverlayDialog *dialog)
{
    QStringList titles;
    for (int index = 0; index < dialog->numberOfButtons(); ++index)
        titles << dialog->buttonTitle(index);
    return titles;
}

// The dialog of that kind shown last over the window, or nullptr.
template <class Dialog>
Dialog *shown(pf::Window &window)
{
    const QList<pf::View *> subviews = window.subviews();
    for (auto it = subviews.crbegin(); it != subviews.crend(); ++it) {
        if (auto *dialog = qobject_cast<Dialog *>(*it); dialog && dialog->isPresented())
            return dialog;
    }
    return nullptr;
}

// A finger tap on the button, then the dialog's dismissal has run its course.
inline void tap(pf::OverlayDialog *dialog, int index)
{
    pf::Button *button = dialog->button(index);
    QPointer<pf::OverlayDialog> guard(dialog);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->pointToWidget(button->bounds().center()).toPoint());
    waitUntil([&] { return guard.isNull(); }, 2000);
}

} // namespace dialogtest
