#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"

#include "Platform/UI/TapGestureRecognizer.h"

#include <QTest>
#include <gtest/gtest.h>

using pf::Button;
using pf::Control;

namespace {

pf::Image solid(const QSize &size, const QColor &color)
{
    QImage bitmap(size, QImage::Format_ARGB32);
    bitmap.fill(color);
    return pf::Image(bitmap);
}

class ButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root.show();
        button = new Button(QRectF(100, 100, 80, 40), &root);
        button->addTarget(nullptr, Control::TouchUpInside, [this](Control *) { ++upInside; });
        button->addTarget(nullptr, Control::TouchUpOutside, [this](Control *) { ++upOutside; });
    }

    QPoint widgetPoint(const QPointF &boundsPoint) const { return button->pointToWidget(boundsPoint).toPoint(); }

    pf::View root{QRectF(0, 0, 320, 568)};
    Button *button = nullptr;
    int upInside = 0;
    int upOutside = 0;
};

} // namespace

TEST_F(ButtonTest, EachStateShowsItsOwnLookOrTheNormalOne)
{
    const pf::Image normalImage = solid({10, 10}, Qt::red);
    const pf::Image selectedImage = solid({12, 12}, Qt::blue);
    button->setTitle("关注");
    button->setTitle("已关注", Control::Selected);
    button->setTitleColor(Qt::black);
    button->setTitleColor(Qt::gray, Control::Highlighted);
    button->setImage(normalImage);
    button->setImage(selectedImage, Control::Selected);

    EXPECT_EQ(button->currentTitle(), "关注");
    EXPECT_EQ(button->currentTitleColor(), QColor(Qt::black));
    button->setHighlighted(true);
    EXPECT_EQ(button->currentTitle(), "关注");
    EXPECT_EQ(button->currentTitleColor(), QColor(Qt::gray));
    EXPECT_EQ(button->titleLabel()->textColor(), QColor(Qt::gray));
    button->setHighlighted(false);
    button->setSelected(true);
    EXPECT_EQ(button->currentTitle(), "已关注");
    EXPECT_EQ(button->titleLabel()->text(), "已关注");
    EXPECT_EQ(button->currentImage().size(), QSizeF(12, 12));
    EXPECT_EQ(button->currentTitleColor(), QColor(Qt::black));
    button->setSelected(false);
    button->setEnabled(false);
    EXPECT_EQ(button->state(), Control::State(Control::Disabled));
    EXPECT_EQ(button->currentTitle(), "关注");
}

TEST_F(ButtonTest, BorrowedImageIsDarkenedWhileHighlighted)
{
    button->setImage(solid({10, 10}, QColor(200, 200, 200)));
    const QRgb normal = button->imageView()->image().bitmap().pixel(5, 5);
    button->setHighlighted(true);
    const QRgb pressed = button->imageView()->image().bitmap().pixel(5, 5);
    EXPECT_LT(qRed(pressed), qRed(normal));
    button->setImage(solid({10, 10}, Qt::white), Control::Highlighted);
    EXPECT_EQ(button->imageView()->image().bitmap().pixel(5, 5), QColor(Qt::white).rgb());
}

TEST_F(ButtonTest, TouchUpInsideOnlyWhenReleasedInside)
{
    QTest::mousePress(button, Qt::LeftButton, {}, widgetPoint({40, 20}));
    EXPECT_TRUE(button->isHighlighted());
    QTest::mouseRelease(button, Qt::LeftButton, {}, widgetPoint({40, 20}));
    EXPECT_EQ(upInside, 1);
    EXPECT_FALSE(button->isHighlighted());

    QTest::mousePress(button, Qt::LeftButton, {}, widgetPoint({40, 20}));
    QTest::mouseMove(button, widgetPoint({40, 90}));
    EXPECT_FALSE(button->isHighlighted()) << "dragged out";
    QTest::mouseRelease(button, Qt::LeftButton, {}, widgetPoint({40, 90}));
    EXPECT_EQ(upInside, 1);
    EXPECT_EQ(upOutside, 1);

    QTest::mousePress(button, Qt::LeftButton, {}, widgetPoint({40, 20}));
    QTest::mouseMove(button, widgetPoint({200, 20}));
    QTest::mouseMove(button, widgetPoint({79, 39}));
    EXPECT_TRUE(button->isHighlighted()) << "dragged back in";
    QTest::mouseRelease(button, Qt::LeftButton, {}, widgetPoint({79, 39}));
    EXPECT_EQ(upInside, 2);
}

TEST_F(ButtonTest, DisabledOrCancelledTouchSendsNothing)
{
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton, {}, widgetPoint({40, 20}));
    EXPECT_EQ(upInside, 0);
    button->setEnabled(true);
    QTest::mousePress(button, Qt::LeftButton, {}, widgetPoint({40, 20}));
    button->touchesCancelled();
    QTest::mouseRelease(button, Qt::LeftButton, {}, widgetPoint({40, 20}));
    EXPECT_EQ(upInside, 0);
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ButtonTest, ActionsRunInOrderWhileTheirReceiverLives)
{
    QStringList order;
    auto *receiver = new QObject;
    button->addTarget(receiver, Control::TouchUpInside, [&](Control *sender) {
        EXPECT_EQ(sender, button);
        order << "receiver";
    });
    button->addTarget(nullptr, Control::TouchUpInside, [&](Control *) { order << "last"; });
    button->sendActionsForControlEvents(Control::TouchUpInside);
    EXPECT_EQ(order, QStringList({"receiver", "last"}));
    delete receiver;
    order.clear();
    button->sendActionsForControlEvents(Control::TouchUpInside);
    EXPECT_EQ(order, QStringList({"last"}));
    button->removeTarget(nullptr, Control::TouchUpInside);
    EXPECT_FALSE(button->hasActionsForControlEvents(Control::TouchUpInside));
}

TEST_F(ButtonTest, ImageAndTitleArePlacedByAlignmentAndInsets)
{
    // A back button: image moved left out of the content, the title 6 points after the image.
    button->setFrame(QRectF(0, 7, 49, 30));
    button->setImage(solid({12, 20}, Qt::black));
    button->setTitle("返回");
    button->setContentHorizontalAlignment(Control::HorizontalAlignment::Left);
    button->setImageEdgeInsets(QMarginsF(-3.5, 0, 0, 0));
    button->setTitleEdgeInsets(QMarginsF(6, 0, 0, 0));
    button->layoutIfNeeded();
    EXPECT_EQ(button->imageView()->frame(), QRectF(-3.5, 5, 12, 20));
    EXPECT_EQ(button->titleLabel()->frame().x(), 18);

    button->setContentHorizontalAlignment(Control::HorizontalAlignment::Center);
    button->setImageEdgeInsets({});
    button->setTitleEdgeInsets({});
    button->setTitle(QString());
    button->layoutIfNeeded();
    EXPECT_EQ(button->imageView()->frame(), QRectF(18.5, 5, 12, 20));
}

TEST_F(ButtonTest, SizeThatFitsWrapsImageTitleAndContentInsets)
{
    button->setImage(solid({20, 20}, Qt::black));
    button->setContentEdgeInsets(QMarginsF(5, 4, 5, 4));
    EXPECT_EQ(button->sizeThatFits({}), QSizeF(30, 28));
    button->setTitle("分享");
    const QSizeF title = button->titleLabel()->sizeThatFits({});
    EXPECT_EQ(button->sizeThatFits({}), QSizeF(30 + title.width(), 8 + std::max<qreal>(20, title.height())));
}

TEST_F(ButtonTest, EnclosingSingleTapLeavesTheButtonItsTap)
{
    int rootTaps = 0;
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([&](pf::GestureRecognizer *) { ++rootTaps; });
    root.addGestureRecognizer(tap);
    QTest::mouseClick(button, Qt::LeftButton, {}, widgetPoint({40, 20}));
    EXPECT_EQ(upInside, 1);
    EXPECT_EQ(rootTaps, 0);
    QTest::mouseClick(&root, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(rootTaps, 1);
}
