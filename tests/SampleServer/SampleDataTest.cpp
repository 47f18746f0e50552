#include "TestHttpClient.h"
#include "sample/Collections.h"
#include "support/LocalServer.h"

#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QJsonArray>
#include <QSet>
#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// As the server holds them: a recipe file gives its generated records.
QJsonArray collection(const QString &name)
{
    static sample::Collections loaded;
    static const bool readable = [] {
        QString error;
        const bool ok = loaded.load(LocalServer::bundledData() + QStringLiteral("/collections"), &error);
        EXPECT_TRUE(ok) << error.toStdString();
        return ok;
    }();
    EXPECT_TRUE(readable);
    const QJsonArray records = loaded.all(name);
    EXPECT_FALSE(records.isEmpty()) << name.toStdString();
    return records;
}

QSet<QString> valuesOf(const QJsonArray &records, const QString &field)
{
    QSet<QString> values;
    for (const QJsonValue &record : records)
        values.insert(record.toObject().value(field).toVariant().toString());
    return values;
}

TEST(SamplePortalData, HoldsThePortalTheClientExpects)
{
    EXPECT_EQ(collection("columns").size(), 25);
    EXPECT_EQ(collection("articles").size(), 99);
    EXPECT_EQ(collection("users").size(), 10);
    EXPECT_GE(collection("comments").size(), 40);
    EXPECT_GE(collection("posts").size(), 15);
}

// A merchant's product list shows each product's stock as the editor takes it (at most 9,999,
// none below 0: a sold-out product has 0).
TEST(SamplePortalData, NoProductHasANegativeStock)
{
    for (const QJsonValue &product : collection(QStringLiteral("products")))
        EXPECT_GE(product["stock"].toInt(), 0) << product["id"].toInt() << " " << product["name"].toString().toStdString();
}

// A tab shows its column's icon: the picture must name that column, not another one.
TEST(SamplePortalData, EveryTabsIconNamesItsColumn)
{
    QHash<QString, QString> labels;
    for (const QJsonValue &picture : collection(QStringLiteral("pictures")))
        labels.insert(picture["id"].toString(), picture["label"].toString());
    for (const QJsonValue &column : collection(QStringLiteral("columns"))) {
        const int hpos = column["hpos"].toInt();
        if (hpos < 1 || hpos > 9 || !column.toObject().contains(QStringLiteral("icon")))
            continue;
        const QString label = labels.value(column["icon"].toString());
        const QString names = column["name"].toString() + ' ' + column["htext"].toString();
        EXPECT_TRUE(!label.isEmpty() && names.contains(label))
            << column["clipId"].toInt() << " " << names.toStdString() << ": " << label.toStdString();
    }
}

TEST(SamplePortalData, RefersOnlyToRecordsThatExist)
{
    const QSet<QString> columns = valuesOf(collection("columns"), "clipId");
    const QSet<QString> articles = valuesOf(collection("articles"), "id");
    const QSet<QString> users = valuesOf(collection("users"), "userId");
    const QSet<QString> pictures = valuesOf(collection("pictures"), "id");

    // A picture without an entry is drawn with its id for a label.
    for (const QJsonValue &column : collection("columns")) {
        for (const char *field : {"image", "icon"})
            EXPECT_TRUE(pictures.contains(column[field].toString())) << column[field].toString().toStdString();
    }
    for (const QJsonValue &article : collection("articles")) {
        EXPECT_TRUE(columns.contains(article["clipId"].toVariant().toString()));
        if (article.toObject().contains("creator"))
            EXPECT_TRUE(users.contains(article["creator"]["userId"].toVariant().toString()));
        for (const QJsonValue &image : article["imageIds"].toArray())
            EXPECT_TRUE(pictures.contains(image.toString())) << image.toString().toStdString();
    }
    // A forum post's comments are listed under the post's id.
    const QSet<QString> posts = valuesOf(collection("posts"), "id");
    for (const char *comments : {"comments", "forumFloors"}) {
        for (const QJsonValue &comment : collection(comments)) {
            const QString commented = comment["articleId"].toVariant().toString();
            EXPECT_TRUE(articles.contains(commented) || posts.contains(commented)) << commented.toStdString();
            EXPECT_TRUE(users.contains(comment["userId"].toVariant().toString()));
        }
    }
    for (const QJsonValue &post : collection("posts"))
        EXPECT_TRUE(users.contains(post["creator"].toVariant().toString()));
    for (const QJsonValue &account : collection("accounts"))
        EXPECT_TRUE(users.contains(account["userId"].toVariant().toString()));
}

TEST(SamplePortalData, CountsTheCommentsEachArticleHas)
{
    QHash<QString, int> listed;
    for (const char *comments : {"comments", "forumFloors"}) {
        for (const QJsonValue &comment : collection(comments))
            ++listed[comment["articleId"].toVariant().toString()];
    }

    // Forum posts list their comments through the same calls as the articles.
    for (const char *records : {"articles", "posts"}) {
        for (const QJsonValue &record : collection(records))
            EXPECT_EQ(record["stat"]["comments"].toInt(), listed.value(record["id"].toVariant().toString()))
                << records << " " << record["id"].toInt();
    }
}

TEST(SamplePortalData, AnswersEveryArticleBody)
{
    LocalServer server;
    TestHttpClient client(server.port());

    for (const QString &id : valuesOf(collection("articles"), "id")) {
        const QJsonObject body = client.get("/api/article/body?type=textwithimage&articleId=" + id.toStdString()).object();
        EXPECT_EQ(body.value("code").toInt(-1), 0) << id.toStdString();
        EXPECT_FALSE(body.value("content").toString().isEmpty());
    }
}

TEST(SamplePortalData, StartUpCarriesEveryPartOfTheApp)
{
    LocalServer server;
    TestHttpClient client(server.port());

    const QJsonObject startup = client.get("/api/app/startup?p=build;version;user;feed;navi;css;score").object();

    for (const char *part : {"buildParam", "version", "user", "columns", "feed", "css", "scoreRules", "setting"})
        EXPECT_TRUE(startup.contains(part)) << part;
    const QJsonObject feed = startup.value("feed").toObject();
    EXPECT_EQ(feed.value("items").toArray().size(), 10);
    EXPECT_EQ(feed.value("next").toInt(), 10);
    EXPECT_EQ(feed.value("headlines").toArray().size(), 3);
    EXPECT_EQ(feed.value("items").toArray().at(0).toObject().value("article").toObject().value("id").toInt(), 3001);
    // The binding screen looks its rule up by name for the toast that follows a bound phone.
    const QJsonArray rules = startup.value("scoreRules").toArray();
    const auto phone = std::find_if(rules.begin(), rules.end(), [](const QJsonValue &rule) { return rule["name"] == "phone"; });
    ASSERT_NE(phone, rules.end());
    EXPECT_GT(phone->toObject().value("score").toInt(), 0);
    EXPECT_FALSE(phone->toObject().value("message").toString().isEmpty());
}

TEST(SamplePortalData, CommentsCarryEmoticonCodesLinksAndVoice)
{
    LocalServer server;
    TestHttpClient client(server.port());

    const QJsonArray comments = client.get("/api/article/comments?articleId=3013").json().toArray();
    QStringList texts;
    QStringList voices;
    for (const QJsonValue &comment : comments) {
        texts.append(comment["text"].toString());
        if (comment["type"].toInt() == 1)
            voices.append(comment["id"].toVariant().toString());
    }
    const QString all = texts.join('\n');
    for (const char *part : {"[微笑]", "[大笑]", "www.yunxi.cn/trail", "https://bbs.yunxi.cn/t/88", "0571-88886666"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(part))) << part;
    EXPECT_EQ(voices, (QStringList{"7053", "7050"}));
    for (const QString &voice : voices) {
        const HttpResult clip = client.get("/api/audio?audioId=" + voice.toStdString() + "&type=mp3");
        EXPECT_EQ(clip.status, 200) << voice.toStdString();
        EXPECT_FALSE(clip.body.isEmpty());
    }
}

TEST(SamplePortalData, TheMarketColumnHasHeadlinesWithAdSlots)
{
    LocalServer server;
    TestHttpClient client(server.port());

    const QJsonObject page = client.get("/api/clip/items?clipId=105").object();
    EXPECT_EQ(page.value("headlines").toArray().size(), 7);
    QStringList ads;
    for (const QJsonValue &article : page.value("articles").toArray()) {
        if (!article["ad"].toString().isEmpty())
            ads.append(article["itemId"].toVariant().toString() + " " + article["ad"].toString());
    }
    EXPECT_EQ(ads, (QStringList{"13008 yunxi-market-ad-1", "13020 yunxi-market-ad-2"}));
    EXPECT_EQ(client.get("/api/clip/items?clipId=101").object().value("headlines").toArray().size(), 3);
}

TEST(SamplePortalData, EveryRouteFileAnswers)
{
    LocalServer server;
    TestHttpClient client(server.port());
    QDirIterator routes(LocalServer::bundledData() + "/routes", QDir::Files, QDirIterator::Subdirectories);

    while (routes.hasNext()) {
        QString path = QDir(LocalServer::bundledData() + "/routes").relativeFilePath(routes.next());
        path = "/" + path.chopped(5);
        const HttpResult get = client.get(path.toStdString());
        const HttpResult post = client.postForm(path.toStdString(), {});
        EXPECT_TRUE(get.status == 200 || post.status == 200) << path.toStdString();
    }
}

} // namespace
