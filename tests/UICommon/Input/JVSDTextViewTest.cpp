#include "Platform/UI/Controls/FirstResponder.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/Controls/TextViewEditor.h"
#include "Platform/UI/Window.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Input/MyTextView.h"

#include "Platform/UI/Controls/EditingTestSupport.h"
#include "UICommon/UICommonTestSupport.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units

class BarOwner : public JVSDTextViewDelegate
{
public:
    QStringList events;
    bool allowBegin = true;
    bool allowFrames = true;

    void jurvanTextViewDidReturn(JVSDTextView *) override { events << "return"; }
    bool jurvanTextViewShouldBeginEditing(JVSDTextView *) override { return allowBegin; }
    void jurvantextViewDidBeginEditing(JVSDTextView *) override { events << "begin"; }
    void jurvanTextViewWillMoveTo(JVSDTextView *, const QRectF &frame, double duration) override
    {
        events << QStringLiteral("will %1 %2").arg(frame.bottom()).arg(duration);
    }
    void jurvanTextViewDidMoveTo(JVSDTextView *, const QRectF &frame, double) override
    {
        events << QStringLiteral("did %1").arg(frame.bottom());
    }
    bool jurvanTextViewShouldChangeFrame(JVSDTextView *, const QRectF &) override { return allowFrames; }
    bool jurvanTextViewDidReachLimitedLength(JVSDTextView *) override
    {
        events << "limit";
        return true;
    }
    void jurvanTextViewDidChange(JVSDTextView *) override { events << "change"; }
};

class JVSDTextViewTest : public ShippedResourcesTest
{
protected:
    static constexpr qreal kHeight = 50;

    JVSDTextViewTest()
    {
        screen = new pf::View(QRectF(0, 0, 320, 568), &window);
        // Tall enough for one line of the CJK font.
        bar = new JVSDTextView(QRectF(0, 568 - kHeight, 320, kHeight), screen);
        bar->setDelegate(&owner);
        uitest::show(window);
    }
    ~JVSDTextViewTest() override { finishEditing(); }

    void type(const QString &text)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(bar->textView()->editor(), &press);
    }
    bool offer(const QString &current, pf::TextChange change)
    {
        bar->textView()->setText(current);
        return bar->textViewShouldChangeText(bar->textView(), change);
    }

    pf::Window window;
    pf::View *screen;
    JVSDTextView *bar;
    BarOwner owner;
};

} // namespace

TEST_F(JVSDTextViewTest, OnlyAPureDeletionSkipsTheReturnAndLengthTests)
{
    bar->setLimitedLength(30);
    const QString text29(29, QLatin1Char('x'));
    const struct {
        QString current;
        pf::TextChange change;
        bool accepted;
        const char *reported;
    } cases[] = {
        {text29, {29, 0, "a"}, true, ""},
        {text29, {29, 0, "ab"}, false, "limit"},            // nothing of a too long paste
        {text29, {3, 1, "abcde"}, false, "limit"},          // a paste over one selected character
        {"abc", {1, 1, "\n"}, false, "return"},             // a return over one selected character
        {"abc", {3, 0, "\n"}, false, "return"},
        {text29, {0, 29, ""}, true, ""},
        {text29, {3, 1, ""}, true, ""},
        {QString(28, QLatin1Char('x')), {28, 0, kEmoji}, true, ""}, // 30 units
        {text29, {29, 0, kEmoji}, false, "limit"},          // 31 units
    };
    for (const auto &c : cases) {
        owner.events.clear();
        EXPECT_EQ(offer(c.current, c.change), c.accepted) << c.change.replacement.toStdString() << " at " << c.change.location;
        EXPECT_EQ(owner.events.join(""), c.reported) << c.change.replacement.toStdString();
    }

    for (int noLimit : {0, -1}) {
        bar->setLimitedLength(noLimit);
        EXPECT_TRUE(offer(text29, {29, 0, QString(50, QLatin1Char('y'))}));
    }
    bar->setAcceptNewLine(true);
    EXPECT_TRUE(offer("abc", {3, 0, "\n"}));
}

TEST_F(JVSDTextViewTest, TypingAReturnReportsItInsteadOfBreakingTheLine)
{
    ASSERT_TRUE(bar->becomeFirstResponder());
    EXPECT_EQ(owner.events.first(), "begin");
    type("ab");
    QTest::keyClick(bar->textView()->editor(), Qt::Key_Return);
    EXPECT_EQ(bar->text(), "ab");
    EXPECT_TRUE(owner.events.contains("return"));
    EXPECT_TRUE(bar->placeHolderLable()->isHidden());
    EXPECT_EQ(bar->placeHolderLable()->text(), "输入评论…");
}

TEST_F(JVSDTextViewTest, GrowsUpToItsLinesAndShrinksBackKeepingItsBottomEdge)
{
    bar->removeObserver();
    bar->setMaxNumberOfLines(3);
    const qreal first = bar->frame().height();
    const qreal textFirst = bar->textView()->frame().height();
    EXPECT_EQ(bar->minTextViewHeight(), textFirst);

    bar->setText("一");
    EXPECT_EQ(bar->frame().height(), first) << "one line fits the height it was made with";
    bar->setText("一\n二");
    const qreal twoLines = bar->frame().height();
    EXPECT_GT(twoLines, first);
    EXPECT_EQ(bar->frame().bottom(), 568);
    bar->setText("一\n");
    EXPECT_EQ(bar->frame().height(), twoLines) << "a last line break makes a line";
    bar->setText("一\n二\n三\n四\n五\n六");
    EXPECT_EQ(bar->textView()->frame().height(), bar->maxTextViewHeight()) << "beyond three lines it scrolls";
    EXPECT_EQ(bar->frame().bottom(), 568);
    bar->setText("");
    EXPECT_EQ(bar->frame(), QRectF(0, 568 - kHeight, 320, kHeight));
    EXPECT_FALSE(bar->placeHolderLable()->isHidden());
    EXPECT_TRUE(owner.events.contains("will 568 0"));
    EXPECT_TRUE(owner.events.contains("did 568"));

    owner.events.clear();
    owner.allowFrames = false;
    bar->setText("一\n二");
    EXPECT_EQ(bar->frame().height(), kHeight) << "the owner kept the frame";
    EXPECT_EQ(owner.events, QStringList({"change"}));
}

TEST_F(JVSDTextViewTest, AnimatedGrowthReportsTheMoveOnceItHasFinished)
{
    bar->removeObserver();
    bar->setGrowingAnimate(true);
    bar->setText("一\n二");
    const QString bottom = QString::number(568);
    EXPECT_EQ(owner.events.value(0), "will " + bottom + " 0.1");
    EXPECT_FALSE(owner.events.contains("did " + bottom)) << "not before the animation has ended";
    uitest::settle();
    EXPECT_TRUE(owner.events.contains("did " + bottom));
}

TEST_F(JVSDTextViewTest, FollowsTheKeyboardAndCanReturnToItsFirstHeight)
{
    bar->setMaxNumberOfLines(3);
    ASSERT_TRUE(bar->becomeFirstResponder());
    uitest::settle();
    const qreal keyboardTop = 568 - pf::SimulatedKeyboard::kHeight;
    EXPECT_EQ(bar->frame().bottom(), keyboardTop) << "on the keyboard";
    bar->setText("一\n二");
    const qreal grown = bar->frame().height();

    bar->setRevertToInitWhenResigned(true);
    bar->resignFirstResponder();
    uitest::settle();
    EXPECT_EQ(bar->frame().bottom(), 568);
    EXPECT_EQ(bar->frame().height(), kHeight) << "back to the first height, once";
    EXPECT_FALSE(bar->revertToInitWhenResigned());

    ASSERT_TRUE(bar->becomeFirstResponder());
    uitest::settle();
    EXPECT_EQ(bar->frame(), QRectF(0, keyboardTop - grown, 320, grown)) << "its text's height again";
    bar->resignFirstResponder();
    uitest::settle();
    EXPECT_EQ(bar->frame(), QRectF(0, 568 - grown, 320, grown)) << "the text's height kept";

    bar->removeObserver();
    EXPECT_FALSE(bar->addedObserver());
    ASSERT_TRUE(bar->becomeFirstResponder());
    uitest::settle();
    EXPECT_EQ(bar->frame().bottom(), 568) << "an embedded input stays";
    bar->readdObserver();
    bar->readdObserver();
    EXPECT_TRUE(bar->addedObserver());
}

TEST_F(JVSDTextViewTest, AnEmoticonPanelTakesTheKeyboardsPlace)
{
    pf::View panel(QRectF(0, 0, 320, 250));
    bar->setInputView(&panel);
    ASSERT_TRUE(bar->becomeFirstResponder());
    uitest::settle();
    EXPECT_EQ(pf::SimulatedKeyboard::shared().panel(), &panel);
    EXPECT_EQ(bar->frame().bottom(), 568 - 250);
    bar->setInputView(nullptr);
    bar->reloadInputViews();
    EXPECT_EQ(bar->frame().bottom(), 568 - pf::SimulatedKeyboard::kHeight) << "back on the keys";
}

TEST_F(JVSDTextViewTest, AccessoryViewsNarrowTheText)
{
    bar->setLeftView(nullptr);
    EXPECT_EQ(bar->leftView(), nullptr);
    const QRectF border = bar->borderImageView()->frame();
    EXPECT_EQ(border, QRectF(10, 4, 300, kHeight - 8));

    auto *left = new pf::View(QRectF(0, 0, 30, 30));
    bar->setLeftViewInsets(QMarginsF(5, 0, 6, 0));
    bar->setLeftView(left);
    EXPECT_EQ(left->frame(), QRectF(5, kHeight / 2 - 15, 30, 30)) << "centred on the text";
    EXPECT_EQ(bar->textView()->frame(), QRectF(41, 4, 310 - 41, kHeight - 8));
    auto *right = new pf::View(QRectF(0, 0, 50, 30));
    bar->setRightViewInsets(QMarginsF(4, 0, 8, 0));
    bar->setRightView(right);
    EXPECT_EQ(right->frame(), QRectF(320 - 50 - 8, kHeight / 2 - 15, 50, 30));
    EXPECT_EQ(bar->borderImageView()->frame(), QRectF(41, 4, 320 - 41 - 12 - 50, kHeight - 8));
    EXPECT_EQ(bar->textView()->frame(), bar->borderImageView()->frame());

    bar->hideRightViews();
    EXPECT_TRUE(right->isHidden());
    EXPECT_TRUE(bar->textView()->isHidden());
    EXPECT_TRUE(bar->borderImageView()->isHidden());
    EXPECT_FALSE(left->isHidden()) << "only the left view stays";
    bar->showAllViews();
    EXPECT_FALSE(bar->textView()->isHidden());
    EXPECT_FALSE(right->isHidden());
}

TEST_F(JVSDTextViewTest, FlatImagesAreHairlinesInTheSkinColour)
{
    auto pixel = [](const pf::Image &image, qreal x, qreal y) {
        return image.bitmap().pixelColor(int(x * image.scale()), int(y * image.scale()));
    };
    const pf::Image border = JVSDTextView::resizableFlatBorderImage();
    EXPECT_EQ(border.size(), QSizeF(1, 2));
    EXPECT_EQ(border.capInsets(), QMarginsF(0.5, 0.5, 0.5, 0.5));
    EXPECT_EQ(pixel(border, 0, 0), skin("k"));
    EXPECT_EQ(pixel(border, 0, 1), QColor(Qt::white));
    EXPECT_EQ(pixel(border, 0, 1.5), skin("k"));
    EXPECT_EQ(JVSDTextView::resizableFlatBorderImage().bitmap().cacheKey(), border.bitmap().cacheKey()) << "made once";

    const pf::Image topOnly = JVSDTextView::resizableFlatBorderImageWith("输入内容～");
    EXPECT_EQ(pixel(topOnly, 0, 1.5), QColor(Qt::white));
    const pf::Image bottomOnly = JVSDTextView::resizableFlatBorderImageWith("");
    EXPECT_EQ(pixel(bottomOnly, 0, 0), QColor(Qt::white));
    EXPECT_EQ(pixel(bottomOnly, 0, 1.5), skin("k"));

    const pf::Image red = JVSDTextView::resizableFlatImageWithBackgroundColor(Qt::red);
    EXPECT_EQ(pixel(red, 0, 1), QColor(Qt::red));
    EXPECT_EQ(JVSDTextView::resizableFlatImageWithBackgroundColor(Qt::red).bitmap().cacheKey(), red.bitmap().cacheKey());
    EXPECT_NE(JVSDTextView::resizableFlatImageWithBackgroundColor(Qt::blue).bitmap().cacheKey(), red.bitmap().cacheKey());

    const pf::Image rounded = JVSDTextView::resizableFlatRoundedBorderImageWithCornerRadius(6);
    EXPECT_EQ(rounded.size(), QSizeF(13, 14));
    EXPECT_EQ(rounded.capInsets(), QMarginsF(6.5, 6.5, 6.5, 6.5));
    EXPECT_EQ(pixel(rounded, 6.5, 7), QColor(Qt::white));
    EXPECT_EQ(pixel(rounded, 6.5, 0.1), skin("k"));
    EXPECT_EQ(pixel(rounded, 0, 0).alpha(), 0) << "outside the rounded corner";
}

TEST_F(JVSDTextViewTest, CaretsForEditorsThatScrollTheirForms)
{
    bar->setText("一二三");
    owner.events.clear();
    bar->adjustPlaceholderFromCaret();
    EXPECT_EQ(bar->placeHolderLable()->frame().topLeft(), bar->textView()->caretRect(0).topLeft());
    EXPECT_EQ(bar->touchedCaretRect(), bar->textView()->convertRectTo(bar->textView()->caretRect(0), bar));
    uitest::Finger(window).tap(bar->textView()->convertPointTo(bar->textView()->caretRect(3).center(), nullptr));
    EXPECT_EQ(bar->textView()->touchedPosition(), 3);
    EXPECT_TRUE(bar->isFirstResponder());
    EXPECT_EQ(owner.events.first(), "begin");
}
