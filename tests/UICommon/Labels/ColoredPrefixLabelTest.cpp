#include "UICommon/FormsTestSupport.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/ViewRenderer.h"
#include "UICommon/Labels/ColoredPrefixLabel.h"

#include <QFontMetricsF>
#include <QImage>

namespace {

using ColoredPrefixLabelTest = FormsTest;

// The columns of the picture that hold ink of the colour (red or blue channel dominant).
QList<int> inkColumns(const QImage &image, bool red)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            const int ink = red ? pixel.red() - pixel.blue() : pixel.blue() - pixel.red();
            if (ink > 80) {
                columns.append(x);
                break;
            }
        }
    }
    return columns;
}

} // namespace

// The prefix draws in its colour and the rest in the text colour, never one over the other; a
// plain text set afterwards is one colour again.
TEST_F(ColoredPrefixLabelTest, ThePrefixHasItsOwnColourUntilAPlainTextReplacesIt)
{
    ColoredPrefixLabel label;
    label.setFrame(QRectF(0, 0, 200, 20));
    label.setFont(pf::Font::system(15));
    label.setBackgroundColor(Qt::white);
    label.setTextColor(Qt::blue);
    label.setPrefixedText(QStringLiteral("电话: "), Qt::red, QStringLiteral("13900000108"));
    EXPECT_EQ(label.text(), QStringLiteral("电话: 13900000108"));
    EXPECT_EQ(label.shownPrefixColor(), QColor(Qt::red));

    const qreal prefixWidth = QFontMetricsF(label.font()).horizontalAdvance(QStringLiteral("电话: "));
    const QImage drawn = pf::ViewRenderer::render(&label, 1);
    const QList<int> red = inkColumns(drawn, true);
    const QList<int> blue = inkColumns(drawn, false);
    ASSERT_FALSE(red.isEmpty());
    ASSERT_FALSE(blue.isEmpty());
    EXPECT_LE(red.last(), std::ceil(prefixWidth));
    EXPECT_GE(blue.first(), std::floor(prefixWidth));

    label.setText(QStringLiteral("电话: 无"));
    EXPECT_FALSE(label.shownPrefixColor().isValid());
    EXPECT_TRUE(inkColumns(pf::ViewRenderer::render(&label, 1), true).isEmpty());
}
