#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/FirstResponder.h"
#include "Platform/UI/Controls/KeyboardView.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Window.h"

#include "Platform/UI/Controls/EditingTestSupport.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using pf::SimulatedKeyboard;

namespace {

class SimulatedKeyboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pf::AnimationDriver::setCompletesImmediately(true);
        window.makeKeyAndVisible();
        field = new pf::TextField(QRectF(10, 100, 200, 30), &window);
        textView = new pf::TextView(QRectF(10, 150, 200, 80), &window);
        for (const QString &name : {SimulatedKeyboard::WillShowNotification, SimulatedKeyboard::DidShowNotification,
                                    SimulatedKeyboard::WillHideNotification, SimulatedKeyboard::DidHideNotification,
                                    SimulatedKeyboard::WillChangeFrameNotification,
                                    SimulatedKeyboard::DidChangeFrameNotification}) {
            pf::NotificationCenter::defaultCenter().addObserver(&owner, name, [this](const pf::Notification &n) {
                names.append(n.name());
                last = n.userInfo();
            });
        }
    }
    void TearDown() override
    {
        finishEditing();
        pf::AnimationDriver::setCompletesImmediately(false);
    }

    QObject owner;
    pf::Window window;
    pf::TextField *field = nullptr;
    pf::TextView *textView = nullptr;
    QStringList names;
    QVariantMap last;
};

} // namespace

TEST_F(SimulatedKeyboardTest, ShowAndHideNotificationsComeInOrderWithTheFrames)
{
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(names, QStringList({SimulatedKeyboard::WillChangeFrameNotification, SimulatedKeyboard::WillShowNotification}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return names.size() == 4; }, 1000));
    EXPECT_EQ(names.mid(2), QStringList({SimulatedKeyboard::DidChangeFrameNotification, SimulatedKeyboard::DidShowNotification}));
    EXPECT_EQ(last.value(SimulatedKeyboard::FrameBeginUserInfoKey).toRectF(), QRectF(0, 568, 320, 216));
    EXPECT_EQ(last.value(SimulatedKeyboard::FrameEndUserInfoKey).toRectF(), QRectF(0, 352, 320, 216));
    EXPECT_EQ(last.value(SimulatedKeyboard::AnimationDurationUserInfoKey).toDouble(), 0.25);
    EXPECT_EQ(last.value(SimulatedKeyboard::AnimationCurveUserInfoKey).toInt(), 7);
    EXPECT_EQ(SimulatedKeyboard::shared().view()->frame(), QRectF(0, 352, 320, 216));
    EXPECT_EQ(SimulatedKeyboard::shared().view()->superview(), &window);

    names.clear();
    ASSERT_TRUE(textView->becomeFirstResponder());
    QTest::qWait(20);
    EXPECT_TRUE(names.isEmpty()) << "moving between inputs keeps the keyboard";

    ASSERT_TRUE(textView->resignFirstResponder());
    EXPECT_TRUE(names.isEmpty()) << "hiding waits a turn for another input";
    ASSERT_TRUE(QTest::qWaitFor([&] { return names.size() == 4; }, 1000));
    EXPECT_EQ(names, QStringList({SimulatedKeyboard::WillChangeFrameNotification, SimulatedKeyboard::WillHideNotification,
                                  SimulatedKeyboard::DidChangeFrameNotification, SimulatedKeyboard::DidHideNotification}));
    EXPECT_EQ(last.value(SimulatedKeyboard::FrameEndUserInfoKey).toRectF(), QRectF(0, 568, 320, 216));
    EXPECT_FALSE(SimulatedKeyboard::shared().isVisible());
}

TEST_F(SimulatedKeyboardTest, PhysicalKeysTypeIntoTheInputBeingEdited)
{
    ASSERT_TRUE(field->becomeFirstResponder());
    QTest::keyClicks(field->editor(), "hello");
    EXPECT_EQ(field->text(), "hello");
}

TEST_F(SimulatedKeyboardTest, AnInputsOwnPanelTakesThePlaceOfTheKeys)
{
    pf::View panel(QRectF(0, 0, 320, 250));
    textView->setInputView(&panel);
    ASSERT_TRUE(textView->becomeFirstResponder());
    EXPECT_EQ(last.value(SimulatedKeyboard::FrameEndUserInfoKey).toRectF(), QRectF(0, 318, 320, 250));
    EXPECT_EQ(panel.superview(), &window);
    EXPECT_EQ(panel.frame(), QRectF(0, 318, 320, 250));
    ASSERT_TRUE(QTest::qWaitFor([&] { return names.size() == 4; }, 1000));

    names.clear();
    textView->setInputView(nullptr);
    textView->reloadInputViews();
    EXPECT_EQ(names, QStringList({SimulatedKeyboard::WillChangeFrameNotification,
                                  SimulatedKeyboard::DidChangeFrameNotification}));
    EXPECT_EQ(last.value(SimulatedKeyboard::FrameBeginUserInfoKey).toRectF(), QRectF(0, 318, 320, 250));
    EXPECT_EQ(last.value(SimulatedKeyboard::FrameEndUserInfoKey).toRectF(), QRectF(0, 352, 320, 216));
    EXPECT_EQ(panel.superview(), nullptr);
    EXPECT_EQ(SimulatedKeyboard::shared().panel(), SimulatedKeyboard::shared().view());
    EXPECT_FALSE(SimulatedKeyboard::shared().view()->isHidden());

    // Moving to an input with its own panel swaps the panels; hiding takes the panel away.
    textView->setInputView(&panel);
    ASSERT_TRUE(field->becomeFirstResponder());
    names.clear();
    ASSERT_TRUE(textView->becomeFirstResponder());
    EXPECT_EQ(names.size(), 2);
    EXPECT_EQ(SimulatedKeyboard::shared().frame(), QRectF(0, 318, 320, 250));
    ASSERT_TRUE(textView->resignFirstResponder());
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.superview() == nullptr; }, 1000));
    EXPECT_FALSE(SimulatedKeyboard::shared().isVisible());

    // An empty panel leaves no keyboard area: the keyboard's top goes to the screen's bottom.
    pf::View empty;
    textView->setInputView(&empty);
    ASSERT_TRUE(textView->becomeFirstResponder());
    EXPECT_EQ(SimulatedKeyboard::shared().frame(), QRectF(0, 568, 320, 0));
    ASSERT_TRUE(textView->resignFirstResponder());
}
