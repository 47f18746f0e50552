/*
 * Checks the article columns, the search and the removal of articles on the sample server. Each
 * test talks over HTTP to its own server and compares the JSON with the known sample records. The
 * paging test follows the next value of each reply until it is -1. The removal test depends on its
 * order: the reader's refused call comes first, then the editor's removal, then the same removal
 * again.
 */
#include "TestHttpClient.h"
#include "support/LocalServer.h"

#include <QJsonArray>
#include <QSet>

#include <gtest/gtest.h>

namespace {

class FeedSampleDataTest : public ::testing::Test {
protected:
    QJsonObject get(const std::string &target, const httplib::Headers &headers = {})
    {
        return client.get(target, headers).object();
    }
    // Gives the article ids in the order of the reply, so that a test can ask whether one is
    // listed.
    static QList<int> ids(const QJsonArray &articles)
    {
        QList<int> list;
        for (const QJsonValue &article : articles)
            list.append(article.toObject().value("id").toInt());
        return list;
    }

    LocalServer server;
    TestHttpClient client{server.port()};
};

TEST_F(FeedSampleDataTest, TheGeneratedColumnPagesAThousandMixedArticles)
{
    QSet<int> seen;
    QSet<int> showTypes;
    int withNote = 0;
    int withPictures = 0;
    QString offset;
    int pages = 0;
    // The break comes before the increment, so pages counts the pages that have a follower: 50
    // pages leave it at 49. The limit of 60 ends the loop if -1 is never sent.
    for (; pages < 60; ++pages) {
        const QJsonObject page = get("/api/clip/items?clipId=111&offset=" + offset.toStdString());
        for (const QJsonValue &value : page.value("articles").toArray()) {
            const QJsonObject article = value.toObject();
            seen.insert(article.value("id").toInt());
            showTypes.insert(article.value("showType").toInt());
            withNote += article.contains("note") ? 1 : 0;
            // Counts articles with three pictures or more; those with one or two are left out.
            withPictures += article.value("imageIds").toArray().size() >= 3 ? 1 : 0;
        }
        if (page.value("next").toInt() == -1)
            break;
        offset = QString::number(page.value("next").toInt());
    }
    EXPECT_EQ(pages, 49) << "50 pages of 20";
    // The ids are kept in a set, so 1,000 also means that no article was repeated between pages.
    EXPECT_EQ(seen.size(), 1000);
    EXPECT_EQ(showTypes, (QSet<int>{0, 1}));
    EXPECT_EQ(withNote, 250);
    EXPECT_EQ(withPictures, 250);
}

TEST_F(FeedSampleDataTest, ColumnsOfEveryLayoutHaveTagsAndHeadlines)
{
    QHash<int, int> templates;
    // A column without a template is stored as -1, and a missing column reads as -1 below, so
    // neither can pass for template 0.
    for (const QJsonValue &value : get("/api/app/startup").value("columns").toArray())
        templates.insert(value["clipId"].toInt(), value["template"].toInt(-1));
    // Card 1, list 10, image waterfall 4, list with right images 18, image cells 34.
    const QList<QPair<int, int>> expected{{101, 0}, {102, 1}, {103, 4}, {110, 2}, {109, 3}, {112, 0}, {111, 1}};
    for (const auto &[clip, templateIndex] : expected)
        EXPECT_EQ(templates.value(clip, -1), templateIndex) << clip;
    for (int clip : {109, 110, 112}) {
        const QJsonObject page = get("/api/clip/items?clipId=" + std::to_string(clip));
        EXPECT_FALSE(page.value("headlines").toArray().isEmpty()) << clip;
        EXPECT_FALSE(page.value("clip").toObject().value("tags").toArray().isEmpty()) << clip;
    }
    EXPECT_EQ(get("/api/user/feeds?full=1").value("headlines").toArray().size(), 3)
        << "column headlines stay out of the home feed";
}

TEST_F(FeedSampleDataTest, SearchBringsPromotedItemsOnTheFirstPageOnly)
{
    // "时间" (time) is in two of the column's articles.
    const std::string keyword = "keyword=%E6%97%B6%E9%97%B4";
    // The keyword is 时间 as percent-encoded UTF-8. Its two matches fit on one page of 20.
    const QJsonObject first = get("/api/search/article?" + keyword + "&clipId=110&size=20&full=1").value("article").toObject();
    ASSERT_EQ(first.value("ads").toArray().size(), 1);
    EXPECT_EQ(first.value("ads").toArray().at(0)["article"]["id"].toInt(), 3072);
    EXPECT_EQ(first.value("items").toArray().size(), 2);

    // Offset 20 lies past both matches, so the items are empty, and the promoted item must not
    // come again either.
    const QJsonObject later =
        get("/api/search/article?" + keyword + "&clipId=110&size=20&offset=20&full=1").value("article").toObject();
    EXPECT_TRUE(later.value("ads").toArray().isEmpty());
    EXPECT_TRUE(later.value("items").toArray().isEmpty());
}

TEST_F(FeedSampleDataTest, OnlyAnEditorRemovesAnArticle)
{
    const httplib::Headers reader{{"token", client.signIn("aming")}};
    // The call takes an item id while the columns list article ids: item 13061 is article 3061.
    const QJsonObject refused = get("/api/user/removeItem?itemId=13061", reader);
    EXPECT_EQ(refused.value("code").toInt(), 1);
    // The code alone would not show that nothing was removed, so the column is read again.
    EXPECT_TRUE(ids(get("/api/clip/items?clipId=112").value("articles").toArray()).contains(3061));

    const httplib::Headers editor{{"token", client.signIn("xiaobian")}};
    EXPECT_EQ(get("/api/user/removeItem?itemId=13061", editor).value("code").toInt(-1), 0);
    EXPECT_FALSE(ids(get("/api/clip/items?clipId=112").value("articles").toArray()).contains(3061));
    // A second removal gets code 1, the same code as the reader's refusal.
    EXPECT_EQ(get("/api/user/removeItem?itemId=13061", editor).value("code").toInt(), 1) << "gone already";
}

} // namespace
