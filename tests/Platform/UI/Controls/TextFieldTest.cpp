#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/FirstResponder.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Controls/TextFieldDelegate.h"

#include "Platform/UI/Controls/EditingTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using pf::TextChange;
using pf::TextField;

namespace {

const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 code units

class RecordingTextFieldDelegate : public pf::TextFieldDelegate
{
public:
    bool textFieldShouldBeginEditing(TextField *) override { return allowBegin; }
    bool textFieldShouldChangeCharacters(TextField *, const TextChange &change) override
    {
        changes.append(change);
        return !change.replacement.contains(QLatin1Char('1'));
    }
    bool textFieldShouldReturn(TextField *) override
    {
        ++returns;
        return true;
    }

    bool allowBegin = true;
    QList<TextChange> changes;
    int returns = 0;
};

class TextFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pf::AnimationDriver::setCompletesImmediately(true);
        root.show();
        field = new TextField(QRectF(10, 10, 200, 30), &root);
        field->setDelegate(&delegate);
        field->addTarget(nullptr, pf::Control::EditingChanged, [this](pf::Control *) { ++edits; });
    }
    void TearDown() override
    {
        finishEditing();
        pf::AnimationDriver::setCompletesImmediately(false);
    }

    void type(const QString &text)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(field->editor(), &press);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(field->editor(), Qt::Key(key), modifiers);
    }

    pf::View root{QRectF(0, 0, 320, 568)};
    TextField *field = nullptr;
    RecordingTextFieldDelegate delegate;
    int edits = 0;
};

} // namespace

TEST_F(TextFieldTest, DelegateSeesEachEditAndCanRefuseIt)
{
    EXPECT_TRUE(field->editor()->isVisible()) << "made under a shown view";
    ASSERT_TRUE(field->becomeFirstResponder());
    type("a");
    type("1");
    type("b");
    key(Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "a");
    const QList<TextChange> expected{{0, 0, "a"}, {1, 0, "1"}, {1, 0, "b"}, {1, 1, ""}};
    EXPECT_EQ(delegate.changes, expected);
    EXPECT_EQ(edits, 3) << "a refused edit is not reported";
    field->setText("set in code 1");
    EXPECT_EQ(field->text(), "set in code 1");
    EXPECT_EQ(edits, 3);
    EXPECT_EQ(delegate.changes.size(), 4);
}

TEST_F(TextFieldTest, LengthLimitCountsUtf16UnitsAndRefusesWholeEdits)
{
    field->setMaxLength(5);
    ASSERT_TRUE(field->becomeFirstResponder());
    type("abc");
    type(kEmoji);
    EXPECT_EQ(field->text(), "abc" + kEmoji);
    EXPECT_EQ(field->text().size(), 5);
    type("d");
    EXPECT_EQ(field->text(), "abc" + kEmoji);
    key(Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "abc") << "the emoji goes as a whole";
    type(kEmoji + "x");
    EXPECT_EQ(field->text(), "abc") << "nothing of a too long edit is taken";
    QApplication::clipboard()->setText("xy");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "abcxy");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "abcxy");
}

TEST_F(TextFieldTest, EditingBeginsOnlyWhenTheDelegateAgrees)
{
    delegate.allowBegin = false;
    EXPECT_FALSE(field->becomeFirstResponder());
    QTest::mouseClick(field->editor(), Qt::LeftButton);
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(pf::FirstResponder::current(), nullptr);
    delegate.allowBegin = true;
    QTest::mouseClick(field->editor(), Qt::LeftButton);
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(pf::FirstResponder::current(), field);
}

TEST_F(TextFieldTest, ReturnEndsEditingWhenSomeoneListens)
{
    ASSERT_TRUE(field->becomeFirstResponder());
    key(Qt::Key_Return);
    EXPECT_EQ(delegate.returns, 1);
    EXPECT_TRUE(field->isEditing());
    int exits = 0;
    field->addTarget(nullptr, pf::Control::EditingDidEndOnExit, [&](pf::Control *) { ++exits; });
    key(Qt::Key_Return);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(field->isEditing());
}

TEST_F(TextFieldTest, ChangesArePostedAndSecureEntryHidesTheText)
{
    QObject owner;
    int posted = 0;
    pf::NotificationCenter::defaultCenter().addObserver(&owner, TextField::TextDidChangeNotification,
                                                        QVariant::fromValue(field),
                                                        [&](const pf::Notification &) { ++posted; });
    ASSERT_TRUE(field->becomeFirstResponder());
    type("x");
    EXPECT_EQ(posted, 1);
    field->setSecureTextEntry(true);
    EXPECT_EQ(field->editor()->echoMode(), QLineEdit::Password);
}

TEST_F(TextFieldTest, MovingToAnotherFieldEndsTheFirst)
{
    auto *other = new TextField(QRectF(10, 50, 200, 30), &root);
    ASSERT_TRUE(field->becomeFirstResponder());
    ASSERT_TRUE(other->becomeFirstResponder());
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(pf::FirstResponder::current(), other);
    EXPECT_TRUE(pf::FirstResponder::endEditing(&root, false));
    EXPECT_FALSE(other->isEditing());
}

TEST_F(TextFieldTest, TheClearButtonShowsByModeAndItsEmptyingIsAnEdit)
{
    field->setClearButtonMode(TextField::ViewMode::WhileEditing);
    EXPECT_FALSE(field->editor()->isClearButtonEnabled());
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(field->editor()->isClearButtonEnabled());
    type("ab");
    auto *clear = field->editor()->findChild<QToolButton *>();
    ASSERT_NE(clear, nullptr);
    clear->click();
    QCoreApplication::processEvents(); // the line editor clears on its next turn
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(delegate.changes.last(), (TextChange{0, 2, ""}));
    field->resignFirstResponder();
    EXPECT_FALSE(field->editor()->isClearButtonEnabled());

    field->setClearButtonMode(TextField::ViewMode::UnlessEditing);
    EXPECT_TRUE(field->editor()->isClearButtonEnabled());
}
