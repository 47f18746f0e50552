#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanProductDraft.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<JurvanProductDraft> draftOfType(qint32 type)
{
    auto draft = std::make_shared<JurvanProductDraft>();
    draft->type = type;
    draft->price = Money::fromCents(2500);
    draft->groupPrice = Money::fromCents(1990);
    return draft;
}

TEST(JurvanProductDraftTest, ThePriceShownFollowsTheType)
{
    const auto retail = draftOfType(JurvanProductDraft::RetailType);
    EXPECT_EQ(retail->renderPrice(), Money::fromCents(2500));
    EXPECT_EQ(retail->renderRegularPrice(), Money());

    for (const qint32 type : {JurvanProductDraft::FlashSaleType, JurvanProductDraft::GroupBuyType}) {
        const auto sale = draftOfType(type);
        EXPECT_EQ(sale->renderPrice(), Money::fromCents(1990)) << type;
        EXPECT_EQ(sale->renderRegularPrice(), Money::fromCents(2500)) << type;
    }
}

TEST(JurvanProductDraftTest, SaleDatesAreReadInTheFormOfTheType)
{
    struct Case
    {
        const char *name;
        qint32 type;
        QString start;
        QDateTime date;   // invalid: none
        QString pairValue;
    };
    const Case cases[] = {
        {"flash sale at a minute", JurvanProductDraft::FlashSaleType, QStringLiteral("2015-06-01 10:30:00"),
         QDateTime(QDate(2015, 6, 1), QTime(10, 30)), QStringLiteral("2015-06-01")},
        {"group buy on a day", JurvanProductDraft::GroupBuyType, QStringLiteral("2015-06-01"),
         QDateTime(QDate(2015, 6, 1), QTime(0, 0)), QStringLiteral("2015-06-01")},
        {"group buy given a time", JurvanProductDraft::GroupBuyType, QStringLiteral("2015-06-01 10:30:00"),
         QDateTime(), QStringLiteral("")},
        {"no start", JurvanProductDraft::GroupBuyType, QString(), QDateTime(), QStringLiteral("")},
        {"empty start", JurvanProductDraft::FlashSaleType, QStringLiteral(""), QDateTime(), QStringLiteral("")},
    };
    for (const Case &c : cases) {
        const auto draft = draftOfType(c.type);
        draft->groupStartDate = c.start;
        EXPECT_EQ(draft->renderGroupStartDate(), c.date) << c.name;
        EXPECT_EQ(draft->renderGroupStartDatePair(), LabelValuePair(QStringLiteral("开始时间："), c.pairValue))
            << c.name;
    }
    const auto draft = draftOfType(JurvanProductDraft::GroupBuyType);
    draft->groupEndDate = QStringLiteral("2015-06-08");
    EXPECT_EQ(draft->renderGroupEndDatePair(),
              LabelValuePair(QStringLiteral("结束时间："), QStringLiteral("2015-06-08")));
}

TEST(JurvanProductDraftTest, APreviewShowsAnUnsoldOfferWithoutServerIds)
{
    const auto draft = draftOfType(JurvanProductDraft::GroupBuyType);
    draft->shopId = QStringLiteral("6003");
    draft->originProduct = std::make_shared<JurvanProduct>();
    draft->originProduct->productId = QStringLiteral("8006");
    draft->groupAmount = 5;
    draft->groupMaxAmount = 40;
    draft->groupLimit = 2;

    EXPECT_EQ(draft->renderProductId(), QStringLiteral(""));
    EXPECT_EQ(draft->renderShopId(), QStringLiteral(""));
    EXPECT_EQ(draft->renderGroupAmountPair(), LabelValuePair(QStringLiteral("起团量："), QStringLiteral("5人")));
    EXPECT_EQ(draft->renderGroupNoticePair(), LabelValuePair(QStringLiteral(""), QStringLiteral("")));
    EXPECT_EQ(draft->renderGroupStatus(), 1);
    EXPECT_EQ(draft->properRemainSecondsOfGroupStatus(), 0.0);
    EXPECT_EQ(draft->renderGroupMaxAmount(), 0) << "no stock limit of the sale in a preview";
    EXPECT_EQ(draft->renderGroupLimit(), 2);
    EXPECT_FALSE(draft->isGroupProductSoldOut());

    draft->groupAmount = 0;
    EXPECT_EQ(draft->renderGroupAmountPair().second, QStringLiteral("0人"));
}

TEST(JurvanProductDraftTest, PicturesShowAsPickedWhileOnlyUploadedOnesHaveIds)
{
    auto kept = std::make_shared<JurvanImage>();
    kept->imageId = QStringLiteral("product.400.400.0.5");
    const auto picked = std::make_shared<JurvanDraftImage>();
    auto uploaded = std::make_shared<JurvanDraftImage>();
    uploaded->imageId = QStringLiteral("product.640.480.0.1");
    const auto draft = draftOfType(JurvanProductDraft::RetailType);
    draft->productImages = {kept, picked, uploaded};

    EXPECT_EQ(draft->renderPictures(), QList<pf::CodingPtr>({kept, picked, uploaded}))
        << "a preview shows a picture before it is uploaded";
    EXPECT_EQ(draft->renderImages(),
              QStringList({QStringLiteral("product.400.400.0.5"), QStringLiteral("product.640.480.0.1")}));
}

} // namespace
