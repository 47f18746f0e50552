/*
 * Exercises three helpers that add behaviour to a plain pf::Button from outside: separate colours
 * for enabled and disabled, a working state with a spinner, and a button that looks like a table
 * row. They build on each other, as a working button is also a disabled one and takes the disabled
 * colour. SkinColours fixes the palette for the comparisons.
 */
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "SkinColours.h"
#include "UICategories/UIButtonActivityIndicator.h"
#include "UICategories/UIButtonCellLikeButton.h"
#include "UICategories/UIButtonDisenabledColor.h"

#include <gtest/gtest.h>

namespace {

using Colours = UIButtonDisenabledColor;

class ButtonCategoriesTest : public ::testing::Test
{
protected:
    // Declared before the button, so the known colours are in place before it is built and until
    // it is gone.
    SkinColours skin;
    pf::Button button{QRectF(0, 0, 120, 44)};
};

TEST_F(ButtonCategoriesTest, DisabledButtonShowsTheSkinsDisabledColourAndEnablingBringsBackItsOwn)
{
    // An invalid colour stands for a background that was never set, and enabling must bring back
    // that state, not some default colour.
    EXPECT_FALSE(Colours::enabledBackgroundColor(&button).isValid());
    Colours::setEnabled(&button, false);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.backgroundColor(), SkinColours::Disabled);
    Colours::setEnabled(&button, true);
    EXPECT_FALSE(button.backgroundColor().isValid()) << "no background was ever set";

    Colours::setBackgroundColor(&button, Qt::red);
    Colours::setEnabled(&button, false);
    Colours::setEnabled(&button, true);
    EXPECT_EQ(button.backgroundColor(), QColor(Qt::red));
}

// A background equal to the disabled colour is shown but not remembered as the enabled one. Blue
// and then gray leaves gray on the button with blue kept, so enabling it again shows blue.
TEST_F(ButtonCategoriesTest, SettingTheDisabledColourAsBackgroundDoesNotMakeItTheEnabledOne)
{
    Colours::setDisenabledBackgroundColor(&button, Qt::gray);
    Colours::setBackgroundColor(&button, Qt::blue);
    Colours::setBackgroundColor(&button, Qt::gray);
    EXPECT_EQ(button.backgroundColor(), QColor(Qt::gray));
    EXPECT_EQ(Colours::enabledBackgroundColor(&button), QColor(Qt::blue));
    Colours::setEnabled(&button, false);
    EXPECT_EQ(button.backgroundColor(), QColor(Qt::gray));
    Colours::setEnabled(&button, true);
    EXPECT_EQ(button.backgroundColor(), QColor(Qt::blue));
}

TEST_F(ButtonCategoriesTest, WorkingButtonIsDisabledWithOneCentredSpinner)
{
    EXPECT_FALSE(UIButtonActivityIndicator::isWorking(&button));
    UIButtonActivityIndicator::setWorking(&button, true);
    // The repeated call must find the first spinner instead of adding a second one.
    UIButtonActivityIndicator::setWorking(&button, true);
    EXPECT_TRUE(UIButtonActivityIndicator::isWorking(&button));
    EXPECT_EQ(button.findChildren<pf::ActivityIndicator *>().size(), 1);
    pf::ActivityIndicator *spinner = UIButtonActivityIndicator::activityIndicator(&button);
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->style(), pf::ActivityIndicator::Style::Gray);
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_EQ(spinner->frame().center(), button.bounds().center());
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.backgroundColor(), SkinColours::Disabled);

    button.setFrame(QRectF(0, 0, 200, 60));
    // The centre moves from (60, 22) to (100, 30) with the new frame, without another call to
    // setWorking.
    EXPECT_EQ(spinner->frame().center(), button.bounds().center()) << "stays centred";

    UIButtonActivityIndicator::setWorking(&button, false);
    EXPECT_FALSE(UIButtonActivityIndicator::isWorking(&button));
    EXPECT_TRUE(button.isEnabled());
    // The spinner is stopped and hidden but not deleted, so the pointer taken earlier can still be
    // read.
    EXPECT_FALSE(spinner->isAnimating());
    EXPECT_TRUE(spinner->isHidden());
}

TEST_F(ButtonCategoriesTest, CellLikeButtonHasHairlinesAndACentredLabel)
{
    std::unique_ptr<UIButtonCellLikeButton> row(UIButtonCellLikeButton::cellLikeButtonWithTitle(
        QStringLiteral("退出登录"), pf::Font::system(16), Qt::red));
    row->setFrame(QRectF(0, 0, 320, 44));
    // Forces the layout now, so the frames read below belong to the 320 by 44 row.
    row->layoutIfNeeded();
    EXPECT_EQ(row->backgroundColor(), QColor(Qt::white));
    pf::Label *label = UIButtonCellLikeButton::cellLikeLabel(row.get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("退出登录"));
    EXPECT_EQ(label->textColor(), QColor(Qt::red));
    EXPECT_EQ(pf::Font::size(label->font()), 16);
    EXPECT_EQ(label->textAlignment(), pf::TextAlignment::Center);
    EXPECT_EQ(label->frame().center(), QRectF(0, 0, 320, 44).center());

    QList<QRectF> hairlines;
    // Hairlines are recognised by their colour alone, which works because the fixture's skin gives
    // it a value of its own.
    for (pf::View *subview : row->subviews()) {
        if (subview->backgroundColor() == SkinColours::Hairline)
            hairlines << subview->frame();
    }
    // Half a point thick at both edges: the lower one starts at 44 - 0.5 = 43.5. The list also
    // fixes the order, with the upper line first.
    EXPECT_EQ(hairlines, QList<QRectF>({QRectF(0, 0, 320, 0.5), QRectF(0, 43.5, 320, 0.5)}));

    EXPECT_EQ(UIButtonCellLikeButton::cellLikeLabel(&button), nullptr);
    // The lookup goes by the tag, so a label put on an ordinary button by hand is found as well.
    auto *tagged = new pf::Label(&button);
    tagged->setTag(UIButtonCellLikeButton::kCellLikeLabelTag);
    EXPECT_EQ(UIButtonCellLikeButton::cellLikeLabel(&button), tagged);
}

} // namespace
