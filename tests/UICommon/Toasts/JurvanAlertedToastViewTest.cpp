#include "UICommon/FormsTestSupport.h"

#include "Platform/UI/Controls/Font.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Toasts/JurvanAlertedToastView.h"
#include "UICommon/Toasts/JurvanToast.h"
#include "UICommon/Toasts/JurvanToastViewWrapperView.h"
#include "UIUtils/Text/ParagraphStyle.h"

#include <cmath>
#include <limits>

namespace {

// What a line measures, as the card's labels measure it: in the card's text looks.
QSizeF lineSize(const QString &text, const QVariantMap &looks, qreal width)
{
    const QSizeF size = RLBAttributedLabel::sizeThatFitsAttributedString(
        AttributedText(text, looks), QSizeF(width, std::numeric_limits<double>::max()), 0);
    return QSizeF(std::ceil(float(size.width())), std::ceil(float(size.height())));
}

qreal naturalWidth(const QString &text, const QVariantMap &looks)
{
    return text.isEmpty() ? 0 : lineSize(text, looks, 0).width();
}

QColor colorOfFirstCharacter(const RLBAttributedLabel *label)
{
    return label->attributedText().attributeAt(AttributedText::ForegroundColorAttribute, 0).value<QColor>();
}

struct CardCase
{
    const char *name;
    QString title;
    QString text;
    QString detail;
};

void PrintTo(const CardCase &testCase, std::ostream *os)
{
    *os << testCase.name;
}

class AlertedCardSizeTest : public FormsTest, public ::testing::WithParamInterface<CardCase>
{
};

using JurvanAlertedToastViewTest = FormsTest;

} // namespace

// Width: the widest line, between 170.5 and 210; height: 44 plus the block (at least 69), the
// block being the lines at the width less 20 with 10 before a middle or detail line.
TEST_P(AlertedCardSizeTest, CardIsSizedByItsLines)
{
    const CardCase &c = GetParam();
    const QVariantMap common = JurvanToast::commonAttributesWithColor();
    const QVariantMap marked = JurvanToast::markedAttributesWithColor();
    JurvanAlertedToastView card;
    card.setAttributedOrTitle(c.title, c.text, c.detail);

    const qreal natural = std::max({naturalWidth(c.title, common), naturalWidth(c.text, marked),
                                    naturalWidth(c.detail, common)});
    const qreal width = std::clamp<qreal>(natural, 170.5, 210);
    qreal block = 0;
    if (!c.title.isEmpty())
        block += lineSize(c.title, common, width - 20).height();
    if (!c.text.isEmpty())
        block += 10 + lineSize(c.text, marked, width - 20).height();
    if (!c.detail.isEmpty())
        block += 10 + lineSize(c.detail, common, width - 20).height();
    EXPECT_EQ(card.textsHeightWithConstrainedWidth(width - 20), block);
    EXPECT_EQ(card.sizeThatFits(QSizeF(0, 0)), QSizeF(width, 44 + std::max<qreal>(block, 69)));
}

INSTANTIATE_TEST_SUITE_P(
    Cards, AlertedCardSizeTest,
    ::testing::Values(CardCase{"ShortTitle", QStringLiteral("签到成功"), {}, {}},
                      CardCase{"Score", QStringLiteral("分享文章"), QStringLiteral("+5"), {}},
                      CardCase{"MiddleOnly", {}, QStringLiteral("+10"), {}},
                      CardCase{"WideTitleWraps",
                               QStringLiteral("恭喜您完成了今天的全部任务，获得额外的积分奖励，继续加油吧"), {}, {}},
                      CardCase{"TallBlock", QStringLiteral("恭喜您已升级到"), QStringLiteral("5级"),
                               QStringLiteral("距离下一等级还差120点经验值\n再接再厉")}),
    [](const ::testing::TestParamInfo<CardCase> &testCase) { return std::string(testCase.param.name); });

TEST_F(JurvanAlertedToastViewTest, LinesAreCentredAndEmptyLinesTakeNoRoom)
{
    JurvanAlertedToastView card;
    card.setAttributedOrTitle(QVariant(), QStringLiteral("+10"), 42);
    card.sizeToFit();
    card.layoutIfNeeded();
    EXPECT_EQ(card.titleLabel()->frame(), QRectF());
    EXPECT_EQ(card.detailTextLabel()->frame(), QRectF());
    const QRectF middle = card.textLabel()->frame();
    EXPECT_EQ(middle.y(), 10);
    EXPECT_NEAR(middle.center().x(), card.contentView()->bounds().center().x(), 0.5);
    EXPECT_EQ(card.contentView()->frame().height(), 10 + middle.height());
    EXPECT_NEAR(card.contentView()->frame().center().y(), card.bounds().center().y(), 0.001);
    EXPECT_EQ(card.textLabel()->font(), pf::Font::boldSystem(18));
    EXPECT_EQ(colorOfFirstCharacter(card.textLabel()), formstest::skin("d"));
}

TEST_F(JurvanAlertedToastViewTest, AttributedLinesKeepTheirLooks)
{
    AttributedText title;
    title.append(QStringLiteral("恭喜您已升级到"), JurvanToast::commonAttributesWithColor(Qt::darkGreen));
    JurvanAlertedToastView card;
    card.setAttributedOrTitle(QVariant::fromValue(title), QVariant::fromValue(AttributedText()), QVariant());
    EXPECT_EQ(card.titleLabel()->text(), QStringLiteral("恭喜您已升级到"));
    EXPECT_EQ(colorOfFirstCharacter(card.titleLabel()), QColor(Qt::darkGreen));
    EXPECT_TRUE(card.textLabel()->text().isEmpty());
    EXPECT_EQ(card.backgroundColor(), JurvanAlertedToastView::CardColor);
    EXPECT_EQ(card.cornerRadius(), 5);
}

TEST_F(JurvanAlertedToastViewTest, StringLinesAreCentredParagraphsSixPointsApart)
{
    JurvanAlertedToastView card;
    card.setAttributedOrTitle(QStringLiteral("第一行\n第二行"), QStringLiteral("+5"), QVariant());
    const qreal oneLine = lineSize(QStringLiteral("第一行"), JurvanToast::commonAttributesWithColor(), 190).height();
    EXPECT_NEAR(card.titleLabel()->sizeThatFits(QSizeF(190, 0)).height(), 2 * oneLine + 6, 1); // lines rounded once
    const auto style = card.textLabel()->attributedText().attributeAt(AttributedText::ParagraphStyleAttribute, 0);
    EXPECT_EQ(style.value<ParagraphStyle>().alignment, pf::TextAlignment::Center);
    EXPECT_EQ(style.value<ParagraphStyle>().lineSpacing, 6);
}
