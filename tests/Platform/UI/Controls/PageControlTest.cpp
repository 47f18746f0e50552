#include "Platform/UI/Controls/PageControl.h"

#include <QImage>
#include <QPainter>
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

// Drawn through a painter that scales by 2, as a frame renders a window of ratio 1: each dot is
// smooth at the device's pixels, and the current page's dot has its own colour.
TEST(PageControl, DotsAreSmoothAtThePaintersScaleAndMarkTheCurrentPage)
{
    pf::View root(QRectF(0, 0, 60, 37));
    root.setBackgroundColor(Qt::black);
    auto *dots = new pf::PageControl(QRectF(0, 0, 60, 37), &root);
    dots->setNumberOfPages(2);
    dots->setCurrentPage(1);
    dots->setPageIndicatorTintColor(Qt::red);
    dots->setCurrentPageIndicatorTintColor(Qt::green);
    QImage frame(120, 74, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&frame);
    painter.scale(2, 2);
    root.render(&painter);
    painter.end();

    const QPointF centres[] = {dots->dotRect(0).center() * 2, dots->dotRect(1).center() * 2};
    EXPECT_EQ(frame.pixelColor(centres[0].toPoint()), QColor(Qt::red));
    EXPECT_EQ(frame.pixelColor(centres[1].toPoint()), QColor(Qt::green));
    int partlyCovered = 0;
    int redPixels = 0;
    const int row = centres[0].toPoint().y();
    for (int x = 0; x < frame.width(); ++x) {
        const QColor pixel = frame.pixelColor(x, row);
        partlyCovered += (pixel.red() > 0 && pixel.red() < 255) || (pixel.green() > 0 && pixel.green() < 255);
        redPixels += pixel.red() >= 128;
    }
    EXPECT_GT(partlyCovered, 0) << "the edges are antialiased";
    EXPECT_NEAR(redPixels, pf::PageControl::kDotDiameter * 2, 1) << "a dot of 7 points is 14 device pixels across";
}
