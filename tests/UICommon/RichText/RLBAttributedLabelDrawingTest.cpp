#include "UICommon/RichText/RLBAttributedLabel.h"

#include "Platform/UI/UiTestSupport.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/ViewRenderer.h"

#include "RichTextTestSupport.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cmath>

namespace {

using namespace richtexttest;

qreal drawnFontSize(const RLBAttributedLabel &label)
{
    const auto frame = label.displayedFrame();
    return pf::Font::size(frame->layout()->text()->attributeAt(AttributedText::FontAttribute, 0).value<QFont>());
}

TEST(RLBAttributedLabelDrawingTest, ShrinkToFitScalesFontsOnlyForLimitedLabelsThatOverflow)
{
    struct Case
    {
        const char *name;
        int lines;
        qreal minimumScale;
        qreal width;
        qreal expectedSize;
    };
    const QString text = QStringLiteral("十个汉字的一行标题文字");
    const qreal full = std::ceil(QFontMetricsF(cjkFont(20)).horizontalAdvance(text));
    const Case cases[] = {
        {"one line, half the room", 1, 0, full / 2, 10},
        {"down to the minimum scale", 1, 0.8, full / 2, 16},
        {"fits: unchanged", 1, 0, full + 1, 20},
        {"any number of lines: never", 0, 0, full / 2, 20},
        {"two wrapped lines leave room at line ends", 2, 0, full / 2, std::floor(20 / 1.1557273497909217)},
    };
    for (const Case &c : cases) {
        RLBAttributedLabel label(QRectF(0, 0, c.width, 60));
        label.setFont(cjkFont(20));
        label.setNumberOfLines(c.lines);
        label.setLineBreakMode(pf::LineBreakMode::WordWrap);
        label.setAdjustsFontSizeToFitWidth(true);
        label.setMinimumScaleFactor(c.minimumScale);
        label.setText(text);
        EXPECT_EQ(drawnFontSize(label), c.expectedSize) << c.name;
        EXPECT_EQ(pf::Font::size(label.attributedText().attributeAt(AttributedText::FontAttribute, 0).value<QFont>()), 20)
            << c.name;
    }
}

TEST(RLBAttributedLabelDrawingTest, HighlightingDrawsTheHighlightedColourAndTheHighlightedShadow)
{
    RLBAttributedLabel label(QRectF(0, 0, 120, 40));
    label.setFont(cjkFont(20));
    label.setTextColor(Qt::black);
    label.setHighlightedTextColor(Qt::red);
    label.setShadowColor(Qt::blue);
    label.setShadowOffset(QSizeF(0, 2));
    label.setText(QStringLiteral("高亮"));
    auto countPixels = [&](auto test) {
        const QImage image = pf::ViewRenderer::render(&label, 1).convertToFormat(QImage::Format_ARGB32);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += test(QColor(image.pixel(x, y))) ? 1 : 0;
        return count;
    };
    auto reddish = [](const QColor &c) { return c.alpha() > 200 && c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    auto blueish = [](const QColor &c) { return c.alpha() > 200 && c.blue() > 200 && c.red() < 60 && c.green() < 60; };
    EXPECT_EQ(countPixels(reddish), 0);
    EXPECT_GT(countPixels(blueish), 10);
    label.setHighlighted(true);
    EXPECT_GT(countPixels(reddish), 10);
    EXPECT_EQ(countPixels(blueish), 0); // no highlighted shadow colour: no shadow
}

// Rendered into a picture of twice the window's ratio (through a scaling painter), the shadow is
// made at that scale: its glyph edges fall on single device pixels, not on two-by-two blocks of a
// shadow made at the window's ratio and enlarged on every frame.
TEST(RLBAttributedLabelDrawingTest, TheShadowIsMadeAtThePaintersScale)
{
    RLBAttributedLabel label(QRectF(0, 0, 200, 40));
    label.setFont(cjkFont(20));
    label.setTextColor(Qt::black);
    label.setShadowColor(Qt::blue);
    label.setShadowOffset(QSizeF(100, 0)); // beside the text, at x 100 and on
    label.setText(QStringLiteral("阴影"));
    const QImage image = pf::ViewRenderer::render(&label, 2).convertToFormat(QImage::Format_ARGB32);
    int shadowBlocks = 0, finerBlocks = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 200; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            shadowBlocks += qAlpha(corner) > 0;
            finerBlocks += image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner
                || image.pixel(x + 1, y + 1) != corner;
        }
    }
    ASSERT_GT(shadowBlocks, 20);
    EXPECT_GT(finerBlocks, 20);
}

TEST(RLBAttributedLabelDrawingTest, PaintingLaysNothingOutAgain)
{
    pf::Window window;
    auto *controller = new pf::ViewController;
    window.setRootViewController(controller);
    auto *label = new RLBAttributedLabel(controller->view());
    label->setFont(cjkFont());
    label->setNumberOfLines(0);
    label->setText(QStringLiteral("评论正文：今天去了新开的书店，环境很好，推荐 www.example.com"));
    label->addLinkToURL(QUrl("http://www.example.com"), {24, 15});
    label->setFrame(QRectF(QPointF(10, 80), label->sizeThatFits(QSizeF(300, 0))));
    uitest::show(window);
    window.repaint();
    const quint64 layouts = RichTextLayout::layoutCount();
    const quint64 passes = RLBAttributedLabel::layoutPassCount();
    for (int i = 0; i < 5; ++i) {
        label->repaint();
        pf::ViewRenderer::render(&window);
    }
    EXPECT_EQ(RichTextLayout::layoutCount(), layouts);
    EXPECT_EQ(RLBAttributedLabel::layoutPassCount(), passes);
}

TEST(RLBAttributedLabelDrawingTest, ALabelSizedToItsTextDrawsTheLinesItMeasured)
{
    RLBAttributedLabel label;
    label.setFont(cjkFont());
    label.setNumberOfLines(0);
    label.setText(QStringLiteral("测量过的文字直接画出来不再排一次版"));
    const quint64 before = RichTextLayout::layoutCount();
    label.setFrame(QRectF(QPointF(0, 0), label.sizeThatFits(QSizeF(8.5 * advance(), 0))));
    label.layoutIfNeeded();
    EXPECT_EQ(RichTextLayout::layoutCount(), before + 1);
    EXPECT_EQ(label.displayedFrame()->lines().size(), 3);
}

} // namespace
