/*
 * Checks how a page of product comments is read. pageOf gives the total and the next cursor, or
 * nothing when the reply is refused, has no code or comes with an error. The text for a failure is
 * taken from the same reply by ReplyVerdict, apart from pageOf. countOf, the reading of a single
 * count, is checked by itself.
 */
#include "Core/API/Commerce/ProductCommentsReply.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Text that does not parse gives an empty object rather than a failure, so a typo in a case would
// look like a reply without a code.
QJsonObject productCommentsJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

TEST(ProductCommentsReply, APageIsReadForCountCursorAndARefusalForItsMessage)
{
    // An unreadable total becomes 0 and an unreadable cursor "-1", and the page still counts. The
    // message column holds the fallback for accepted pages too, since they bring no message of
    // their own.
    const struct
    {
        const char *reply;
        bool isPage;
        qint32 total;
        QString next;
        QString message;
    } cases[] = {
        {R"({"code": 0, "total": 45, "next": 8941})", true, 45, "8941", "获取数据失败"},
        {R"({"code": 0, "total": "12", "next": "-1"})", true, 12, "-1", "获取数据失败"},
        {R"({"code": 0, "next": ""})", true, 0, "-1", "获取数据失败"},
        {R"({"code": 0, "total": "many", "next": {}})", true, 0, "-1", "获取数据失败"},
        {R"({"code": 5, "message": "商品留言暂时关闭"})", false, 0, QString(), "商品留言暂时关闭"},
        {R"({"code": 5, "message": ""})", false, 0, QString(), "获取数据失败"},
        {R"({"total": 3, "next": 8})", false, 0, QString(), "获取数据失败"},
    };
    const QString fallback = QStringLiteral("获取数据失败");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reply);
        const QJsonObject reply = productCommentsJson(c.reply);
        const auto page = ProductCommentsReply::pageOf(reply, std::nullopt);
        ASSERT_EQ(page.has_value(), c.isPage);
        EXPECT_EQ(ReplyVerdict(reply, std::nullopt).messageOr(fallback), c.message);
        // Total and cursor are compared for pages only; the values in the refused rows are
        // fillers.
        if (!page)
            continue;
        EXPECT_EQ(page->total, c.total);
        EXPECT_EQ(page->next, c.next);
    }
    EXPECT_FALSE(ProductCommentsReply::pageOf(productCommentsJson(R"({"code": 0})"), pf::Error("NSURLErrorDomain", -1005)));
    // A text that contains JSON is not parsed again, so it is no dictionary.
    EXPECT_FALSE(ProductCommentsReply::pageOf(QJsonValue(QStringLiteral("{}")), std::nullopt));
}

TEST(ProductCommentsReply, CountsAreReadAsTextThenAsWholeNumbers)
{
    EXPECT_EQ(ProductCommentsReply::countOf(QJsonValue(7)), 7);
    // Blanks around the number are ignored, while text that is no number gives 0.
    EXPECT_EQ(ProductCommentsReply::countOf(QJsonValue(QStringLiteral(" 12 "))), 12);
    EXPECT_EQ(ProductCommentsReply::countOf(QJsonValue(QStringLiteral("many"))), 0);
    EXPECT_EQ(ProductCommentsReply::countOf(QJsonValue()), 0);
}

} // namespace
