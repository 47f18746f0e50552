/*
 * Pins down the rules behind the card and withdrawal screens without opening either. One table
 * feeds name, code, digest and number to the binding checks and expects the first problem found.
 * The other builds accounts from JSON and compares the amount text, masked card and button state
 * derived from each.
 */
#include "Core/Model/JurvanGatherAccount.h"
#include "Platform/Foundation/Digest.h"
#include "ViewControllers/Seller/Withdraw/BankCardBindingChecks.h"
#include "ViewControllers/Seller/Withdraw/WithdrawGate.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace {

using Problem = BankCardBindingChecks::Problem;

const QString rightCode = QStringLiteral("123456");
// The digest is taken over 123456 written twice. The typed code 123456 passes against it, while
// 24681 and an empty code do not.
const QString verify = pf::Digest::md5Hex(QStringLiteral("123456123456"));

TEST(BankCardBindingChecks, NameThenCodeThenAPlainCardNumber)
{
    // The first row is wrong in each column and still yields EmptyName, which fixes the order of
    // the checks. Later rows keep the earlier columns valid so that one rule is tested at a time.
    // A name of only whitespace counts as empty, and a number with spaces is malformed, so callers
    // must strip spaces first.
    const struct {
        const char *name;
        const char *code;
        QString verify;
        const char *account;
        Problem problem;
    } cases[] = {
        {"", "000000", QString(), "", Problem::EmptyName},
        {"  \n", "123456", verify, "6222000011113301", Problem::EmptyName},
        {"阿明", "123456", QString(), "6222000011113301", Problem::WrongCode}, // no code asked for yet
        {"阿明", "", verify, "6222000011113301", Problem::WrongCode},
        {"阿明", "24681", verify, "6222000011113301", Problem::WrongCode},
        {"阿明", "123456", verify, "", Problem::EmptyAccount},
        {"阿明", "123456", verify, "6222********3301", Problem::MalformedAccount},
        {"阿明", "123456", verify, "6222 0000 1111 3301", Problem::MalformedAccount},
        {"阿明", "123456", verify, "６２２２", Problem::MalformedAccount}, // full-width digits
        {"阿明", "123456", verify, "6222000011113301", Problem::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BankCardBindingChecks::check(QString::fromUtf8(c.name), QString::fromUtf8(c.code), c.verify,
                                               QString::fromUtf8(c.account)),
                  c.problem)
            << c.name << " / " << c.code << " / " << c.account;
    EXPECT_EQ(BankCardBindingChecks::textFor(Problem::EmptyName), QStringLiteral("请输入开户人姓名"));
    EXPECT_EQ(BankCardBindingChecks::textFor(Problem::WrongCode), QStringLiteral("请输入正确验证码"));
    EXPECT_EQ(BankCardBindingChecks::textFor(Problem::EmptyAccount), QStringLiteral("请输入储蓄卡卡号"));
    // No problem gives a null string, not just an empty one.
    EXPECT_TRUE(BankCardBindingChecks::textFor(Problem::None).isNull());
}

// Text that is not valid JSON would reach fromDictionary as an empty object, without a parse
// error.
std::shared_ptr<JurvanGatherAccount> account(const char *json)
{
    return JurvanGatherAccount::fromDictionary(QJsonDocument::fromJson(QByteArray(json)).object());
}

TEST(WithdrawGate, AmountsInCentsCardMaskedAndTheButton)
{
    using State = WithdrawGate::ButtonState;
    // The button turns Ready between 99.99 and 100, but status 1 gives Processing even at 5000. An
    // amount of 100.005 rounds up to 100.01, and a missing one reads 0.00. Masking keeps four
    // digits at each end: 19 digits leave 11 stars, while an 8-digit number has nothing between
    // and stays whole.
    const struct {
        const char *json;
        const char *amountText;
        const char *card;
        State state;
    } cases[] = {
        {R"({"account":"6222 0000 1111 2222 333","bankName":"b","name":"n","amount":"99.99"})", "99.99元",
         "6222***********2333", State::Unavailable},
        {R"({"account":"6222000011112222","bankName":"b","name":"n","amount":"100"})", "100.00元", "6222********2222",
         State::Ready},
        {R"({"account":"6222000011112222","bankName":"b","name":"n","amount":"100.005"})", "100.01元",
         "6222********2222", State::Ready},
        {R"({"account":"6222000011112222","bankName":"b","name":"n","amount":"5000","status":1})", "5000.00元",
         "6222********2222", State::Processing},
        {R"({"amount":"152.00"})", "152.00元", nullptr, State::Unavailable}, // no card bound
        {R"({"account":"62220000","bankName":"b","name":"n"})", "0.00元", "62220000", State::Unavailable},
    };
    for (const auto &c : cases) {
        const auto gathered = account(c.json);
        ASSERT_TRUE(gathered);
        EXPECT_EQ(WithdrawGate::yuanText(gathered->amount), QString::fromUtf8(c.amountText)) << c.json;
        // A null card stands for no card bound. QString compares null and empty as equal, so
        // either result passes.
        EXPECT_EQ(WithdrawGate::maskedCard(*gathered), c.card ? QString::fromUtf8(c.card) : QString()) << c.json;
        EXPECT_EQ(WithdrawGate::buttonState(*gathered), c.state) << c.json;
    }
}

} // namespace
