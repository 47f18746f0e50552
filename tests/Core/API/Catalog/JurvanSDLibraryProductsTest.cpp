/*
 * Checks the calls around a single product: its page, reviews, reminders, sharing, discount codes
 * and commitments. A table first fixes the exact request of each call. The later tests pass
 * replies to the record classes and check the resulting fields, including a review that is written
 * and then read back through its order. The last two cover what goes wrong, from missing arguments
 * that must send nothing to broken replies that must surface as errors, while a refusal by the
 * server stays an ordinary reply.
 */
#include "Core/API/Catalog/CatalogTestSupport.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/CoreTestSupport.h"
#include "Core/Model/FlashSaleProduct.h"
#include "Core/Model/GroupProduct.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/ProductReview.h"
#include "Core/Model/ProductShareInfo.h"
#include "support/WaitUntil.h"

#include <QJsonArray>

using catalogtest::CatalogApiTest;
using catalogtest::CatalogRequestCase;
using catalogtest::noText;
using Library = JurvanSDLibrary;

namespace {

class ProductRequestTest : public CatalogApiTest, public ::testing::WithParamInterface<CatalogRequestCase>
{
};

// The three page calls share one path and differ by the type they add: 0 for retail, 1 for a flash
// sale and 2 for a group buy. Zero is not treated alike everywhere: a page size of 0 is left out,
// but an action or amount of 0 is sent.
const CatalogRequestCase productRequests[] = {
    {"retailPage", [](auto block) { return Library::getProductInfoWithId(QStringLiteral("8001"), false, block); },
     "GET", "/api/product/info", "productId=8001&shop=0&type=0"},
    {"flashSalePageWithShop",
     [](auto block) { return Library::getFlashSaleProductInfoWithId(QStringLiteral("8004"), true, block); }, "GET",
     "/api/product/info", "productId=8004&shop=1&type=1"},
    {"groupBuyPage", [](auto block) { return Library::getGroupProductInfoWithId(QStringLiteral("8006"), false, block); },
     "GET", "/api/product/info", "productId=8006&shop=0&type=2"},
    {"reviewWithoutRating",
     [](auto block) {
         // A rating of 0 is sent as rate=0 and not dropped, so a review without a rating still
         // states it.
         return Library::reviewProduct(QStringLiteral("8005"), QStringLiteral("5204"), QStringLiteral("还没吃完"),
                                       QStringLiteral("review.640.480.0.7"), 0, block);
     },
     "POST", "/api/product/addReview", "images=review.640.480.0.7&orderId=5204&productId=8005&rate=0&review=还没吃完"},
    {"reviewsOfAProduct", [](auto block) { return Library::getReviewsOfProduct(QStringLiteral("8006"), QStringLiteral(""), 20, block); },
     "GET", "/api/product/reviews", "offset=&productId=8006&size=20"},
    {"reviewsOfAnOrder", [](auto block) { return Library::getReviewsOfOrder(QStringLiteral("5104"), noText, 0, block); },
     "GET", "/api/product/reviews", "orderId=5104"},
    {"removeReview", [](auto block) { return Library::removeReview(QStringLiteral("9104"), QStringLiteral("8003"), block); },
     "GET", "/api/product/removeReview", "productId=8003&reviewId=9104"},
    {"askForAReminder", [](auto block) { return Library::requestNoticeWithProduct(QStringLiteral("8009"), 1, block); },
     "GET", "/api/product/requestNotice", "action=1&productId=8009"},
    {"withdrawTheReminder", [](auto block) { return Library::requestNoticeWithProduct(QStringLiteral("8009"), 0, block); },
     "GET", "/api/product/requestNotice", "action=0&productId=8009"},
    {"pushReceived", [](auto block) { return Library::receiveNoticeWithProduct(QStringLiteral("8009"), block); }, "GET",
     "/api/product/receiveNotice", "productId=8009"},
    {"shareInfo", [](auto block) { return Library::getProductShareInfo(QStringLiteral("8006"), block); }, "GET",
     "/api/product/getShareInfo", "productId=8006"},
    {"shareStatistics", [](auto block) { return Library::getProductShareStat(QStringLiteral("8006"), block); }, "GET",
     "/api/product/getShareStat", "productId=8006"},
    {"shareDiscount",
     [](auto block) { return Library::getProductDiscount(QStringLiteral("8006"), QStringLiteral("YX8006"), 0, block); },
     "GET", "/api/product/getDiscount", "amount=0&code=YX8006&productId=8006&type=1"},
    {"commitments", [](auto block) { return Library::getCommitmentInfo(QStringLiteral("当日现做;不满意可退"), block); },
     "GET", "/api/product/getCommitmentInfo", "commitment=当日现做;不满意可退"},
};

TEST_P(ProductRequestTest, SendsItsExactRequest)
{
    // The whole table runs under one signed-in account, set up before the request is compared.
    ASSERT_TRUE(signIn(QStringLiteral("xiaoyu")));
    expectRequest(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, ProductRequestTest, ::testing::ValuesIn(productRequests),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

class JurvanSDLibraryProductsTest : public CatalogApiTest
{
protected:
    // Sends a call and returns its reply, failing the test if an error came back. EXPECT is needed
    // because the fatal ASSERT macros cannot be used in a function that returns a value. A refusal
    // with a non-zero code passes through, so callers have to check the code themselves.
    QJsonValue reply(const catalogtest::Call &call)
    {
        apitest::Completion completion;
        sentRequest(call, completion);
        EXPECT_FALSE(completion.error);
        return completion.reply;
    }
};

// The same factory handles all three replies, and the casts to the derived classes prove which
// record it built.
TEST_F(JurvanSDLibraryProductsTest, EachProductPageBecomesTheRecordOfItsType)
{
    const auto retail = JurvanProduct::productWithDictionary(
        reply([](auto block) { return Library::getProductInfoWithId(QStringLiteral("8008"), false, block); }));
    const auto flashSale = std::dynamic_pointer_cast<FlashSaleProduct>(JurvanProduct::productWithDictionary(
        reply([](auto block) { return Library::getFlashSaleProductInfoWithId(QStringLiteral("8004"), false, block); })));
    const auto groupBuy = std::dynamic_pointer_cast<GroupProduct>(JurvanProduct::productWithDictionary(
        reply([](auto block) { return Library::getGroupProductInfoWithId(QStringLiteral("8006"), false, block); })));

    // A cast to the wrong class gives null, so all three pointers are checked before their fields
    // are read.
    ASSERT_TRUE(retail && flashSale && groupBuy);
    // Prices are compared in cents: 4550 stands for 45.50.
    EXPECT_EQ(retail->price, Money::fromCents(4550));
    EXPECT_EQ(retail->commitments, (QStringList{QStringLiteral("当日现做"), QStringLiteral("不满意可退")}));
    EXPECT_EQ(flashSale->groupLimit, 2);
    EXPECT_EQ(groupBuy->groupAmount, 20);
    EXPECT_EQ(groupBuy->groupPrice, Money::fromCents(6800));

    // Product 8001 is a retail product, as the table's retail case shows, and here it is asked for
    // as a group buy. The answer is a reply with code 2, not an error, so the helper accepts it.
    const QJsonValue wrongType =
        reply([](auto block) { return Library::getGroupProductInfoWithId(QStringLiteral("8001"), false, block); });
    EXPECT_EQ(wrongType[QStringLiteral("code")].toInt(), 2) << "a product is asked for with its own type";
}

TEST_F(JurvanSDLibraryProductsTest, WithTheShopAskedForThePageCarriesIt)
{
    const QJsonValue withShop =
        reply([](auto block) { return Library::getFlashSaleProductInfoWithId(QStringLiteral("8004"), true, block); });
    const QJsonValue withoutShop =
        reply([](auto block) { return Library::getFlashSaleProductInfoWithId(QStringLiteral("8004"), false, block); });

    EXPECT_EQ(withShop[QStringLiteral("shop")][QStringLiteral("title")].toString(), QStringLiteral("桂花巷手工面馆"));
    // Undefined means the key is absent from the object; a shop present with a null value would
    // not satisfy this.
    EXPECT_TRUE(withoutShop[QStringLiteral("shop")].isUndefined());
}

TEST_F(JurvanSDLibraryProductsTest, ReviewsAndShareRepliesBecomeRecords)
{
    const QJsonArray reviews =
        reply([](auto block) { return Library::getReviewsOfOrder(QStringLiteral("5203"), QString(), 20, block); })
            [QStringLiteral("items")].toArray();
    // The next line reads element 0, so the size has to be settled first.
    ASSERT_EQ(reviews.size(), 1);
    const auto review = ProductReview::fromDictionary(reviews.at(0));
    EXPECT_EQ(review->rate, 5);
    EXPECT_EQ(review->images.size(), 1);
    EXPECT_EQ(review->creator->userName, QStringLiteral("老街茶客"));

    // The share record is built from the object under "data", not from the whole reply.
    const auto share = ProductShareInfo::fromDictionary(
        reply([](auto block) { return Library::getProductShareInfo(QStringLiteral("8006"), block); })[QStringLiteral("data")]);
    // Guards the field reads below against a null record.
    ASSERT_TRUE(share);
    EXPECT_EQ(share->shareCode, QStringLiteral("YX8006"));
    EXPECT_EQ(share->shareName, QStringLiteral("杨梅团购（十斤装）"));
}

// Writes a review by product and order, then looks it up by order alone to show that the server
// linked the two.
TEST_F(JurvanSDLibraryProductsTest, AReviewWrittenIsListedWithTheOrder)
{
    // The review is written as a signed-in user, so this has to succeed before the call.
    ASSERT_TRUE(signIn());
    const QJsonValue written = reply([](auto block) {
        return Library::reviewProduct(QStringLiteral("8001"), QStringLiteral("5101"), QStringLiteral("皮薄馅大"), QString(), 4, block);
    });
    ASSERT_EQ(written[QStringLiteral("code")].toInt(), 0);

    const QJsonArray reviews =
        reply([](auto block) { return Library::getReviewsOfOrder(QStringLiteral("5101"), QString(), 20, block); })
            [QStringLiteral("items")].toArray();
    // Exactly one entry means the list holds the new review and nothing else, so element 0 must be
    // the one just written.
    ASSERT_EQ(reviews.size(), 1);
    EXPECT_EQ(ProductReview::fromDictionary(reviews.at(0))->content, QStringLiteral("皮薄馅大"));
    EXPECT_EQ(ProductReview::fromDictionary(reviews.at(0))->rate, 4);
}

// Each call lacks its one required text, and the other arguments, such as the shop flag or the
// action, do not make up for it.
TEST_F(JurvanSDLibraryProductsTest, RequiredProductOrCommitmentsMissingSendNothing)
{
    apitest::Completion retail, flashSale, groupBuy, notice, received, commitments;
    EXPECT_EQ(Library::getProductInfoWithId(noText, true, retail.block()), nullptr);
    EXPECT_EQ(Library::getFlashSaleProductInfoWithId(noText, true, flashSale.block()), nullptr);
    EXPECT_EQ(Library::getGroupProductInfoWithId(noText, true, groupBuy.block()), nullptr);
    EXPECT_EQ(Library::requestNoticeWithProduct(noText, 1, notice.block()), nullptr);
    EXPECT_EQ(Library::receiveNoticeWithProduct(noText, received.block()), nullptr);
    EXPECT_EQ(Library::getCommitmentInfo(noText, commitments.block()), nullptr);
    // The list holds pointers, so the wait and the loop below see the live counters and not copies
    // taken before the callbacks ran.
    const auto all = {&retail, &flashSale, &groupBuy, &notice, &received, &commitments};
    // Checks for more than zero, not for exactly one, so that an extra callback shows up as a
    // failed count below and not as a timeout.
    ASSERT_TRUE(waitUntil([&] { return std::all_of(all.begin(), all.end(), [](auto *c) { return c->calls > 0; }); }));
    // Lets already posted tasks run, so a duplicate callback is counted before the exact
    // comparison.
    waitForPostedTasks();

    for (const auto *completion : all) {
        EXPECT_EQ(completion->calls, 1);
        ASSERT_TRUE(completion->error);
        EXPECT_EQ(completion->error->code(), 10002);
    }
    // Confirms the refusal happened on the client: no request reached the server.
    EXPECT_TRUE(server.requests().all().isEmpty());
}

// A server error, malformed JSON and a wrong content type must look the same to the caller: an
// error, a null reply and a callback on the main thread.
TEST_F(JurvanSDLibraryProductsTest, FailuresReachTheBlockAsErrors)
{
    for (const auto kind : {sample::Fault::Kind::ServerError, sample::Fault::Kind::MalformedJson,
                            sample::Fault::Kind::WrongContentType}) {
        server.faults().inject(QStringLiteral("/api/product/getDiscount"), sample::Fault::of(kind));
        // A fresh completion for each fault keeps an error from the previous round from satisfying
        // the checks.
        apitest::Completion discount;
        sentRequest([](auto block) { return Library::getProductDiscount(QStringLiteral("8006"), QStringLiteral("YX8006"), 2, block); },
                    discount);
        EXPECT_TRUE(discount.error);
        EXPECT_TRUE(discount.reply.isNull());
        EXPECT_TRUE(discount.onMainThread);
    }
    // Removes the injected faults, because the next call uses the same path and needs the server's
    // real answer.
    server.faults().clearAll();
    // An unknown share code is refused inside a well-formed reply, so the helper's check for no
    // error holds and only the message tells of the refusal.
    const QJsonValue wrongCode =
        reply([](auto block) { return Library::getProductDiscount(QStringLiteral("8006"), QStringLiteral("NOPE"), 2, block); });
    EXPECT_EQ(wrongCode[QStringLiteral("message")].toString(), QStringLiteral("分享码无效"));
}

} // namespace
