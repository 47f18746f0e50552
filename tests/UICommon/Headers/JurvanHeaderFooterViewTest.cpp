#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Headers/JurvanHeaderFooterView.h"

#include "UICommon/UICommonTestSupport.h"

#include <cmath>

using HeaderFooterTest = ShippedResourcesTest;

TEST_F(HeaderFooterTest, MeasuresTheInsetsAroundOneLineOrNothing)
{
    JurvanHeaderFooterView header;
    EXPECT_EQ(header.backgroundColor(), skin("l"));
    EXPECT_EQ(header.textLabel()->textColor(), skin("b"));
    EXPECT_EQ(header.sizeThatFits(QSizeF(0, 0)), QSizeF(320, 21)) << "no text: the insets; width 0: the screen's";
    header.sizeToFit();
    header.layoutIfNeeded();
    EXPECT_EQ(header.textLabel()->frame(), QRectF());

    const qreal line = std::ceil(pf::Font::lineHeight(pf::Font::boldSystem(14)));
    header.textLabel()->setText(QStringLiteral("营业时间，一段很长很长很长很长很长很长很长很长很长很长的说明"));
    EXPECT_EQ(header.sizeThatFits(QSizeF(200, 0)), QSizeF(200, 21 + line)) << "one line whatever the length";
    header.sizeToFit();
    header.layoutIfNeeded();
    EXPECT_EQ(header.textLabel()->frame(), QRectF(15, 13, 290, line));
    EXPECT_EQ(JurvanHeaderFooterView::defaultSize(), QSizeF(320, 21 + line));

    header.setBackgroundColor(Qt::red);
    EXPECT_EQ(header.textLabel()->backgroundColor(), QColor(Qt::red));
}
