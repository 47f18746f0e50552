/*
 * Checks how a shop, a member status and a list of products are built into the sections of the
 * shop page's table. The first test looks at which sections and rows exist for a given input, the
 * second at their heights, cell classes and accessories. Both call the builder directly and read
 * its result, so no table or page is needed.
 */
#include "ViewControllers/Shop/ShopDetailSections.h"

#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/Tables/JurvanSection.h"
#include "ViewControllers/Shop/JurvanProductTableViewCell.h"
#include "ViewControllers/Shop/ShopDetailProductRow.h"
#include "ViewControllers/Shop/ShopDetailRules.h"
#include "ViewControllers/Shop/ShopDetailTableViewCell.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Rules = ShopDetailRules;

// Sets just the two fields that decide whether the coupon row and the member row exist.
std::shared_ptr<JurvanShop> shopWith(int coupons, bool membership)
{
    auto shop = std::make_shared<JurvanShop>();
    shop->formId = QStringLiteral("6001");
    shop->couponNumber = coupons;
    shop->memberFunctionOpened = membership;
    return shop;
}

std::shared_ptr<JurvanProduct> productOf(const char *id)
{
    auto product = std::make_shared<JurvanProduct>();
    product->productId = QString::fromLatin1(id);
    return product;
}

// Collects the texts of all rows in section order. A row's attributed text wins over its plain
// one; the product rows give empty strings here, so they still count in the comparison.
QStringList rowTexts(const ShopDetailSections &built)
{
    QStringList texts;
    for (const auto &section : built.sections)
        for (const auto &row : section->rows)
            texts.append(row->attributedText ? row->attributedText->string() : row->text);
    return texts;
}

TEST(ShopDetailSectionsTest, SectionsExistOnlyWithRows)
{
    struct Case
    {
        int coupons;
        bool membership;
        int products;
        QStringList texts;
        int sections;
    };
    const QString hot = Rules::HotDiscussionText;
    // Coupon and member rows share the first section, which is left out when neither exists. The
    // discussion row is there in each case, and products get a section of their own. One coupon,
    // membership and two products thus give three sections with five rows.
    const Case cases[] = {
        {0, false, 0, {hot}, 1},
        {2, false, 0, {QStringLiteral("优惠券（2种）"), hot}, 2},
        {0, true, 0, {QStringLiteral("加入会员，享受优惠"), hot}, 2},
        {1, true, 2, {QStringLiteral("优惠券（1种）"), QStringLiteral("加入会员，享受优惠"), hot, QString(), QString()}, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.texts.join(u',').toStdString());
        QList<std::shared_ptr<JurvanProduct>> products;
        for (int i = 0; i < c.products; ++i)
            products.append(productOf(i ? "8002" : "8001"));
        const ShopDetailSections built = ShopDetailSections::build({shopWith(c.coupons, c.membership), Rules::NotMember, products, 320});
        EXPECT_EQ(built.sections.size(), c.sections);
        EXPECT_EQ(rowTexts(built), c.texts);
        EXPECT_EQ(bool(built.couponRow), c.coupons > 0);
        EXPECT_EQ(bool(built.memberRow), c.membership);
        EXPECT_TRUE(built.commentsRow);
        EXPECT_EQ(bool(built.productsSection), c.products > 0);
    }
    // Without a shop there are no sections, even when a product is passed in.
    EXPECT_TRUE(ShopDetailSections::build({nullptr, 0, {productOf("8001")}, 320}).sections.isEmpty());
}

TEST(ShopDetailSectionsTest, HeightsAndCellsOfEachSection)
{
    const ShopDetailSections built =
        ShopDetailSections::build({shopWith(1, true), Rules::MemberStatusUnknown, {productOf("8001")}, 320});
    ASSERT_EQ(built.sections.size(), 3);
    EXPECT_EQ(built.sections.at(0)->headerHeight, 15);
    EXPECT_EQ(built.sections.at(0)->footerHeight, 1);
    EXPECT_EQ(built.sections.at(1)->headerHeight, 9);
    // The header is the space above, one text line rounded up and the space below. A line height
    // of 16.4 would give 14 + 17 + 7 = 38. It is worked out from the font because line heights
    // differ between systems.
    const qreal productsHeader = 14 + std::ceil(pf::Font::lineHeight(pf::Font::system(14))) + 7;
    EXPECT_EQ(built.sections.at(2)->headerHeight, productsHeader);
    EXPECT_EQ(built.sections.at(2)->footerHeight, productsHeader);
    EXPECT_EQ(built.sections.at(2)->text, Rules::ProductsHeaderText);

    EXPECT_EQ(built.memberRow->accessoryType, Rules::BusyAccessory) << "status not fetched yet";
    EXPECT_TRUE(built.memberRow->attributedText->isEmpty());
    for (const auto &row : {built.couponRow, built.memberRow, built.commentsRow}) {
        EXPECT_EQ(row->cellClass(), ShopDetailTableViewCell::ClassName);
        EXPECT_EQ(row->height, 45);
    }
    // The cast must succeed, since the product is reached through this row type and not through
    // the general one.
    const auto *productRow = dynamic_cast<const ShopDetailProductRow *>(built.productsSection->rows.first().get());
    ASSERT_TRUE(productRow);
    EXPECT_EQ(productRow->product()->productId, QStringLiteral("8001"));
    // Compared with the cell's own figure, so row and cell have to agree whatever that height is.
    EXPECT_EQ(productRow->height, JurvanProductTableViewCell::heightForProduct(productRow->product()));
}

} // namespace
