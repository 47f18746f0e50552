/*
 * Checks the shop calls: what they send, what their replies turn into, and when a phone call is
 * announced. The table rows also fix which value wins. An extra title replaces the title argument
 * on creation, but an extra itemId of 9999 cannot replace 6003 on update, and type goes out as 2
 * even when the caller passes 7, 0 or 5. The fixture tests read replies through run or ShopReply,
 * and the phone call tests listen to the notification centre.
 */
#include "CommerceApiTest.h"

#include "Core/API/Commerce/ShopReply.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "support/WaitUntil.h"

using namespace commerceapitest;
using Shops = JurvanSDLibrary;

namespace {

// Builds a new card on each call, so no row shares one with another. Its values must match
// contactSent below, which lists them as parameters.
std::shared_ptr<JurvanFormContact> contact()
{
    auto card = std::make_shared<JurvanFormContact>();
    card->name = QStringLiteral("阿明");
    card->tel = QStringLiteral("13900000103");
    card->address = QStringLiteral("城南桂花巷12号");
    return card;
}

// Lists travel as one parameter joined by semicolons, here "p.640.480.0.1;p.640.480.0.2". An empty
// list leaves the parameter out, as the rows without pictures or products show.
const QStringList twoPictures{QStringLiteral("p.640.480.0.1"), QStringLiteral("p.640.480.0.2")};
const QStringList twoFields{QStringLiteral("name"), QStringLiteral("tel")};

// The parameters that contact() must produce. Rows that pass the card start from these and add
// their own, while rows with a null contact expect none of the three.
const Parameters contactSent{{"name", "阿明"}, {"tel", "13900000103"}, {"address", "城南桂花巷12号"}};

using OperationPtr = JurvanSDLibraryBase::OperationPtr;
using Block = JurvanSDLibraryBase::CompletionBlock;

// clang-format off
const CommerceRequestCase shopRequests[] = {
    {"CreateWithEverything", [](Block b) { return Shops::simpleCreateFormOfType(7, "103", "31", "shop.1", contact(), twoFields, {"8001", "8002"}, "新店", "介绍", "08:00", "21:00", false, twoPictures, {{"lat", "27.83"}, {"title", "换了名字"}}, b); },
     "POST", "/api/order/simple", with(contactSent, {{"title", "换了名字"}, {"desc", "介绍"}, {"imageId", "shop.1"}, {"clipId", "103"}, {"tagId", "31"}, {"type", "2"}, {"openTime", "08:00"}, {"closeTime", "21:00"}, {"msg", "0"}, {"fieldNames", "name;tel"}, {"pics", "p.640.480.0.1;p.640.480.0.2"}, {"products", "8001;8002"}, {"lat", "27.83"}})},
    {"CreateWithoutListsOrContact", [](Block b) { return Shops::simpleCreateFormOfType(0, "103", QString(), QString(), nullptr, {}, {}, "新店", QString(), QString(), QString(), true, {}, {}, b); },
     "POST", "/api/order/simple", {{"title", "新店"}, {"clipId", "103"}, {"type", "2"}, {"msg", "1"}}},
    {"CreateWithPicturesOnly", [](Block b) { return Shops::simpleCreateFormOfType(2, "103", "shop.1", contact(), {}, {}, "新店", "介绍", "08:00", "21:00", false, twoPictures, b); },
     "POST", "/api/order/simple", with(contactSent, {{"title", "新店"}, {"desc", "介绍"}, {"imageId", "shop.1"}, {"clipId", "103"}, {"type", "2"}, {"openTime", "08:00"}, {"closeTime", "21:00"}, {"msg", "0"}, {"pics", "p.640.480.0.1;p.640.480.0.2"}})},
    {"CreateShortestAcceptsMessages", [](Block b) { return Shops::simpleCreateFormOfType(2, "103", "shop.1", nullptr, twoFields, {}, "新店", "介绍", "08:00", "21:00", b); },
     "POST", "/api/order/simple", {{"title", "新店"}, {"desc", "介绍"}, {"imageId", "shop.1"}, {"clipId", "103"}, {"type", "2"}, {"openTime", "08:00"}, {"closeTime", "21:00"}, {"msg", "1"}, {"fieldNames", "name;tel"}}},
    {"UpdateSetsVersionAndTheIdLast", [](Block b) { return Shops::simpleUpdateFormOfId("6003", 5, "shop.2", contact(), {}, {"8005"}, "鲜果行", "介绍", "08:00", "21:00", false, {}, {{"itemId", "9999"}, {"lng", "119.65"}}, b); },
     "POST", "/api/order/updateSimple", with(contactSent, {{"itemId", "6003"}, {"title", "鲜果行"}, {"desc", "介绍"}, {"imageId", "shop.2"}, {"type", "2"}, {"openTime", "08:00"}, {"closeTime", "21:00"}, {"msg", "0"}, {"v", "2"}, {"products", "8005"}, {"lng", "119.65"}})},
    {"UpdateShortest", [](Block b) { return Shops::simpleUpdateFormOfId("6003", 2, QString(), nullptr, {}, {}, "鲜果行", QString(), QString(), QString(), b); },
     "POST", "/api/order/updateSimple", {{"itemId", "6003"}, {"title", "鲜果行"}, {"type", "2"}, {"msg", "1"}, {"v", "2"}}},
    {"Shop", [](Block b) { return Shops::getFormWithFormId("6003", b); }, "GET", "/api/order/item", {{"itemId", "6003"}}},
    {"RemoveKeepsTheBalance", [](Block b) { return Shops::removeFormWithFormId("6004", b); }, "GET", "/api/order/removeItem", {{"itemId", "6004"}, {"withdraw", "0"}}},
    {"RemovePaysOut", [](Block b) { return Shops::deleteShopAndWithdraw("6004", b); }, "GET", "/api/order/removeItem", {{"itemId", "6004"}, {"withdraw", "1"}}},
    {"ColumnList", [](Block b) { return Shops::getShopListWithClipId("102", "23", "5", 20, b); }, "GET", "/api/order/shops", {{"clipId", "102"}, {"tagId", "23"}, {"offset", "5"}, {"size", "20"}}},
    {"ColumnListSizeZero", [](Block b) { return Shops::getShopListWithClipId("102", QString(), QString(), 0, b); }, "GET", "/api/order/shops", {{"clipId", "102"}}},
    {"UserList", [](Block b) { return Shops::getShopListWithUserId("2001", "", 20, b); }, "GET", "/api/order/items", {{"userId", "2001"}, {"offset", ""}, {"size", "20"}}},
    {"OwnList", [](Block b) { return Shops::getCreatedShopListWithOffset(QString(), 20, b); }, "GET", "/api/order/items", {{"size", "20"}}},
    {"LikedList", [](Block b) { return Shops::getLikedShopsWithOffset("10", -1, b); }, "GET", "/api/order/liked", {{"offset", "10"}}},
    {"LikedStatus", [](Block b) { return Shops::getLikedStatusWithShopIds({"6001", "6002", "6003"}, b); }, "GET", "/api/order/status", {{"id", "6001;6002;6003"}}},
    {"Like", [](Block b) { return Shops::likeShop("6001", b); }, "GET", "/api/order/like", {{"itemId", "6001"}}},
    {"Unlike", [](Block b) { return Shops::unlikeShop("6001", b); }, "GET", "/api/order/unlike", {{"itemId", "6001"}}},
    {"DefaultContact", [](Block b) { return Shops::getShopContactWithCompletionBlock(b); }, "GET", "/api/order/defaults", {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(JurvanSDLibraryShops, CommerceRequestTest, ::testing::ValuesIn(shopRequests),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

// Gives the tests their own suite name and serves as the base of the phone call fixture further
// down.
class JurvanSDLibraryShopsTest : public CommerceApiTest
{
};

// No user is signed in here, so the shop record has to be readable without an account.
TEST_F(JurvanSDLibraryShopsTest, AShopReplyBecomesTheShopRecord)
{
    const auto reply = run([](Block b) { return Shops::getFormWithFormId("6002", b); });

    const auto shop = JurvanShop::fromDictionary(reply.reply);
    // Stops the test before the lines below dereference a null shop.
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->formId, QStringLiteral("6002"));
    EXPECT_EQ(shop->title, QStringLiteral("桂花巷手工面馆"));
    EXPECT_EQ(shop->owner->tel, QStringLiteral("13900000102"));
    EXPECT_TRUE(shop->toHomeEnabled);
    EXPECT_EQ(shop->toHomeMinAmount, Money::fromCents(3000));
    EXPECT_TRUE(shop->memberFunctionOpened);
    // The text is put together from the opening and closing times behind a fixed label.
    EXPECT_EQ(shop->shopHours(), QStringLiteral("营业时间：08:00-20:30"));
}

// The column is listed before anyone signs in. The list of own shops sends no user id, so it can
// only be told whose shops are meant by the sign-in that precedes it.
TEST_F(JurvanSDLibraryShopsTest, ListsPageShopsOfTheColumnAndOfTheSignedInUser)
{
    const auto column = run([](Block b) { return Shops::getShopListWithClipId("102", "23", QString(), 20, b); });
    QStringList titles;
    for (const QJsonValue &item : column.reply[QStringLiteral("items")].toArray())
        titles.append(JurvanShop::fromDictionary(item)->title);
    EXPECT_EQ(titles, (QStringList{"云溪鲜果行", "滨河家政服务", "城东二手家电"}));
    // The three shops fit into a page of 20, so the cursor is already at its end.
    EXPECT_EQ(column.reply[QStringLiteral("next")].toInt(), -1);

    signIn(QStringLiteral("aming"));
    const auto own = run([](Block b) { return Shops::getCreatedShopListWithOffset(QString(), 20, b); });
    const auto status = run([](Block b) { return Shops::getLikedStatusWithShopIds({"6001", "6004"}, b); });
    EXPECT_EQ(own.reply[QStringLiteral("items")].toArray().size(), 2);
    // The status reply is keyed by shop id, with 1 for a liked shop and 0 for one that is not.
    EXPECT_EQ(status.reply[QStringLiteral("6001")].toInt(), 1);
    EXPECT_EQ(status.reply[QStringLiteral("6004")].toInt(), 0);
}

// The order carries the test: a plain removal is refused because of the balance and must leave the
// shop in place, the removal with payout then succeeds, and only after that does a lookup fail.
TEST_F(JurvanSDLibraryShopsTest, RemovingAShopWithABalanceAnswersThePayoutAccount)
{
    signIn(QStringLiteral("aming"));
    const auto kept = run([](Block b) { return Shops::removeFormWithFormId("6003", b); });
    // Code 1 together with the amount tells the caller that 1286.50 is still in the account. This
    // is an ordinary reply, so no error is set.
    EXPECT_EQ(kept.reply[QStringLiteral("code")].toInt(), 1);
    EXPECT_EQ(kept.reply[QStringLiteral("amount")].toString(), QStringLiteral("1286.50"));
    EXPECT_FALSE(kept.error);

    const auto paidOut = run([](Block b) { return Shops::deleteShopAndWithdraw("6003", b); });
    const auto gone = run([](Block b) { return Shops::getFormWithFormId("6003", b); });
    EXPECT_EQ(paidOut.reply[QStringLiteral("code")].toInt(), 0);
    EXPECT_EQ(gone.reply[QStringLiteral("code")].toInt(), 1);
    // An error envelope is a dictionary too, so the conversion still gives a record, and the null
    // id is what shows that it describes no shop.
    EXPECT_TRUE(JurvanShop::fromDictionary(gone.reply)->formId.isNull());
}

// ShopReply::judging wraps a callback that takes a shop and a verdict into the block the call
// expects. A shop that exists arrives as a record, and a refusal arrives as a null shop with the
// server's message.
TEST_F(JurvanSDLibraryShopsTest, TheShopReaderGivesTheShopOrTheRefusalsMessage)
{
    struct Read
    {
        std::shared_ptr<JurvanShop> shop;
        QString failureText;
    };
    const auto read = [](const QString &shopId) {
        // Stays empty until the callback has run, which keeps "no answer yet" apart from an answer
        // without a shop.
        std::optional<Read> answer;
        Shops::getFormWithFormId(shopId, ShopReply::judging([&answer](const std::shared_ptr<JurvanShop> &shop,
                                                                      const ReplyVerdict &verdict) {
                                     // The argument is a fallback text. The missing shop below
                                     // expects the server's own message instead, so the fallback
                                     // must not hide it.
                                     answer = Read{shop, verdict.failureText(QStringLiteral("失败"))};
                                 }));
        // The answer arrives later, so the lambda has to wait before it returns. An ASSERT macro
        // cannot be used here because it returns without a value, and this lambda returns a Read.
        EXPECT_TRUE(waitUntil([&answer] { return answer.has_value(); }));
        // After a timeout this gives an empty Read, so the checks below fail in the normal way
        // instead of reading an empty optional.
        return answer.value_or(Read{});
    };

    const Read found = read(QStringLiteral("6002"));
    ASSERT_TRUE(found.shop);
    EXPECT_EQ(found.shop->formId, QStringLiteral("6002"));
    const Read missing = read(QStringLiteral("6999"));
    EXPECT_FALSE(missing.shop) << "an error envelope reads as a dictionary, yet is no shop";
    EXPECT_EQ(missing.failureText, QStringLiteral("店铺不存在"));
}

// A buyer's call is announced once the record went through, whatever the reply says.
class ShopPhoneCallTest : public JurvanSDLibraryShopsTest
{
protected:
    // Registers in the constructor, so the observer is listening before a test body records its
    // first call.
    ShopPhoneCallTest()
    {
        pf::NotificationCenter::defaultCenter().addObserver(&observer, JurvanFormPhoneDidCallNotification,
                                                            [this](const pf::Notification &n) {
                                                                // The notification carries the shop id as its
                                                                // object.
                                                                announced.append(n.object().toString());
                                                            });
    }

    QObject observer;
    // Keeps the ids in order of arrival. A list shows a repeated announcement, which a flag would
    // hide.
    QStringList announced;
};

TEST_F(ShopPhoneCallTest, ARecordedCallIsAnnouncedWithTheShopId)
{
    // The call returns a pointer to its operation, and a null one would mean that nothing was
    // started.
    ASSERT_TRUE(JurvanSDLibrary::recordFormPhoneCalledWithFormId(QStringLiteral("6003"), QStringLiteral("13900000103")));
    ASSERT_TRUE(waitUntil([&] { return !announced.isEmpty(); }));
    // The wait above ends with the first announcement. Running the remaining posted tasks gives a
    // second one the chance to arrive and break the comparison with a single id.
    waitForPostedTasks();

    EXPECT_EQ(announced, QStringList{QStringLiteral("6003")});
    const auto request = lastTo(QStringLiteral("/api/user/click"));
    EXPECT_EQ(request.method, QStringLiteral("POST"));
    // Comparing the full list also catches a parameter too many.
    EXPECT_EQ(lines(sentParameters(request)), (QStringList{"articleId=6003", "num=13900000103", "type=sp"}));
}

// Nothing is announced on failure, so there is no event to wait for. The test follows the
// operation itself to its end instead.
TEST_F(ShopPhoneCallTest, AFailedRecordAnnouncesNothing)
{
    server.faults().inject(QStringLiteral("/api/user/click"), sample::Fault::of(sample::Fault::Kind::ServerError));
    const auto record = JurvanSDLibrary::recordFormPhoneCalledWithFormId(QStringLiteral("6003"), QStringLiteral("139"));
    ASSERT_TRUE(record);
    ASSERT_TRUE(waitUntil([&] { return record->isFinished(); }));
    // A finished operation may still have tasks posted. Without this step the empty list could
    // just mean that the check came too early.
    waitForPostedTasks();

    EXPECT_TRUE(announced.isEmpty());
    // A null shop id yields no operation at all, so callers must be ready for a null result.
    EXPECT_EQ(JurvanSDLibrary::recordFormPhoneCalledWithFormId(QString(), QStringLiteral("139")), nullptr);
}

} // namespace
