/*
 * Checks the rules behind the profile's text fields without a screen: whether a text is refused
 * for its length or blankness, which message a failed save shows, and what the address field
 * starts with. The first and last tests walk a table of cases and name the failing row in the
 * message.
 */
#include "ViewControllers/PersonalDetail/UserInfoFieldRules.h"

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <gtest/gtest.h>

namespace {

using Rules = UserInfoFieldRules;

// 😀 lies beyond the basic plane: two UTF-16 units.
const QString outsideBmp = QStringLiteral("😀");

TEST(UserInfoFieldRulesTest, TextIsCheckedInUtf16UnitsAgainstTheLimit)
{
    struct Case
    {
        const char *what;
        QString text;
        qint64 limit;
        bool refusesEmpty;
        QString refusal; // null: sent
    };
    // The refusal names the limit passed in, so the same wording returns with 50 and 10 below.
    const QString over30 = QStringLiteral("对不起，超过30字限制");
    // Both sides of the limit are tried: 15 × 2 = 30 units pass and one more unit makes 31. The
    // last address is 9 + 2 = 11 units against 10.
    const Case cases[] = {
        {"empty nickname", QString(), 30, true, Rules::InvalidContentText},
        {"blank nickname", QStringLiteral("  \n\t "), 30, true, Rules::InvalidContentText},
        {"30 characters", QString(30, QChar(u'名')), 30, true, QString()},
        {"31 characters", QString(31, QChar(u'名')), 30, true, over30},
        {"15 characters beyond the plane make 30", outsideBmp.repeated(15), 30, true, QString()},
        {"one more unit past them", outsideBmp.repeated(15) + QChar(u'a'), 30, true, over30},
        {"empty bio is sent", QString(), 50, false, QString()},
        {"51 characters of bio", QString(51, QChar(u'x')), 50, false, QStringLiteral("对不起，超过50字限制")},
        {"blank address is sent", QStringLiteral("  "), 10, false, QString()},
        {"address of 9 and a character beyond the plane", QString(9, QChar(u'1')) + outsideBmp, 10, false,
         QStringLiteral("对不起，超过10字限制")},
    };
    for (const Case &c : cases) {
        const QString refusal = Rules::refusal(c.text, c.limit, c.refusesEmpty);
        EXPECT_EQ(refusal, c.refusal) << c.what;
        // QString treats null and empty as equal, so the comparison above would let an empty
        // refusal pass for "sent". Nullness is therefore compared by itself.
        EXPECT_EQ(refusal.isNull(), c.refusal.isNull()) << c.what;
    }
    EXPECT_EQ(Rules::count(outsideBmp + QStringLiteral("号楼")), 4);
}

TEST(UserInfoFieldRulesTest, ARefusedSaveShowsTheServersReasonOnlyWhenItIsText)
{
    const QString fallback = QStringLiteral("修改失败");
    EXPECT_EQ(Rules::failureText(QStringLiteral("昵称不可用"), fallback), QStringLiteral("昵称不可用"));
    EXPECT_EQ(Rules::failureText(JurvanSDLibraryBase::unsucceedErrorValue(QStringLiteral("Update user description error!")),
                                 fallback),
              fallback);
    // A QVariant holding 7 could be turned into the text "7", so the rule has to look at the type
    // held, not at whether it converts.
    EXPECT_EQ(Rules::failureText(QVariant(7), fallback), fallback);
    EXPECT_EQ(Rules::failureText(QVariant(), fallback), fallback);
}

TEST(UserInfoFieldRulesTest, TheAddressStartsWithTheSuffixOnlyUnderTheDefaultLabel)
{
    struct Case
    {
        QString address;
        bool defaultLabel;
        QString text;
        qsizetype cursor;
    };
    // An existing address puts the cursor at its end, 2 for "3幢"; the suffix alone keeps it at 0,
    // in front.
    const Case cases[] = {
        {QString(), true, QStringLiteral("号楼"), 0},
        {QString(), false, QString(), 0},
        {QStringLiteral("3幢"), true, QStringLiteral("3幢"), 2},
        {QStringLiteral("3幢"), false, QStringLiteral("3幢"), 2},
    };
    for (const Case &c : cases) {
        const auto prefill = Rules::addressPrefill(c.address, c.defaultLabel);
        EXPECT_EQ(prefill.text, c.text) << c.address.toStdString() << c.defaultLabel;
        EXPECT_EQ(prefill.cursor, c.cursor) << c.address.toStdString() << c.defaultLabel;
    }
}

} // namespace
