#pragma once

#include "Platform/UI/Controls/FirstResponder.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"

#include <QTest>

// Ends any editing a test left and lets the keyboard finish sliding away, so that the next test
// starts with no input, no keyboard and no keyboard notifications still to come.
inline void finishEditing()
{
    pf::FirstResponder::endEditing(nullptr, true);
    (void)QTest::qWaitFor([] { return !pf::SimulatedKeyboard::shared().isVisible(); }, 1000);
    QTest::qWait(20);
}
