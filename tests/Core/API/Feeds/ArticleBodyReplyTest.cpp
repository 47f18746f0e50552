/*
 * Puts the same replies through the three article readers of ArticleBodyReply and compares how
 * strict they are. Each outcome is boiled down to a short text, so one table row shows the three
 * results side by side.
 */
#include "Core/API/Feeds/ArticleBodyReply.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanArticle.h"
#include "Platform/Foundation/JsonReader.h"

#include <gtest/gtest.h>

namespace {

// What each reader makes of a reply: "none", or the article's id and whether its detail was read.
QString bodyReadingOf(const std::shared_ptr<JurvanArticle> &article)
{
    if (!article)
        return QStringLiteral("none");
    // An article without an id still gives "+detail", which keeps it apart from "none".
    return article->articleId + (article->hasDetailInfoLoaded ? QStringLiteral("+detail") : QString());
}

TEST(ArticleBodyReply, ReadsTheArticleAndItsDetailUnlessItIsAForm)
{
    // articleOf ignores refusals, so code 1 still yields an article with an empty id.
    // servedArticleOf rejects a non-zero code, a code sent as text and a non-zero result.
    // carriedArticleOf differs from it in one row, where result 2 comes without a code and the
    // article is kept. A transport error or an empty object gives no article in the three readers.
    const struct
    {
        const char *name;
        QByteArray body;
        std::optional<pf::Error> error;
        QString article; // of articleOf
        QString served;  // of servedArticleOf
        QString carried; // of carriedArticleOf
    } cases[] = {
        {"Article", R"({"id":"801","title":"春茶上新","content":"<p>新茶</p>"})", std::nullopt, "801+detail", "801+detail", "801+detail"},
        {"FormReadsNoDetail", R"({"id":"802","sellItem":{"itemId":"63","type":1}})", std::nullopt, "802", "802", "802"},
        {"AcceptedEnvelope", R"({"code":0,"id":"803"})", std::nullopt, "803+detail", "803+detail", "803+detail"},
        {"CodeAsText", R"({"code":"0","id":"805"})", std::nullopt, "805+detail", "none", "none"},
        {"Refused", R"({"code":1,"message":"文章已删除"})", std::nullopt, "+detail", "none", "none"},
        {"RefusedByResult", R"({"result":2,"id":"804"})", std::nullopt, "804+detail", "none", "804+detail"},
        {"Empty", R"({})", std::nullopt, "none", "none", "none"},
        {"NotADictionary", R"(["801"])", std::nullopt, "none", "none", "none"},
        {"Error", R"({"id":"801"})", pf::Error(QStringLiteral("NSURLErrorDomain"), -1001), "none", "none", "none"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QJsonValue> reply = pf::JsonReader::read(c.body);
        // The reply is dereferenced below, so a body that cannot be parsed has to end the test
        // here.
        ASSERT_TRUE(reply);
        EXPECT_EQ(bodyReadingOf(ArticleBodyReply::articleOf(*reply, c.error)), c.article);
        EXPECT_EQ(bodyReadingOf(ArticleBodyReply::servedArticleOf(*reply, c.error)), c.served);
        EXPECT_EQ(bodyReadingOf(ArticleBodyReply::carriedArticleOf(ReplyVerdict(*reply, c.error))), c.carried);
    }
}

} // namespace
