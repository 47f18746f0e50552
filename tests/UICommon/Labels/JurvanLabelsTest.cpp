#include "UICommon/FormsTestSupport.h"

#include "Platform/UI/Controls/Font.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Labels/JurvanTagLabel.h"
#include "UICommon/Labels/JurvanTaglineLabel.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

using JurvanLabelsTest = FormsTest;

} // namespace

TEST_F(JurvanLabelsTest, TagLabelIsAWhiteBoldBadge)
{
    JurvanTagLabel tag(QRectF(0, 0, 35, 15));
    tag.setText(QStringLiteral("Lv.3"));
    EXPECT_EQ(tag.backgroundColor(), QColor(242, 87, 45));
    EXPECT_EQ(tag.textColor(), QColor(Qt::white));
    EXPECT_EQ(tag.font(), pf::Font::boldSystem(12));
    EXPECT_EQ(tag.textAlignment(), pf::TextAlignment::Center);
    EXPECT_EQ(tag.cornerRadius(), 2.5);
    EXPECT_TRUE(tag.clipsToBounds());
    tag.setCornerRadius(4);
    EXPECT_EQ(tag.cornerRadius(), 4);
}

TEST_F(JurvanLabelsTest, TaglineLinesFollowTheCaption)
{
    JurvanTaglineLabel tagline(QRectF(0, 0, 320, 40));
    tagline.setText(QStringLiteral("商品详情"));
    tagline.layoutIfNeeded();
    const qreal text = std::ceil(float(QFontMetricsF(pf::Font::system(12)).horizontalAdvance(QStringLiteral("商品详情"))));
    const qreal line = (320 - text - 40) / 2;
    EXPECT_NEAR(tagline.separatorLeft()->frame().width(), line, 1);
    EXPECT_EQ(tagline.separatorLeft()->frame().topLeft(), QPointF(10, 19.75));
    EXPECT_NEAR(tagline.separatorRight()->frame().right(), 310, 0.001);
    EXPECT_EQ(tagline.separatorLeft()->backgroundColor(), formstest::skin("k1"));
    EXPECT_EQ(tagline.backgroundColor(), formstest::skin("l"));

    const qreal before = tagline.separatorLeft()->frame().width();
    tagline.setText(QStringLiteral("商品详情与评价"));
    tagline.layoutIfNeeded();
    EXPECT_LT(tagline.separatorLeft()->frame().width(), before);
}

TEST_F(JurvanLabelsTest, TaglineStaysCentredOnOneLineAndMeasuresTheScreen)
{
    JurvanTaglineLabel tagline(QRectF(0, 0, 200, 40));
    tagline.setTextAlignment(pf::TextAlignment::Left);
    tagline.setNumberOfLines(3);
    EXPECT_EQ(tagline.textAlignment(), pf::TextAlignment::Center);
    EXPECT_EQ(tagline.numberOfLines(), 1);
    EXPECT_EQ(tagline.sizeThatFits(QSizeF(200, 10)), QSizeF(320, 40));
    tagline.setTaglineBackgroundColor(Qt::blue);
    EXPECT_EQ(tagline.taglineBackgroundColor(), QColor(Qt::blue));
    EXPECT_EQ(tagline.separatorRight()->backgroundColor(), QColor(Qt::blue));

    // A caption wider than the room leaves lines of negative length; nothing breaks.
    tagline.setText(QStringLiteral("这是一段比标签还要宽很多很多很多的说明文字"));
    tagline.layoutIfNeeded();
    EXPECT_LT(tagline.separatorLeft()->frame().width(), 0);
}
