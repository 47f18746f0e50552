#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/AnimationDriver.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(Switch, TapFlipsAndReportsWhileCodeChangesSilently)
{
    pf::AnimationDriver::setCompletesImmediately(true);
    pf::View root(QRectF(0, 0, 320, 100));
    root.show();
    auto *toggle = new pf::Switch(QRectF(10, 10, 100, 100), &root);
    EXPECT_EQ(toggle->frame().size(), pf::Switch::kSize);
    int changes = 0;
    toggle->addTarget(nullptr, pf::Control::ValueChanged, [&](pf::Control *) { ++changes; });
    toggle->setOn(true);
    EXPECT_EQ(changes, 0);
    QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->pointToWidget({25, 15}).toPoint());
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(changes, 1);
    QTest::mousePress(toggle, Qt::LeftButton, {}, toggle->pointToWidget({25, 15}).toPoint());
    QTest::mouseRelease(toggle, Qt::LeftButton, {}, toggle->pointToWidget({25, 80}).toPoint());
    EXPECT_FALSE(toggle->isOn()) << "released outside";
    EXPECT_EQ(changes, 1);
    pf::AnimationDriver::setCompletesImmediately(false);
}
