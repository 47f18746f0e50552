// Editing begins as the finger lifts from a tap on a text input, never on the press, and never
// for a touch that drags or scrolls, for one-line and multi-line inputs alike.
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Window.h"

#include "Platform/UI/Controls/EditingTestSupport.h"
#include "Platform/UI/UiTestSupport.h"

#include <gtest/gtest.h>

namespace {

class EditingTapTest : public ::testing::Test
{
protected:
    EditingTapTest()
    {
        // Inputs on the window itself, and the same in a scroll view that scrolls vertically.
        inputs = {new pf::TextField(QRectF(10, 40, 200, 30), &window), new pf::TextView(QRectF(10, 80, 200, 60), &window)};
        scrollView = new pf::ScrollView(QRectF(0, 160, 320, 180), &window);
        scrollView->setContentSize(QSizeF(320, 1000));
        scrolledInputs = {new pf::TextField(QRectF(10, 10, 200, 30), scrollView),
                          new pf::TextView(QRectF(10, 60, 200, 60), scrollView)};
        uitest::show(window);
    }
    ~EditingTapTest() override { finishEditing(); }

    static bool isEditing(const pf::View *input)
    {
        if (const auto *field = qobject_cast<const pf::TextField *>(input))
            return field->isEditing();
        return qobject_cast<const pf::TextView *>(input)->isEditing();
    }
    static QPointF centreInWindow(const pf::View *input)
    {
        return input->convertPointTo(input->bounds().center(), nullptr);
    }

    uitest::ImmediateAnimations immediate;
    pf::Window window;
    pf::ScrollView *scrollView = nullptr;
    QList<pf::View *> inputs;
    QList<pf::View *> scrolledInputs;
};

} // namespace

TEST_F(EditingTapTest, EditingBeginsOnTheLiftOfATapThatDidNotMove)
{
    const struct {
        const char *name;
        bool scrolled;
        QPointF move; // from the press, in eight steps, before the lift
        bool begins;
    } cases[] = {
        {"lift in place", false, {}, true},
        {"lift after a small wobble", false, {6, -3}, true},
        {"drag along the input", false, {40, 0}, false},
        {"lift in place inside a scroll view", true, {}, true},
        {"drag that scrolls the form", true, {0, -60}, false},
    };
    for (const auto &c : cases) {
        for (pf::View *input : c.scrolled ? scrolledInputs : inputs) {
            SCOPED_TRACE(std::string(c.name) + " on " + input->metaObject()->className());
            scrollView->setContentOffset(QPointF(0, 0));
            uitest::Finger finger(window);
            finger.down(centreInWindow(input));
            EXPECT_FALSE(isEditing(input)) << "the press alone begins nothing";
            if (!c.move.isNull())
                finger.dragBy(c.move, 8);
            EXPECT_FALSE(isEditing(input));
            finger.up();
            EXPECT_EQ(isEditing(input), c.begins);
            if (c.scrolled && !c.move.isNull())
                EXPECT_GT(scrollView->contentOffset().y(), 0) << "the drag scrolled the form";
            finishEditing();
        }
    }
}
