#pragma once

#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/UiTestSupport.h"
#include "Platform/UI/Window.h"

#include <QString>

#include <gtest/gtest.h>

namespace uitest {

// The alert on screen in the key window; null when none is.
inline pf::AlertView *shownAlert()
{
    for (pf::AlertView *alert : pf::Window::keyWindow()->findChildren<pf::AlertView *>())
        if (alert->isPresented())
            return alert;
    return nullptr;
}

// Taps the button of that title on the alert on screen, as a reader would; fails without one.
inline ::testing::AssertionResult answerAlert(const QString &buttonTitle)
{
    pf::AlertView *alert = shownAlert();
    if (!alert)
        return ::testing::AssertionFailure() << "no alert";
    for (int index = 0; index < alert->numberOfButtons(); ++index) {
        if (alert->buttonTitle(index) == buttonTitle) {
            alert->button(index)->sendActionsForControlEvents(pf::Control::TouchUpInside);
            settle();
            return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << "no button " << buttonTitle.toStdString();
}

} // namespace uitest
