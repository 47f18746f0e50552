/*
 * Checks the parts a scroll form is built from, on a form 320 points wide: stacked rows, the terms
 * line, the wide button, header bands, text rows and text fields, and how the form is left. Each
 * test gets a fresh form from the fixture, and all but the navigation test call view() before they
 * build or stack anything. Methods that take an origin or a title hand back a view for the test to
 * own, while rows given to addCustomScrollSubview or made by the load methods belong to the stack.
 * Their positions and the content height are then worked out by rearrangeScrollView.
 */
#include "ViewControllers/ColumnTestScreens.h"
#include "ViewControllers/FrameTestSupport.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ViewRenderer.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/JurvanScrollViewController.h"
#include "UICommon/Headers/JurvanHeaderFooterView.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

namespace {

using frametest::FrameTest;

class JurvanScrollViewControllerTest : public FrameTest
{
protected:
    JurvanScrollViewControllerTest()
    {
        // The title is set before any view is asked for; the stacking test later reads it back
        // from the navigation bar.
        form = new JurvanScrollViewController;
        form->setTitle(QStringLiteral("绑定手机"));
    }
    // The row starts at y 0 whatever its place in the stack, so any other y read later was set by
    // the form.
    pf::View *row(qreal height) { return new pf::View(QRectF(0, 0, 320, height)); }

    // A QPointer does not own the form and reads null once it is destroyed, so a test that hands
    // the form to a navigation controller is not left with a dangling pointer.
    QPointer<JurvanScrollViewController> form;
};

TEST_F(JurvanScrollViewControllerTest, RowsStackTopToBottomAndTheContentFollows)
{
    form->view();
    // Stacking with no rows must work too: the width stays 320 and the height is 0.
    form->rearrangeScrollView();
    EXPECT_EQ(form->scrollView()->contentSize(), QSizeF(320, 0));
    pf::View *a = row(45), *b = row(20), *c = row(90);
    for (pf::View *v : {a, b, c})
        form->addCustomScrollSubview(v);
    // The heights 45, 20 and 90 put the rows at y 0, 45 and 65, and the content ends at 65 + 90 =
    // 155.
    form->rearrangeScrollView();
    EXPECT_EQ(b->frame().y(), 45);
    EXPECT_EQ(c->frame().y(), 65);
    EXPECT_EQ(form->scrollView()->contentSize().height(), 155);

    // The middle row grows from 20 to 50, so its bottom moves to 95. The point passed on is where
    // the following rows start: the last one goes from 65 to 95 and the content ends at 95 + 90 =
    // 185.
    b->setFrame(QRectF(0, 45, 320, 50));
    form->rearrangeAfterSubview(b, QPointF(0, 95));
    EXPECT_EQ(c->frame().y(), 95);
    EXPECT_EQ(form->scrollView()->contentSize().height(), 185);
    // No row follows the last one, and the second view was never added, so the 500 must not reach
    // any frame or the content height.
    form->rearrangeAfterSubview(c, QPointF(0, 500));
    form->rearrangeAfterSubview(row(10), QPointF(0, 500));
    EXPECT_EQ(form->scrollView()->contentSize().height(), 185) << "the last row or a stranger changes nothing";
    EXPECT_EQ(form->navigationBar()->title(), QStringLiteral("绑定手机"));
    EXPECT_EQ(form->navigationBar()->leftButton()->title(pf::Control::Normal), QStringLiteral("取消"));
    EXPECT_EQ(form->navigationBar()->rightButton()->title(pf::Control::Normal), QStringLiteral("发布"));
}

TEST_F(JurvanScrollViewControllerTest, TheTermsLineStartsAtItsInsetAndTheLinkFollowsTheText)
{
    form->view();
    pf::View *left = form->agreementViewWithOrigin(QPointF());
    const QList<pf::Label *> labels = left->findChildren<pf::Label *>();
    // Stops the test here if a label is missing, since both are reached by index below.
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("绑定账号的行为表明你同意"));
    EXPECT_EQ(labels[0]->frame().x(), 15);
    EXPECT_EQ(labels[1]->text(), QStringLiteral("《使用协议》"));
    // QRectF::right() is x plus width, so the link begins exactly where the text ends, with no gap
    // and no overlap.
    EXPECT_EQ(labels[1]->frame().x(), labels[0]->frame().right());
    const QFont font = pf::Font::system(15);
    pf::View *right = form->agreementViewWithOrigin(QPointF(), pf::TextAlignment::Right, QMarginsF(15, 12, 15, 0),
                                                    font, QStringLiteral("绑定账号"));
    const QList<pf::Label *> rightLabels = right->findChildren<pf::Label *>();
    // With right alignment the link's right edge is tied to the right inset and goes 3.5 points
    // past it: 320 - 15 + 3.5 = 308.5.
    EXPECT_EQ(rightLabels[1]->frame().right(), 320 - 15 + 3.5);
    // Deleting a view deletes its child labels as well, so the label lists must not be used after
    // this.
    delete left;
    delete right;
}

TEST_F(JurvanScrollViewControllerTest, APresentedFormIsDismissedAndAPushedOneIsPopped)
{
    uitest::ImmediateAnimations immediate;
    auto *root = new JurvanNavigationController(new JurvanScrollViewController);
    showRoot(root);
    root->pushViewController(form, false);
    uitest::settle();
    // Sends the event a tap would send, so the action wired to the cancel button runs and not a
    // direct call to dismiss().
    form->navigationBar()->leftButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    // One controller left means the form was popped off the stack and the root stayed.
    EXPECT_EQ(root->viewControllers().size(), 1);

    // This form is the root of its own navigation controller, so there is nothing below it to pop
    // and dismiss() has to end the whole presentation.
    auto *presented = new JurvanScrollViewController;
    root->presentViewController(new JurvanNavigationController(presented), false);
    uitest::settle();
    presented->dismiss();
    uitest::settle();
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(JurvanScrollViewControllerTest, WideButtonTakesAnActionOnlyWithItsTarget)
{
    form->view();
    int taps = 0;
    // A target with an empty function must leave the button without an action, so that a tap has
    // nothing to call.
    std::unique_ptr<pf::Button> withoutAction(form->buttonWithTitle(QStringLiteral("提交"), {}, form, {}));
    EXPECT_FALSE(withoutAction->hasActionsForControlEvents(pf::Control::TouchUpInside));
    std::unique_ptr<pf::Button> button(
        form->buttonWithTitle(QStringLiteral("提交"), Qt::red, form, [&taps](pf::Control *) { ++taps; }));
    button->sendActionsForControlEvents(pf::Control::TouchUpInside);
    EXPECT_EQ(taps, 1);
    // 10 points stay free on each side: 320 - 2 * 10 = 300. The corner radius is half the height,
    // 45 / 2 = 22.5, which makes both ends half circles.
    EXPECT_EQ(button->frame(), QRectF(10, 0, 300, 45));
    EXPECT_EQ(button->cornerRadius(), 22.5);
}

TEST_F(JurvanScrollViewControllerTest, HeadersAreBandsOfTheirInsetsAndOneLine)
{
    form->view();
    std::unique_ptr<JurvanHeaderFooterView> band(form->headerViewWithOrigin(QPointF(0, 7), 20));
    EXPECT_EQ(band->frame(), QRectF(0, 7, 320, 20)) << "an empty band of the height";
    std::unique_ptr<JurvanHeaderFooterView> titled(form->headerViewWithOrigin(QPointF(), QStringLiteral("账号信息")));
    // The top and bottom insets add up to 14 + 7 = 21. A header taller than 21 therefore has room
    // for its line of text, which is what the height checks below rely on.
    EXPECT_EQ(titled->textInset(), QMarginsF(15, 14, 0, 7));
    EXPECT_EQ(titled->textLabel()->text(), QStringLiteral("账号信息"));
    EXPECT_EQ(titled->textLabel()->font(), pf::Font::boldSystem(14));
    EXPECT_EQ(titled->frame().height(), titled->sizeThatFits(QSizeF(0, 0)).height());
    EXPECT_GT(titled->frame().height(), 21);
    // An attributed header keeps each run's colour (a counter's count turns to the warning colour).
    AttributedText twoColours(QStringLiteral("支付方式"), {{AttributedText::ForegroundColorAttribute, QColor(Qt::red)}});
    twoColours.append(QStringLiteral("（31）"), {{AttributedText::ForegroundColorAttribute, QColor(Qt::blue)}});
    std::unique_ptr<JurvanHeaderFooterView> attributed(form->headerViewWithOrigin(QPointF(), twoColours));
    EXPECT_EQ(attributed->frame().height(), titled->frame().height()) << "one line, as a plain title";
    // The colours are looked for in the drawn pixels, so a run whose colour is lost on the way to
    // the label is noticed.
    const QImage drawn = pf::ViewRenderer::render(attributed.get(), 1);
    // One matching pixel is enough. The limits used below are loose because glyph edges are
    // blended with the background.
    const auto shows = [&drawn](auto matches) {
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (matches(drawn.pixelColor(x, y)))
                    return true;
        return false;
    };
    EXPECT_TRUE(shows([](const QColor &c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; })) << "the title in red";
    EXPECT_TRUE(shows([](const QColor &c) { return c.blue() > 200 && c.red() < 80 && c.green() < 80; })) << "the count in blue";

    // Unlike headerViewWithOrigin, the load methods put the band into the form's own stack, so the
    // second band must start at the height of the first.
    form->loadHeaderViewWithTitle(QStringLiteral("一"));
    form->loadHeaderViewWithHeight(10);
    form->rearrangeScrollView();
    EXPECT_EQ(form->scrollSubviews().size(), 2);
    EXPECT_EQ(form->scrollSubviews().at(1)->frame().y(), form->scrollSubviews().at(0)->frame().height());
}

TEST_F(JurvanScrollViewControllerTest, RowsKeepTheirTextClearOfTheArrow)
{
    form->view();
    const AttributedText text(QStringLiteral("配送方式"));
    // The two flags are the arrow and the hairlines, in that order: this row has no arrow but both
    // lines, the next one an arrow and no lines.
    std::unique_ptr<pf::View> right(form->cellViewWithAttributedText(text, pf::TextAlignment::Right, false, true));
    EXPECT_EQ(right->frame(), QRectF(0, 0, 320, 45));
    EXPECT_EQ(right->findChild<RLBAttributedLabel *>()->frame(), QRectF(27, 0, 320 - 54, 45))
        << "27 points each side, even without the arrow";
    EXPECT_EQ(right->findChildren<pf::View *>(QString(), Qt::FindDirectChildrenOnly).size(), 3) << "label and two hairlines";
    std::unique_ptr<pf::View> left(form->cellViewWithOrigin(QPointF(0, 5), 50, text, pf::TextAlignment::Left, true, false));
    // A left-aligned text keeps 10 points on each side, not 27, and takes the height given to the
    // row.
    EXPECT_EQ(left->findChild<RLBAttributedLabel *>()->frame(), QRectF(10, 0, 300, 50));
    // The arrow is 11 by 17. It starts at 299 and so ends 10 points before the row's edge, and it
    // is centred in the height: (50 - 17) / 2 = 16.5.
    EXPECT_EQ(left->findChild<pf::ImageView *>()->frame(), QRectF(320 - 21, (50 - 17) / 2.0, 11, 17));
    // Without a text no label is made at all, so code that looks the label up in such a row gets
    // null.
    std::unique_ptr<pf::View> empty(form->cellViewWithAttributedText(std::nullopt, pf::TextAlignment::Left, false, false));
    EXPECT_EQ(empty->findChild<RLBAttributedLabel *>(), nullptr);
}

TEST_F(JurvanScrollViewControllerTest, TextFieldsAreFlatFormRowsThatKeepStill)
{
    form->view();
    std::unique_ptr<JVSDTextView> field(form->textViewWithOrigin(QPointF(0, 10), QStringLiteral("请输入手机号")));
    EXPECT_EQ(field->frame(), QRectF(0, 10, 320, 45));
    EXPECT_EQ(field->delegate(), form.data());
    EXPECT_FALSE(field->addedObserver()) << "no keyboard following of its own";
    EXPECT_TRUE(field->backgroundView()->isHidden());
    EXPECT_EQ(field->placeHolderLable()->text(), QStringLiteral("请输入手机号"));
    EXPECT_EQ(field->placeHolderLable()->font(), pf::Font::system(16));
    // Runs the pending layout now, so that the border's frame is final when it is read and drawn.
    field->layoutIfNeeded();
    EXPECT_EQ(field->borderImageView()->frame(), field->bounds()) << "the box spans the row";
    // A white box with a hairline above and below, and no other line across it.
    const QImage drawn = pf::ViewRenderer::render(field.get(), 2);
    const QColor hairline = skinColor(SkinPalette::k);
    // Drawn at scale 2 the row is 640 by 90 pixels, so y 0 is its top line and y 89 its bottom
    // one. The points at y 44 lie halfway down, and x 0 among them shows that no line runs down
    // the left side.
    for (const QPoint &at : {QPoint(320, 0), QPoint(10, 89), QPoint(630, 89)})
        EXPECT_EQ(drawn.pixelColor(at).rgb(), hairline.rgb()) << at.x() << "," << at.y();
    for (const QPoint &at : {QPoint(320, 44), QPoint(20, 44), QPoint(620, 44), QPoint(0, 44)})
        EXPECT_EQ(drawn.pixelColor(at).rgb(), QColor(Qt::white).rgb()) << at.x() << "," << at.y();
    std::unique_ptr<JVSDTextView> content(form->contentTextViewWithOrigin(QPointF(), QStringLiteral("输入内容～")));
    // A content field is twice as high as a one-line field, 90 against 45.
    EXPECT_EQ(content->frame().height(), 90);

    int opened = 0;
    // An action field only looks like a field: it can't be edited, and a button over its whole
    // bounds takes the tap and runs the handler.
    std::unique_ptr<JVSDTextView> action(
        form->actionTextViewWithOrigin(QPointF(), QStringLiteral("选择栏目"), [&opened](pf::Control *) { ++opened; }));
    EXPECT_FALSE(action->isEditable());
    auto *cover = action->findChild<pf::Button *>();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->frame(), action->bounds());
    cover->sendActionsForControlEvents(pf::Control::TouchUpInside);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(form->jurvanTextViewShouldBeginEditing(field.get()));
}

} // namespace
