#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/FirstResponder.h"
#include "Platform/UI/Controls/KeyboardView.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Window.h"

#include "Platform/UI/Controls/EditingTestSupport.h"
#include "Platform/UI/UiTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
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
    ASSERT_TRUE(waitForPostedTasks());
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

    // A panel deleted while shown still lets the keyboard hide, and observers hear of it.
    auto *deleted = new pf::View(QRectF(0, 0, 320, 100));
    textView->setInputView(deleted);
    ASSERT_TRUE(textView->becomeFirstResponder());
    delete deleted;
    names.clear();
    ASSERT_TRUE(textView->resignFirstResponder());
    ASSERT_TRUE(QTest::qWaitFor([] { return !SimulatedKeyboard::shared().isVisible(); }, 1000));
    EXPECT_EQ(names, QStringList({SimulatedKeyboard::WillChangeFrameNotification, SimulatedKeyboard::WillHideNotification,
                                  SimulatedKeyboard::DidChangeFrameNotification, SimulatedKeyboard::DidHideNotification}));
}

// The key panel types as the phone's does: what each key shows goes to the input being edited,
// through the same key handling as a physical key.
TEST_F(SimulatedKeyboardTest, TappedKeysTypeWhatTheyShow)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    uitest::Finger finger(window);
    const struct
    {
        const char *name;
        pf::View *input;
        QStringList keys;
        QString typed;
    } cases[] = {
        {"letters, space and delete", field, {"h", "i", "space", "x", "⌫", "y", "o"}, QStringLiteral("hi yo")},
        {"the digits page and back", field, {"123", "4", "2", "@", "ABC", "q"}, QStringLiteral("42@q")},
        {"return starts a new line", textView, {"o", "k", "return", "g", "o"}, QStringLiteral("ok\ngo")},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        field->setText(QString());
        if (each.input == field)
            ASSERT_TRUE(field->becomeFirstResponder());
        else
            ASSERT_TRUE(textView->becomeFirstResponder());
        pf::KeyboardView *keyboard = SimulatedKeyboard::shared().view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return keyboard->frame().top() == 352; }, 1000));
        for (const QString &label : each.keys) {
            const auto keys = keyboard->keys();
            const auto key = std::find_if(keys.cbegin(), keys.cend(), [&](const auto &k) { return k.label == label; });
            ASSERT_NE(key, keys.cend()) << label.toStdString();
            finger.tap(keyboard->convertPointTo(key->frame.center(), &window));
        }
        EXPECT_EQ(each.input == field ? field->text() : textView->text(), each.typed);
    }
}

// Number and phone inputs open on a pad of digits, as on the phone; moving on to a plain input
// brings the letters back.
TEST_F(SimulatedKeyboardTest, NumberAndPhoneInputsOpenOnAPadOfDigits)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    uitest::Finger finger(window);
    auto *phone = new pf::TextField(QRectF(10, 40, 200, 30), &window);
    phone->setKeyboardType(pf::KeyboardType::PhonePad);
    field->setKeyboardType(pf::KeyboardType::NumberPad);
    const auto labels = [](const pf::KeyboardView *keyboard) {
        QStringList shown;
        for (const auto &key : keyboard->keys())
            shown.append(key.label);
        return shown;
    };
    const auto type = [&](pf::KeyboardView *keyboard, const QStringList &typed) {
        for (const QString &label : typed) {
            const auto keys = keyboard->keys();
            const auto key = std::find_if(keys.cbegin(), keys.cend(), [&](const auto &k) { return k.label == label; });
            ASSERT_NE(key, keys.cend()) << label.toStdString();
            finger.tap(keyboard->convertPointTo(key->frame.center(), &window));
        }
    };

    ASSERT_TRUE(field->becomeFirstResponder());
    pf::KeyboardView *keyboard = SimulatedKeyboard::shared().view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return keyboard->frame().top() == 352; }, 1000));
    EXPECT_EQ(labels(keyboard), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "⌫"}));
    type(keyboard, {"1", "0", "⌫", "7"});
    EXPECT_EQ(field->text(), QStringLiteral("17"));

    ASSERT_TRUE(phone->becomeFirstResponder());
    EXPECT_TRUE(labels(keyboard).contains(QStringLiteral("+")));
    type(keyboard, {"+", "8", "6"});
    EXPECT_EQ(phone->text(), QStringLiteral("+86"));

    ASSERT_TRUE(textView->becomeFirstResponder());
    EXPECT_TRUE(labels(keyboard).contains(QStringLiteral("q"))) << "letters for a plain input";
}

// Editing that ends after another window became the key one (or that began outside any window)
// puts the keyboard away where it was: the new key window gets no panel over its bottom, and no
// panel shows as a window of its own.
TEST_F(SimulatedKeyboardTest, AKeyboardPutAwayLaterLeavesTheNextKeyWindowAlone)
{
    for (const bool inAWindow : {true, false}) {
        SCOPED_TRACE(inAWindow ? "edited in a window" : "edited outside any window");
        auto first = std::make_unique<pf::Window>();
        first->makeKeyAndVisible();
        auto *input = new pf::TextField(QRectF(10, 100, 200, 30), inAWindow ? first.get() : nullptr);
        std::unique_ptr<pf::TextField> ownedInput(inAWindow ? nullptr : input);
        if (!inAWindow)
            first.reset(); // no key window while it is edited
        ASSERT_TRUE(input->becomeFirstResponder());

        pf::Window next;
        next.makeKeyAndVisible();
        ASSERT_TRUE(input->resignFirstResponder());
        ASSERT_TRUE(QTest::qWaitFor([] { return !SimulatedKeyboard::shared().isVisible(); }, 1000));
        QCoreApplication::processEvents();

        EXPECT_TRUE(next.findChildren<pf::KeyboardView *>().isEmpty());
        const QWidgetList windows = QApplication::topLevelWidgets();
        EXPECT_FALSE(std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *shown) {
            return shown->isVisible() && qobject_cast<const pf::KeyboardView *>(shown);
        }));
    }
}
