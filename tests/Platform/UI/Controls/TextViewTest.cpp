#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/FirstResponder.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Controls/TextViewDelegate.h"
#include "Platform/UI/Controls/TextViewEditor.h"
#include "Platform/UI/TapGestureRecognizer.h"

#include "Platform/UI/Controls/EditingTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

using pf::TextChange;
using pf::TextView;

namespace {

class ReturnRefusingDelegate : public pf::TextViewDelegate
{
public:
    bool textViewShouldChangeText(TextView *, const TextChange &change) override
    {
        changes.append(change);
        if (change.replacement == QLatin1String("\n")) {
            ++returns;
            return false;
        }
        return true;
    }
    void textViewDidChange(TextView *) override { ++didChange; }

    QList<TextChange> changes;
    int returns = 0;
    int didChange = 0;
};

class TextViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pf::AnimationDriver::setCompletesImmediately(true);
        root.show();
        view = new TextView(QRectF(10, 10, 200, 90), &root);
        view->setDelegate(&delegate);
        view->setPlaceholder("说点什么吧");
        ASSERT_TRUE(view->becomeFirstResponder());
    }
    void TearDown() override
    {
        finishEditing();
        pf::AnimationDriver::setCompletesImmediately(false);
    }

    void type(const QString &text)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(view->editor(), &press);
    }

    pf::View root{QRectF(0, 0, 320, 568)};
    TextView *view = nullptr;
    ReturnRefusingDelegate delegate;
};

} // namespace

TEST_F(TextViewTest, ReturnIsAChangeTheDelegateCanRefuse)
{
    EXPECT_TRUE(view->editor()->isVisible()) << "made under a shown view";
    type("ab");
    QTest::keyClick(view->editor(), Qt::Key_Return);
    EXPECT_EQ(view->text(), "ab");
    EXPECT_EQ(delegate.returns, 1);
    EXPECT_EQ(delegate.changes.last(), (TextChange{2, 0, "\n"}));
    EXPECT_EQ(delegate.didChange, 1);
}

TEST_F(TextViewTest, LengthLimitCoversTypingPastingAndEmoji)
{
    view->setMaxLength(4);
    type("ab");
    type(QString::fromUtf8("\xF0\x9F\x98\x80"));
    EXPECT_EQ(view->text().size(), 4);
    type("c");
    EXPECT_EQ(view->text().size(), 4);
    QTest::keyClick(view->editor(), Qt::Key_Backspace);
    EXPECT_EQ(view->text(), "ab");
    QApplication::clipboard()->setText("xyz");
    QTest::keyClick(view->editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(view->text(), "ab");
    view->setSelectedRange({0, 2});
    QTest::keyClick(view->editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(view->text(), "xyz") << "replacing a selection frees its length";
    EXPECT_EQ(view->selectedRange(), (pf::TextRange{3, 0}));
}

TEST_F(TextViewTest, PlaceholderShowsOnlyWithoutTextAndContentGrowsWithLines)
{
    const auto placeholderVisible = [&] {
        for (pf::View *child : view->subviews())
            if (!child->isHidden())
                return true;
        return false;
    };
    EXPECT_TRUE(placeholderVisible());
    const qreal oneLine = view->contentSize().height();
    view->setText("第一行\n第二行\n第三行");
    EXPECT_FALSE(placeholderVisible());
    EXPECT_GT(view->contentSize().height(), 2.5 * (oneLine - 16));
    EXPECT_EQ(view->sizeThatFits({200, 0}).height(), view->contentSize().height());
    EXPECT_EQ(delegate.didChange, 0) << "text set in code is not reported";
}

// A form that ends editing on a tap elsewhere: the tap that starts editing a field must not
// end it again as the finger lifts, so typing reaches the field.
TEST_F(TextViewTest, EnclosingSingleTapLeavesTheFieldBeingEdited)
{
    finishEditing();
    int formTaps = 0;
    auto *endEditing = new pf::TapGestureRecognizer;
    endEditing->addAction([&](pf::GestureRecognizer *) {
        ++formTaps;
        view->resignFirstResponder();
    });
    root.addGestureRecognizer(endEditing);
    QTest::mouseClick(view->editor()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(view->isFirstResponder());
    EXPECT_EQ(formTaps, 0);
    type(QStringLiteral("阿明"));
    EXPECT_EQ(view->text(), QStringLiteral("阿明"));

    QTest::mouseClick(&root, Qt::LeftButton, {}, QPoint(300, 500));
    EXPECT_EQ(formTaps, 1);
    EXPECT_FALSE(view->isFirstResponder());
}

// Text set in code starts where the placeholder and typed text do, however often it is set.
TEST_F(TextViewTest, TextSetInCodeStartsWhereThePlaceholderDoes)
{
    view->setTextContainerInset(QMarginsF(3, 8, 0, 8));
    view->layoutIfNeeded();
    const pf::View *placeholder = view->subviews().first();
    const QPointF start = placeholder->frame().topLeft();
    EXPECT_NEAR(view->caretRect(0).left(), start.x(), 0.5) << "typed into the empty view";
    for (const QString &text : {QStringLiteral("本地新闻"), QStringLiteral("第一行\n第二行"), QStringLiteral("阿明")}) {
        view->setText(text);
        EXPECT_NEAR(view->caretRect(0).left(), start.x(), 0.5) << text.toStdString();
        EXPECT_NEAR(view->caretRect(0).top(), start.y(), 0.5) << text.toStdString();
    }
}
