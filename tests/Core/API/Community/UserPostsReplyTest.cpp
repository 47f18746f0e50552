/*
 * Runs a table of replies through UserPostsReply::pageOf and compares what comes back: a page of
 * records with its next cursor, or nothing. A list under items makes a page, unless an error came
 * with the reply.
 */
#include "Core/API/Community/UserPostsReply.h"

#include "Core/Model/JurvanArticle.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TEST(UserPostsReply, ADictionaryWithAnItemsListIsAPageOfItsArticles)
{
    // Only the two dictionaries become records; the text, the number and the null are skipped, and
    // the numeric ids 10 and 30 read back as the strings "10" and "30".
    const QJsonArray items{QJsonObject{{"id", 10}}, "文章", 7, QJsonValue(), QJsonObject{{"id", 30}, {"imageId", "portal.1.1"}}};
    const struct
    {
        const char *name;
        QJsonValue reply;
        std::optional<pf::Error> error;
        bool isPage;
        QStringList articleIds;
        QString next; // null when the page named none
    } cases[] = {
        {"Page", QJsonObject{{"items", items}, {"next", 20}}, std::nullopt, true, {"10", "30"}, "20"},
        {"WithCode", QJsonObject{{"code", 0}, {"items", QJsonArray()}, {"next", "-1"}}, std::nullopt, true, {}, "-1"},
        {"UnreadableNext", QJsonObject{{"items", QJsonArray()}, {"next", QJsonObject()}}, std::nullopt, true, {}, QString()},
        {"ItemsNoList", QJsonObject{{"items", "[]"}, {"next", 20}}, std::nullopt, false, {}, QString()},
        {"WithoutItems", QJsonObject{{"next", -1}}, std::nullopt, false, {}, QString()},
        {"NoDictionary", QJsonArray{QJsonObject{{"items", items}}}, std::nullopt, false, {}, QString()},
        {"Error", QJsonObject{{"items", items}}, pf::Error("NSURLErrorDomain", -1005), false, {}, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto page = UserPostsReply::pageOf(c.reply, c.error);
        ASSERT_EQ(page.has_value(), c.isPage);
        if (!page)
            continue;
        QStringList ids;
        for (const auto &article : page->records)
            ids.append(article->articleId);
        EXPECT_EQ(ids, c.articleIds);
        EXPECT_EQ(page->next, c.next);
        // QString compares null and empty as equal, so the line above alone would let "" pass for
        // no next.
        EXPECT_EQ(page->next.isNull(), c.next.isNull());
        // The two other pages have no records, and last() needs one.
        if (!page->records.isEmpty())
            EXPECT_EQ(page->records.last()->imageId, QStringLiteral("portal.1.1")) << "the detail fields are read";
    }
}

} // namespace
