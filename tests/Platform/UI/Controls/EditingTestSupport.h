#pragma once

#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/FirstResponder.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"

#include <QCoreApplication>
#include <QTest>

// Ends any editing a test left and lets the keyboard finish sliding away, so that the next test
// starts with no input, no keyboard and no keyboard notifications still to come.
inline void finishEditing()
{
    pf::FirstResponder::endEditing(nullptr, true);
    (void)QTest::qWaitFor([] { return !pf::SimulatedKeyboard::shared().isVisible(); }, 1000);
    (void)QTest::qWaitFor([] { return pf::AnimationDriver::instance().endingCount() == 0; }, 1000);
    QCoreApplication::processEvents(); // the keyboard's notifications of its end
}
