#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Model/JurvanFormField.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/Support/JVSDUtilities.h"

#include <QJsonObject>

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(JVSDUtilities, Patterns)
{
    struct Case { QString text; bool email; bool cell; bool phone; bool numeric; };
    const Case cases[] = {
        {"a.b@example.org", true, false, false, false},
        {"a@example.museum", false, false, false, false},
        {"13812345678", false, true, true, true},
        {"+8613812345678", false, false, false, false},
        {"138123456789", false, false, true, true},
        {"23812345678", false, false, true, true},
        {"010-12345678", false, false, true, false},
        {"010 1234 5678", false, false, true, false},
        {"010--1234", false, false, false, false},
        {"0101234-", false, false, false, false},
        {"1", false, false, false, true},
        {"", false, false, false, true},
        {QString(), false, false, false, true},
        {QString(5000, '1') + "x", false, false, false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(JVSDUtilities::isValidateEmail(c.text), c.email) << c.text.left(40).toStdString();
        EXPECT_EQ(JVSDUtilities::isValidateCellNumber(c.text), c.cell) << c.text.left(40).toStdString();
        EXPECT_EQ(JVSDUtilities::isValidPhoneNumber(c.text), c.phone) << c.text.left(40).toStdString();
        EXPECT_EQ(JVSDUtilities::isNumericString(c.text), c.numeric) << c.text.left(40).toStdString();
    }
}

TEST(JVSDUtilities, FormInputByField)
{
    struct Case { bool optional; qint32 size; qint32 type; QString input; bool valid; QString error; };
    const Case cases[] = {
        {true, 0, 1, "", true, QString()},
        {false, 0, 0, "", false, "请输入有效电话"},
        {false, 0, 0, QString(), false, "请输入有效电话"},
        {false, 3, 0, "abcd", false, "输入电话过长"},
        {false, 3, 0, "abc", true, QString()},
        {true, 3, 1, "1234", false, "输入电话过长"},
        {false, 0, 1, "12a", false, "请输入有效电话"},
        {false, 0, 2, "a@b.cn", true, QString()},
        {false, 0, 2, "a@b", false, "请输入有效电话"},
        {false, 0, 7, " ", true, QString()},
        {false, 2, 0, "😀", true, QString()},
        {false, 1, 0, "😀", false, "输入电话过长"},
    };
    for (const Case &c : cases) {
        JurvanFormField field;
        field.title = QStringLiteral("电话");
        field.optional = c.optional;
        field.size = c.size;
        field.fieldType = c.type;
        QString error;
        EXPECT_EQ(JVSDUtilities::isValidInput(c.input, field, &error), c.valid) << c.input.toStdString();
        EXPECT_EQ(error, c.error) << c.input.toStdString();
        EXPECT_EQ(JVSDUtilities::isValidInput(c.input, field, nullptr), c.valid);
    }
}

TEST(JVSDUtilities, AnonymousUser)
{
    const auto previous = JurvanSDLibraryAccount::getCurrentUser();
    JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
    EXPECT_TRUE(JVSDUtilities::isAnonymouseUser()) << "nobody";
    auto user = std::make_shared<JurvanUser>();
    user->userId = QStringLiteral("7");
    user->isAnoymous = true;
    JurvanSDLibraryAccount::setCurrentUser(user, false);
    EXPECT_TRUE(JVSDUtilities::isAnonymouseUser());
    user->isAnoymous = false;
    JurvanSDLibraryAccount::setCurrentUser(user, false);
    EXPECT_FALSE(JVSDUtilities::isAnonymouseUser());
    JurvanSDLibraryAccount::setCurrentUser(previous, false);
}

TEST(JVSDUtilities, EmptyAndSpokenTexts)
{
    EXPECT_TRUE(JVSDUtilities::isEmptyString(QString(" \n\t ")));
    EXPECT_TRUE(JVSDUtilities::isEmptyString(QString()));
    EXPECT_TRUE(JVSDUtilities::isEmptyString(QJsonValue(0)));
    EXPECT_FALSE(JVSDUtilities::isEmptyString(QJsonValue(" a ")));
    EXPECT_TRUE(JVSDUtilities::isSTTedComment("好"));
    EXPECT_FALSE(JVSDUtilities::isSTTedComment("语音评论"));
    EXPECT_FALSE(JVSDUtilities::isSTTedComment(""));
}

TEST(JVSDUtilities, NilSafeComparisons)
{
    EXPECT_TRUE(JVSDUtilities::isString(QJsonValue(7), QJsonValue("7")));
    EXPECT_FALSE(JVSDUtilities::isString(QString(), QString("")));
    EXPECT_TRUE(JVSDUtilities::isString(QString(), QString()));
    EXPECT_TRUE(JVSDUtilities::isString(QJsonValue(QJsonObject()), QJsonValue()));
    EXPECT_FALSE(JVSDUtilities::isNumber(QJsonValue("7"), QJsonValue(7)));
    EXPECT_TRUE(JVSDUtilities::isNumber(QJsonValue(7), QJsonValue(7.0)));
    EXPECT_TRUE(JVSDUtilities::isNumber(std::nullopt, std::nullopt));
    EXPECT_FALSE(JVSDUtilities::isNumber(std::optional<double>(0), std::nullopt));
    EXPECT_TRUE(JVSDUtilities::isDate(QDateTime(), QDateTime()));
    EXPECT_FALSE(JVSDUtilities::isDate(QDateTime::currentDateTime(), QDateTime()));
    const auto a = std::make_shared<QString>("x");
    const auto b = std::make_shared<QString>("x");
    EXPECT_TRUE(JVSDUtilities::isClass(a, b));
    EXPECT_FALSE(JVSDUtilities::isClass(a, std::shared_ptr<QString>()));
    EXPECT_TRUE(JVSDUtilities::isClass(std::shared_ptr<QString>(), std::shared_ptr<QString>()));
}

TEST(JVSDUtilities, DatesUseTheDefaultPatternWhenNoneIsGiven)
{
    const QDateTime date = JVSDUtilities::dateFromString("2024-03-05 06:07:08", QString());
    ASSERT_TRUE(date.isValid());
    EXPECT_EQ(JVSDUtilities::stringFromDate(date, ""), "2024-03-05 06:07:08");
    EXPECT_EQ(JVSDUtilities::stringFromDate(date, "yyyy-MM-dd"), "2024-03-05");
    EXPECT_FALSE(JVSDUtilities::dateFromString("2024/03/05", "yyyy-MM-dd").isValid());
    EXPECT_FALSE(JVSDUtilities::dateFromString(QString(), "yyyy-MM-dd").isValid());
    EXPECT_TRUE(JVSDUtilities::stringFromDate(QDateTime(), "yyyy").isNull());
}

TEST(JVSDUtilities, Currency)
{
    struct Case { double price; unsigned digits; bool grouping; QString text; };
    const Case cases[] = {
        {12.5, 2, false, "￥12.50"},        {1234, 2, false, "￥1234.00"},
        {1234567.891, 2, true, "￥1,234,567.89"}, {12.3456, 4, false, "￥12.3456"},
        {12.5, 4, false, "￥12.50"},        {12.5, 0, false, "￥12"},
        {-3, 2, false, "-￥3.00"},          {1e300, 2, false, QString()},
    };
    for (const Case &c : cases) {
        const QString text = JVSDUtilities::currencyStringWithPrice(c.price, c.digits, c.grouping);
        if (!c.text.isNull()) {
            EXPECT_EQ(text, c.text);
        }
        EXPECT_TRUE(text.startsWith("￥") || text.startsWith("-￥"));
    }
    EXPECT_EQ(JVSDUtilities::currencyStringWithPrice(12.5), "￥12.50");
    EXPECT_DOUBLE_EQ(JVSDUtilities::priceFromPriceString("12.5"), 12.5);
    EXPECT_DOUBLE_EQ(JVSDUtilities::priceFromPriceString("￥12.5"), 12.5);
    EXPECT_DOUBLE_EQ(JVSDUtilities::priceFromPriceString("￥1,234.00"), 1234);
    EXPECT_DOUBLE_EQ(JVSDUtilities::priceFromPriceString(""), 0);
    EXPECT_DOUBLE_EQ(JVSDUtilities::priceFromPriceString("abc"), 0);
    EXPECT_DOUBLE_EQ(JVSDUtilities::priceFromPriceString("nan"), 0);
}

TEST(JVSDUtilities, ListsAndTitles)
{
    EXPECT_EQ(JVSDUtilities::stringWithElements({"a", 3, 1.5}), "a+3+1.5");
    EXPECT_EQ(JVSDUtilities::arrayWithInsertObjects({"x"}, 2, "-"), QVariantList({"-", "-", "x"}));
    const QString exact(128, 'a');
    EXPECT_EQ(JVSDUtilities::titleForQQApiURLObjectWithString(exact), exact);
    const QString longer(129, 'a');
    EXPECT_EQ(JVSDUtilities::titleForQQApiURLObjectWithString(longer), QString(127, 'a') + "…");
    // An emoji (two UTF-16 units) across the cut is dropped whole, never split.
    const QString emoji = QString(126, 'a') + QString::fromUtf8("😀") + "bb";
    const QString cut = JVSDUtilities::titleForQQApiURLObjectWithString(emoji);
    EXPECT_EQ(cut, QString(126, 'a') + "…");
}

} // namespace
