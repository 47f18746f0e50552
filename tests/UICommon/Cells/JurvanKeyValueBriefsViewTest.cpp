#include "Core/Model/JurvanUserContact.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Cells/JurvanKeyValueBriefsView.h"
#include "UICommon/Cells/JurvanKeyValueCell.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

#include "UICommon/UICommonTestSupport.h"

#include <cmath>

namespace {

class KeyValueBriefsViewTest : public ShippedResourcesTest
{
protected:
    static std::shared_ptr<JurvanUserContact> contact(const QString &name, const QString &address, const QString &phone)
    {
        auto made = std::make_shared<JurvanUserContact>();
        made->name = name;
        made->address = address;
        made->phone = phone;
        return made;
    }
    static QStringList lines(const JurvanKeyValueBriefsView &card)
    {
        QStringList texts;
        for (JurvanKeyValueCell *cell : card.cells())
            texts << cell->key() + cell->value();
        return texts;
    }
};

TEST_F(KeyValueBriefsViewTest, ContactCardsShowTheLinesTheyHave)
{
    const struct {
        std::shared_ptr<JurvanUserContact> contact;
        QStringList lines;
    } cases[] = {
        {contact("王大姐", "溪口镇老街 18 号", "13800138000"),
         {"名称: 王大姐", "地址: 溪口镇老街 18 号", "电话: 13800138000"}},
        {contact("", "", ""), {"地址: 无"}},
        {contact("", "城关镇", "0599-1234567"), {"地址: 城关镇", "电话: 0599-1234567"}},
        {nullptr, {"地址: 无"}},
    };
    for (const auto &c : cases) {
        auto card = JurvanKeyValueBriefsView::withUserContact(c.contact);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->titleLabel()->text(), "添加联系电话");
        EXPECT_EQ(lines(*card), c.lines);
    }

    // An empty card given the same empty contact shows all three lines.
    JurvanKeyValueBriefsView empty;
    const auto nobody = contact("", "", "");
    empty.setUserContact(nobody);
    EXPECT_EQ(lines(empty), QStringList({"名称: ", "地址: 无", "电话: "}));
    empty.setUserContact(contact("李师傅", "", "139"));
    EXPECT_EQ(lines(empty), QStringList({"名称: 李师傅", "地址: 无", "电话: 139"})) << "refilled in place";
    EXPECT_EQ(empty.cells().size(), 3);
}

TEST_F(KeyValueBriefsViewTest, MeasuresTitleLinesGapsAndInsets)
{
    auto card = JurvanKeyValueBriefsView::withTitle(QStringLiteral("添加联系电话"), {"名称: ", "地址: ", "电话: "},
                                                    {"王大姐", 18, "13800138000"});
    ASSERT_TRUE(card);
    EXPECT_EQ(card->cells().at(1)->value(), "18") << "numbers show as their text";
    qreal lines = 0;
    for (JurvanKeyValueCell *cell : card->cells())
        lines += card->cellSizeThatFits(cell, QSizeF(306, 0)).height();
    const qreal title = std::ceil(pf::Font::lineHeight(pf::Font::boldSystem(14))) + 24;
    EXPECT_EQ(card->sizeThatFits(QSizeF(320, 0)).height(), title + lines + 2 + 14);

    card->setFrame(QRectF(QPointF(), card->sizeThatFits(QSizeF(320, 0))));
    card->layoutIfNeeded();
    EXPECT_EQ(card->topSeparator()->frame(), QRectF(0, title, 320, 0.5));
    EXPECT_EQ(card->cellContainer()->frame().topLeft(), QPointF(7, 7 + title));
    EXPECT_EQ(card->cells().at(1)->frame().y(), card->cells().at(0)->frame().bottom() + 1);

    EXPECT_EQ(card->cells().at(0)->detailTextLabel()->font(), pf::Font::boldSystem(12));
    EXPECT_EQ(card->cells().at(0)->detailTextLabel()->textColor(), skin("a"));
    EXPECT_EQ(card->cells().at(2)->detailTextLabel()->textColor(), skin("b"));
    EXPECT_EQ(card->cells().at(2)->textLabel()->font(), pf::Font::system(12));

    EXPECT_FALSE(JurvanKeyValueBriefsView::withTitle("", {"a"}, {}));
    JurvanKeyValueBriefsView bare;
    EXPECT_EQ(bare.sizeThatFits(QSizeF(320, 0)), QSizeF(320, 14));
    bare.setFrame(QRectF(0, 0, 320, 14));
    bare.layoutIfNeeded();
    EXPECT_EQ(bare.topSeparator()->frame().y(), 0) << "no title: the top hairline at the top";
}

} // namespace
