/*
 * Checks how a scanned text is turned into an action and a value for the scanner to carry out. The
 * decision rests only on what is passed in: the text, the kind of code, the user's rights, the bar
 * code prefix and the app id. No screen, camera or server is needed. A bar code becomes a web
 * address made of the prefix and the escaped digits, and the second test checks that escaping by
 * itself.
 */
#include "ViewControllers/CodeScanner/CodeScanRules.h"

#include "ViewControllers/CodeScanner/CodeScannerSettings.h"

#include <gtest/gtest.h>

namespace {

using Action = CodeScanRules::Action;
constexpr int QR = CodeScannerSettings::TwoDimensional;
constexpr int Bar = CodeScannerSettings::Linear;
const QString kPrefix = QStringLiteral("http://bar.example/q?c=");
// Compared with the last part of an article link: one ending in /12 opens the article in the app,
// while /13 is only offered as a web link.
const QString kAppId = QStringLiteral("12");

} // namespace

TEST(CodeScanRules, RoutesByKindFormRightsAndPrefix)
{
    const struct
    {
        const char *name;
        QString text;
        int kind;
        bool rights;
        QString prefix;
        Action action;
        // What the action works on: article id 1001 out of .../7/1001/12, the bare number, the
        // full address, or the whole text of an invalid code. It is empty where rights are lacking
        // or nothing is to be done; Qt counts a null string as equal to an empty one.
        QString value;
    } cases[] = {
        {"article of this app", "x http://a.example/dedorir/article/7/1001/12 y", QR, false, kPrefix, Action::OpenArticle, "1001"},
        {"article of another app", "http://a.example/dedorir/article/7/1001/13", QR, false, kPrefix, Action::AskToOpenLink,
         "http://a.example/dedorir/article/7/1001/13"},
        {"article link in https", "https://a.example/dedorir/article/7/1001/12", QR, false, kPrefix, Action::InvalidCode,
         "https://a.example/dedorir/article/7/1001/12"},
        {"coupon number", "coupon://88000102", QR, true, kPrefix, Action::CheckCouponNumber, "88000102"},
        {"coupon without rights", "coupon://88000102", QR, false, kPrefix, Action::NoCouponRights, ""},
        {"coupon prefix alone", "coupon://", QR, true, kPrefix, Action::Nothing, ""},
        {"coupon prefix in capitals", "COUPON://88000102", QR, true, kPrefix, Action::InvalidCode, "COUPON://88000102"},
        {"order number", "order://70005202", QR, true, kPrefix, Action::UseOrderNumber, "70005202"},
        {"order without rights", "order://70005202", QR, false, kPrefix, Action::NoOrderRights, ""},
        {"order prefix alone", "order://", QR, true, kPrefix, Action::Nothing, ""},
        {"bare order number (an order page's voucher)", "70008801", QR, true, kPrefix, Action::UseOrderNumber, "70008801"},
        {"bare order number without rights", "70008801", QR, false, kPrefix, Action::NoOrderRights, ""},
        {"digits and more", "70008801a", QR, true, kPrefix, Action::InvalidCode, "70008801a"},
        {"web link", "http://news.example/a?b=1", QR, false, "", Action::AskToOpenLink, "http://news.example/a?b=1"},
        {"link in capitals", "HTTP://news.example", QR, false, kPrefix, Action::InvalidCode, "HTTP://news.example"},
        {"plain text", "你好", QR, false, kPrefix, Action::InvalidCode, "你好"},
        {"bar code", "6901234567892", Bar, false, kPrefix, Action::OpenURL, kPrefix + "6901234567892"},
        {"bar code, digits and hyphen", "978-7-111", Bar, false, kPrefix, Action::OpenURL, kPrefix + "978-7-111"},
        {"bar code without prefix", "6901234567892", Bar, false, "", Action::InvalidCode, "6901234567892"},
        {"unknown kind", "6901234567892", 0, true, kPrefix, Action::Nothing, ""},
    };
    for (const auto &c : cases) {
        const auto route = CodeScanRules::route({c.text, c.kind, c.rights, c.prefix, kAppId});
        EXPECT_EQ(route.action, c.action) << c.name;
        EXPECT_EQ(route.value, c.value) << c.name;
    }
}

TEST(CodeScanRules, BarCodeURLEscapesEverythingButLettersDigitsAndFewMarks)
{
    // Besides letters and digits only [ ] . - and _ stay as they are. A space becomes %20 and not
    // a plus sign, and the prefix keeps its own : / ? and = unescaped.
    EXPECT_EQ(CodeScanRules::barCodeURL(kPrefix, QStringLiteral("A&B/C=D?E#F+G:H;I@J$K!L(M)N~O'P,Q*R[S]T.U-V_W X")),
              kPrefix + "A%26B%2FC%3DD%3FE%23F%2BG%3AH%3BI%40J%24K%21L%28M%29N%7EO%27P%2CQ%2AR[S]T.U-V_W%20X");
    // Other characters are escaped byte by byte in UTF-8, so this single one, U+7801, gives the
    // three groups E7 A0 81.
    EXPECT_EQ(CodeScanRules::barCodeURL(kPrefix, QStringLiteral("码")), kPrefix + "%E7%A0%81");
}
