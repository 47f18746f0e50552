/*
 * Checks the seller calls of the commerce API from two sides. The table pairs a call with the
 * method, path and parameters it must send, and CommerceRequestTest runs once per row under the
 * row's name. In the rows a null string or a size of 0 means the parameter is left out, and money
 * goes out with two decimals: 100.5 as "100.50", and 0.1 + 0.2 as "0.30". The fixture tests sign
 * in first, let run supply the completion block, and judge the reply or error it returns.
 */
#include "CommerceApiTest.h"

#include "Core/Model/JurvanBank.h"
#include "Core/Model/WithdrawHistoryItem.h"

#include <QJsonDocument>

using namespace commerceapitest;
using Seller = JurvanSDLibrary;
using Block = JurvanSDLibraryBase::CompletionBlock;

namespace {

// The & and = are separators in a form body, so the value only comes back whole if it was escaped
// on the way out. The part before them has no special characters and reads the same escaped or
// not, which lets the tests search for it in other texts.
const QString password = QStringLiteral("pin-2468&x=1");

// clang-format off
const CommerceRequestCase sellerRequests[] = {
    {"Account", [](Block b) { return Seller::getSellerInfoWithShopId("6003", b); }, "GET", "/api/account/info", {{"itemId", "6003"}}},
    {"VerifyCode", [](Block b) { return Seller::getVerifyCodeWithCompletionBlock(b); }, "GET", "/api/account/sms", {}},
    {"BindCard", [](Block b) { return Seller::setSellerAccount("6222000011113301", "溪畔阿明", "云溪农商银行", "城南支行", "123456", "6003", b); },
     "POST", "/api/account/set", {{"itemId", "6003"}, {"account", "6222000011113301"}, {"name", "溪畔阿明"}, {"bankName", "云溪农商银行"}, {"branchName", "城南支行"}, {"code", "123456"}}},
    {"Banks", [](Block b) { return Seller::getWithdrawBanksWithCompletionBlock(b); }, "GET", "/api/withdraw/banks", {}},
    {"WithdrawInABody", [](Block b) { return Seller::applyWithdrawWithShopId("6003", Money::fromText("100.5"), password, b); },
     "POST", "/api/withdraw/apply", {{"itemId", "6003"}, {"amount", "100.50"}, {"password", password}}},
    {"WithdrawAmountWithoutDrift", [](Block b) { return Seller::applyWithdrawWithShopId("6003", Money::fromDouble(0.1 + 0.2), password, b); },
     "POST", "/api/withdraw/apply", {{"itemId", "6003"}, {"amount", "0.30"}, {"password", password}}},
    {"Withdrawals", [](Block b) { return Seller::getWithdrawListWithShopId("6003", "1", "3", 10, b); },
     "GET", "/api/withdraw/list", {{"itemId", "6003"}, {"status", "1"}, {"offset", "3"}, {"size", "10"}}},
    {"WithdrawalsSizeZero", [](Block b) { return Seller::getWithdrawListWithShopId("6003", QString(), QString(), 0, b); },
     "GET", "/api/withdraw/list", {{"itemId", "6003"}}},
    {"OnlinePayOn", [](Block b) { return Seller::enableOnlinePayWithShop("6003", b); }, "GET", "/api/order/setOnlinePay", {{"itemId", "6003"}, {"enable", "1"}}},
    {"OnlinePayOff", [](Block b) { return Seller::disableOnlinePayWithShop("6003", b); }, "GET", "/api/order/setOnlinePay", {{"itemId", "6003"}, {"enable", "0"}}},
    {"CashOn", [](Block b) { return Seller::setShop("6003", true, b); }, "GET", "/api/order/setCashPay", {{"itemId", "6003"}, {"enable", "1"}}},
    {"CashOff", [](Block b) { return Seller::setShop("6003", false, b); }, "GET", "/api/order/setCashPay", {{"itemId", "6003"}, {"enable", "0"}}},
    {"Delivery", [](Block b) { return Seller::getShopDelivery("6003", b); }, "GET", "/api/order/getDelivery", {{"itemId", "6003"}}},
    {"DeliveryBoth", [](Block b) { return Seller::setShopDelivery("6003", true, "城南桂花巷12号", true, Money::fromFloat(19.99f), "城区五公里内", b); },
     "GET", "/api/order/setDelivery", {{"itemId", "6003"}, {"self", "1"}, {"address", "城南桂花巷12号"}, {"toHome", "1"}, {"minAmount", "19.99"}, {"area", "城区五公里内"}}},
    {"DeliveryNeither", [](Block b) { return Seller::setShopDelivery("6003", false, QString(), false, std::nullopt, QString(), b); },
     "GET", "/api/order/setDelivery", {{"itemId", "6003"}, {"self", "0"}, {"toHome", "0"}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(JurvanSDLibrarySeller, CommerceRequestTest, ::testing::ValuesIn(sellerRequests),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

// Adds nothing to its base. TEST_F takes the suite name from the fixture class, so the subclass
// groups these tests under a name of their own.
class JurvanSDLibrarySellerTest : public CommerceApiTest
{
};

// A server fault forces the error path, because a failed request is where sent parameters could
// end up in a description or in userInfo.
TEST_F(JurvanSDLibrarySellerTest, ThePasswordTravelsOnlyInTheBodyAndStaysOutOfErrors)
{
    signIn(QStringLiteral("aming"));
    // Has to be in place before the call, or the request would be answered normally and there
    // would be no error to inspect.
    server.faults().inject(QStringLiteral("/api/withdraw/apply"), sample::Fault::of(sample::Fault::Kind::ServerError));
    const auto failed = run([](Block b) { return Seller::applyWithdrawWithShopId("6003", Money::fromCents(10000), password, b); });
    const auto request = lastTo(QStringLiteral("/api/withdraw/apply"));

    // An empty query shows that no parameter went into the URL, and the next check that the
    // password did arrive in the body.
    EXPECT_TRUE(request.rawQuery.isEmpty());
    EXPECT_EQ(request.formValue(QStringLiteral("password")), password);
    ASSERT_TRUE(failed.error);
    // Only the plain prefix is searched for. An escaped copy would hold %26 in place of &, so a
    // search for the full password would miss it.
    EXPECT_FALSE(failed.error->localizedDescription().contains(QStringLiteral("pin-2468")));
    for (const QVariant &value : failed.error->userInfo())
        EXPECT_FALSE(value.toString().contains(QStringLiteral("pin-2468"))) << value.toString().toStdString();
}

// Pages of three split five withdrawals into 3 and 2. The withdrawal is applied for last, so the
// balance and both pages are read before anything is asked to change.
TEST_F(JurvanSDLibrarySellerTest, TheOwnerSeesTheAccountAndPagesThroughTheWithdrawals)
{
    signIn(QStringLiteral("aming"));
    const auto account = run([](Block b) { return Seller::getSellerInfoWithShopId("6003", b); });
    const auto firstPage = run([](Block b) { return Seller::getWithdrawListWithShopId("6003", QString(), QString(), 3, b); });
    // The cursor arrives as a number but the list call takes it as text.
    const QString next = QString::number(firstPage.reply[QStringLiteral("next")].toInt());
    const auto lastPage = run([next](Block b) { return Seller::getWithdrawListWithShopId("6003", QString(), next, 3, b); });
    const auto applied = run([](Block b) { return Seller::applyWithdrawWithShopId("6003", Money::fromCents(50000), password, b); });

    // The amount is text in the reply. Parsing it first compares 1286.50 as 128650 cents, whatever
    // the exact spelling.
    EXPECT_EQ(Money::fromText(account.reply[QStringLiteral("amount")].toString()), Money::fromCents(128650));
    const auto newest = WithdrawHistoryItem::fromDictionary(firstPage.reply[QStringLiteral("items")][0]);
    EXPECT_EQ(newest->statusString(), QStringLiteral("提现中"));
    EXPECT_EQ(firstPage.reply[QStringLiteral("items")].toArray().size(), 3);
    EXPECT_EQ(lastPage.reply[QStringLiteral("items")].toArray().size(), 2);
    // A cursor of -1 marks the end of the list.
    EXPECT_EQ(lastPage.reply[QStringLiteral("next")].toInt(), -1);
    // Success is code 0, which is also what toInt() gives for a missing value. The default of -1
    // keeps a reply without a code from passing.
    EXPECT_EQ(applied.reply[QStringLiteral("code")].toInt(-1), 0);
    // The whole reply is turned back into text so that nested fields are searched as well.
    EXPECT_FALSE(QJsonDocument(applied.reply.toObject()).toJson().contains("pin-2468"));
}

// The two refusals are told apart by the code in the reply: 3 for reading the account of shop 6003
// as another user, 4 for binding a card to shop 6002 with a wrong verification code.
TEST_F(JurvanSDLibrarySellerTest, OnlyTheOwnerReadsTheAccountAndBanksAreRecords)
{
    signIn(QStringLiteral("xiaoyu"));
    const auto stranger = run([](Block b) { return Seller::getSellerInfoWithShopId("6003", b); });
    const auto banks = run([](Block b) { return Seller::getWithdrawBanksWithCompletionBlock(b); });
    const auto wrongCode = run([](Block b) { return Seller::setSellerAccount("6217", "小鱼", "云溪农商银行", QString(), "000000", "6002", b); });

    EXPECT_EQ(stranger.reply[QStringLiteral("code")].toInt(), 3);
    // The bank reply is itself an array, not a dictionary with items. The assertion stops the test
    // before the next line reads the first element of a shorter one.
    ASSERT_EQ(banks.reply.toArray().size(), 3);
    EXPECT_EQ(JurvanBank::fromDictionary(banks.reply[0])->name, QStringLiteral("云溪农商银行"));
    EXPECT_EQ(wrongCode.reply[QStringLiteral("code")].toInt(), 4);
}

} // namespace
