#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Headers/JurvanActionHeaderFooterView.h"
#include "UICommon/Labels/JurvanActionLabel.h"

#include "UICommon/UICommonTestSupport.h"

#include <cmath>

using ActionHeaderFooterTest = ShippedResourcesTest;

TEST_F(ActionHeaderFooterTest, MeasuresAndPlacesTheActionLabel)
{
    JurvanActionHeaderFooterView header;
    JurvanActionLabel *label = header.actionTextLabel();
    EXPECT_TRUE(header.textLabel()->isHidden());
    EXPECT_EQ(label->font(), header.textLabel()->font());
    EXPECT_EQ(label->textColor(), skin("b"));
    EXPECT_EQ(header.sizeThatFits(QSizeF(320, 0)).height(), 21);

    const qreal line = std::ceil(pf::Font::lineHeight(pf::Font::boldSystem(14)));
    AttributedText text(QStringLiteral("绑定即同意《服务协议》"), {{AttributedText::FontAttribute, pf::Font::boldSystem(14)}});
    label->setText(text);
    label->setActionIdentifier(QStringLiteral("《服务协议》"));
    EXPECT_EQ(header.sizeThatFits(QSizeF(320, 0)).height(), 21 + line);
    header.setFrame(QRectF(0, 0, 320, 21 + line));
    header.layoutIfNeeded();
    EXPECT_EQ(label->frame(), QRectF(15, 13, 290, line));

    label->setText(QString());
    header.setNeedsLayout();
    header.layoutIfNeeded();
    EXPECT_EQ(header.sizeThatFits(QSizeF(320, 0)).height(), 21) << "cleared text measures the insets again";
    EXPECT_EQ(label->frame(), QRectF());

    header.setBackgroundColor(Qt::red);
    EXPECT_EQ(label->backgroundColor(), QColor(Qt::red));
    EXPECT_EQ(header.textLabel()->backgroundColor(), QColor(Qt::red));
}
