#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/View.h"
#include "UICommon/Sheets/SlideUpSheet.h"

#include "Platform/UI/UiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr qreal kSlideUpParentHeight = 480;
constexpr qreal kSlideUpSheetHeight = 200;
constexpr qreal kSlideUpShownCentre = kSlideUpParentHeight - kSlideUpSheetHeight / 2;
constexpr qreal kSlideUpHiddenCentre = kSlideUpParentHeight + kSlideUpSheetHeight / 2;

struct SlideUpMove {
    const char *name;
    std::function<void(SlideUpSheet &)> steps;
    qreal centre;
};

} // namespace

// Each row starts from a sheet below its parent's bottom edge; halfway moves stop a slide at
// 100 of its 300 ms before the next move takes over.
TEST(SlideUpSheetTest, EndsWhereTheLastMoveSends)
{
    const std::vector<SlideUpMove> moves = {
        {"show", [](SlideUpSheet &s) { s.show(); }, kSlideUpShownCentre},
        {"show then hide", [](SlideUpSheet &s) { s.show(); pf::AnimationDriver::advanceBy(400); s.hide(); }, kSlideUpHiddenCentre},
        {"hide while hidden", [](SlideUpSheet &s) { s.hide(); }, kSlideUpHiddenCentre},
        {"show twice", [](SlideUpSheet &s) { s.show(); s.show(); }, kSlideUpShownCentre},
        {"show halfway, hide", [](SlideUpSheet &s) { s.show(); pf::AnimationDriver::advanceBy(100); s.hide(); }, kSlideUpHiddenCentre},
        {"show, hide halfway, show", [](SlideUpSheet &s) {
             s.show(); pf::AnimationDriver::advanceBy(400); s.hide(); pf::AnimationDriver::advanceBy(100); s.show(); },
         kSlideUpShownCentre},
    };
    const uitest::ManualAnimationClock clock;
    for (const SlideUpMove &move : moves) {
        pf::View parent(QRectF(0, 0, 320, kSlideUpParentHeight));
        auto *view = new pf::View(QRectF(0, kSlideUpParentHeight, 320, kSlideUpSheetHeight), &parent);
        SlideUpSheet sheet(view);
        move.steps(sheet);
        pf::AnimationDriver::advanceBy(400);
        EXPECT_EQ(view->center().y(), move.centre) << move.name;
        EXPECT_EQ(sheet.isShown(), move.centre == kSlideUpShownCentre) << move.name;
    }
}

TEST(SlideUpSheetTest, AViewWithoutParentOrGoneIsNotShown)
{
    auto *view = new pf::View(QRectF(0, 0, 320, kSlideUpSheetHeight));
    SlideUpSheet sheet(view);
    EXPECT_FALSE(sheet.isShown());
    delete view;
    sheet.show();
    EXPECT_FALSE(sheet.isShown());
}
