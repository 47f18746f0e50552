#include "Platform/UI/Screen.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "UiTestSupport.h"

#include <QPointer>
#include <gtest/gtest.h>

using namespace pf;

TEST(WindowTest, TheWindowIsTheSelectedScreen)
{
    struct Case {
        Screen::Model model;
        QSize points;
        QSize pixels;
    };
    const Case cases[] = {{Screen::Model::FourInch, {320, 568}, {640, 1136}},
                          {Screen::Model::FourPointSevenInch, {375, 667}, {750, 1334}}};
    for (const Case &c : cases) {
        Screen::main().setModel(c.model);
        Window window;
        auto *root = new ViewController;
        window.setRootViewController(root);
        EXPECT_EQ(window.size(), c.points);
        EXPECT_EQ(Screen::main().pixelSize(), c.pixels);
        EXPECT_EQ(Screen::main().applicationFrame(), QRectF(0, 20, c.points.width(), c.points.height() - 20));
        EXPECT_EQ(root->view()->frame(), QRectF(QPointF(), QSizeF(c.points)));
    }
    Screen::main().setModel(Screen::Model::FourInch);
}

TEST(WindowTest, ReplacingTheRootTellsBothAndReleasesTheOld)
{
    Window window;
    QPointer<ViewController> first = new ViewController;
    window.setRootViewController(first);
    uitest::show(window);
    EXPECT_EQ(Window::keyWindow(), &window);
    EXPECT_TRUE(first->isVisible());
    auto *second = new ViewController;
    window.setRootViewController(second);
    EXPECT_TRUE(second->isVisible());
    uitest::settle();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(window.subviews().first(), second->view()); // under the status bar
    window.setStatusBarHidden(true);
    EXPECT_TRUE(window.isStatusBarHidden());
}
