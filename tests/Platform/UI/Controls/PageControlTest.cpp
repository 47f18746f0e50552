#include "Platform/UI/Controls/PageControl.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(PageControl, TapsStepOnePageTowardsTheTappedSide)
{
    pf::View root(QRectF(0, 0, 320, 100));
    root.show();
    auto *dots = new pf::PageControl(QRectF(0, 0, 320, 37), &root);
    dots->setNumberOfPages(3);
    EXPECT_EQ(pf::PageControl::sizeForNumberOfPages(3), QSizeF(39, 37));
    int changes = 0;
    dots->addTarget(nullptr, pf::Control::ValueChanged, [&](pf::Control *) { ++changes; });
    const auto tap = [&](qreal x) { QTest::mouseClick(dots, Qt::LeftButton, {}, dots->pointToWidget({x, 18}).toPoint()); };
    tap(300);
    tap(300);
    EXPECT_EQ(dots->currentPage(), 2);
    tap(300);
    EXPECT_EQ(dots->currentPage(), 2) << "already on the last page";
    tap(10);
    EXPECT_EQ(dots->currentPage(), 1);
    EXPECT_EQ(changes, 3);
    dots->setNumberOfPages(1);
    EXPECT_EQ(dots->currentPage(), 0);
}
