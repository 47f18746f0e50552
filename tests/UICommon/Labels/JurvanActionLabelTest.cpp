#include "UICommon/Labels/JurvanActionLabel.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/UiTestSupport.h"
#include "Platform/UI/ViewController.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

namespace {

TEST(JurvanActionLabelTest, TheActionAreaIsTheFirstOccurrenceCutAtTheRightEdge)
{
    const QFont font = pf::Font::system(14);
    const QFontMetricsF metrics(font);
    const QString prompt = QStringLiteral("暂无留言，");
    const QString action = QStringLiteral("去写留言");
    struct Case
    {
        const char *name;
        pf::TextAlignment alignment;
        qreal width;
        QString text;
    };
    const Case cases[] = {
        {"left", pf::TextAlignment::Left, 300, prompt + action},
        {"centred", pf::TextAlignment::Center, 300, prompt + action},
        {"cut at the edge", pf::TextAlignment::Left, 100, prompt + action},
        {"first occurrence", pf::TextAlignment::Left, 300, prompt + action + action},
    };
    for (const Case &c : cases) {
        JurvanActionLabel label(QRectF(0, 0, c.width, 20));
        label.setFont(font);
        label.setTextAlignment(c.alignment);
        label.setText(c.text);
        label.setActionIdentifier(action);
        label.layoutIfNeeded();
        const qreal textWidth = metrics.horizontalAdvance(c.text);
        const qreal x0 = c.alignment == pf::TextAlignment::Center ? (c.width - textWidth) / 2 : 0;
        const qreal x = x0 + metrics.horizontalAdvance(prompt);
        ASSERT_TRUE(label.actionFrame()) << c.name;
        EXPECT_NEAR(label.actionFrame()->x(), x, 0.01) << c.name;
        EXPECT_NEAR(label.actionFrame()->width(), qMin(metrics.horizontalAdvance(action), c.width - x), 0.5) << c.name;
        EXPECT_EQ(label.actionFrame()->height(), 20) << c.name;
    }
}

TEST(JurvanActionLabelTest, OneLineAlwaysAndNoAreaWithoutTheActionText)
{
    JurvanActionLabel label(QRectF(0, 0, 300, 20));
    label.setNumberOfLines(0);
    EXPECT_EQ(label.numberOfLines(), 1);
    label.setText(QStringLiteral("您的网络不畅，"));
    label.setActionIdentifier(QStringLiteral("重新加载"));
    label.layoutIfNeeded();
    EXPECT_FALSE(label.actionFrame());
    label.setActionIdentifier(QString());
    label.layoutIfNeeded();
    EXPECT_FALSE(label.actionFrame());

    int taps = 0;
    label.setActionBlock([&](JurvanActionLabel *) { ++taps; });
    label.handleTap();
    EXPECT_EQ(taps, 1);
    label.setActionIdentifier(QStringLiteral("重新加载"));
}

} // namespace

namespace {

TEST(JurvanActionLabelTest, OnlyAFingerOnTheActionTextRunsTheCallback)
{
    pf::Window window;
    auto *controller = new pf::ViewController;
    window.setRootViewController(controller);
    auto *label = new JurvanActionLabel(QRectF(0, 100, 300, 30), controller->view());
    label->setFont(pf::Font::system(14));
    label->setText(QStringLiteral("收不到验证码怎么办？试试这里"));
    label->setActionIdentifier(QStringLiteral("试试这里"));
    int taps = 0;
    label->setActionBlock([&](JurvanActionLabel *) { ++taps; });
    uitest::show(window);
    ASSERT_TRUE(label->actionFrame());
    uitest::Finger finger(window);
    finger.tap(QPointF(10, 115)); // on the prompt
    uitest::settle();
    EXPECT_EQ(taps, 0);
    finger.tap(QPointF(label->actionFrame()->center().x(), 115));
    uitest::settle();
    EXPECT_EQ(taps, 1);
}

} // namespace
