#include "UICommon/FormsTestSupport.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/TextViewDelegate.h"
#include "Platform/UI/Controls/TextViewEditor.h"
#include "Platform/UI/Window.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "support/WaitUntil.h"

#include <QTest>

namespace {

class CountingDelegate : public pf::TextViewDelegate
{
public:
    void textViewDidChange(pf::TextView *) override { ++changes; }
    int changes = 0;
};

class JurvanPlaceholderTextViewTest : public FormsTest
{
protected:
    JurvanPlaceholderTextViewTest()
    {
        view = new JurvanPlaceholderTextView(QRectF(10, 40, 280, 120), &window);
        view->setPlaceholder(QStringLiteral("随便说说～"));
        view->setDelegate(&delegate);
        window.makeKeyAndVisible();
        view->layoutIfNeeded();
    }

    pf::Window window;
    CountingDelegate delegate;
    JurvanPlaceholderTextView *view = nullptr;
};

} // namespace

TEST_F(JurvanPlaceholderTextViewTest, EmptyViewShowsItsPlaceholderWhereTypingStarts)
{
    EXPECT_FALSE(view->placeholderLabel()->isHidden());
    EXPECT_EQ(view->placeholderLabel()->textColor(), formstest::skin("c"));
    EXPECT_EQ(view->textColor(), formstest::skin("a"));
    EXPECT_EQ(view->placeholderLabel()->frame().topLeft(), view->caretRect(0).topLeft());
    EXPECT_GT(view->placeholderLabel()->frame().width(), 0);
}

TEST_F(JurvanPlaceholderTextViewTest, TextFromTheProgramCountsAsTyping)
{
    view->setText(QStringLiteral("好"));
    EXPECT_TRUE(view->placeholderLabel()->isHidden());
    EXPECT_EQ(delegate.changes, 1);
    view->setText(QString());
    EXPECT_FALSE(view->placeholderLabel()->isHidden());
    EXPECT_EQ(delegate.changes, 2);
}

TEST_F(JurvanPlaceholderTextViewTest, TypingHidesThePlaceholderAndDeletingShowsIt)
{
    ASSERT_TRUE(view->becomeFirstResponder());
    QTest::keyClicks(view->editor(), QStringLiteral("a"));
    EXPECT_EQ(view->text(), QStringLiteral("a"));
    EXPECT_TRUE(view->placeholderLabel()->isHidden());
    QTest::keyClick(view->editor(), Qt::Key_Backspace);
    EXPECT_FALSE(view->placeholderLabel()->isHidden());
    view->resignFirstResponder(true);
}

TEST_F(JurvanPlaceholderTextViewTest, EmptyViewMeasuresItsPlaceholderWithoutChangingItsText)
{
    const QString lines = QStringLiteral("第一行\n第二行\n第三行");
    view->setPlaceholder(lines);
    const QSizeF empty = view->sizeThatFits(QSizeF(280, 0));
    EXPECT_TRUE(view->text().isEmpty());
    EXPECT_EQ(delegate.changes, 0);

    view->setText(lines);
    EXPECT_EQ(view->sizeThatFits(QSizeF(280, 0)), empty);
}

TEST_F(JurvanPlaceholderTextViewTest, SamePlaceholderAsksForNoLayoutAndTheFontFollows)
{
    view->layoutIfNeeded();
    view->setPlaceholder(QStringLiteral("随便说说～"));
    EXPECT_FALSE(view->needsLayout());
    view->setFont(pf::Font::system(15));
    EXPECT_EQ(view->placeholderLabel()->font(), pf::Font::system(15));
}
