/*
 * Checks how article content is turned into the text the app lays out: HTML pages become plain
 * text with markers, and quote blocks in the text become quote records. The single steps are
 * tested first, then the call that loads a whole article detail and combines them. Quote
 * conversion changes the article it is given and returns that same article, or null when there was
 * nothing to convert. Fixed strings serve as input, and the tests share no state.
 */
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/CoreTestSupport.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanQuote.h"

#include <gtest/gtest.h>

namespace {

using Markup = JurvanSDLibraryContentMarkup;

// The source division after the content appears in no expected text, so the cases built on this
// page also check that it is dropped.
QString page(const QString &content)
{
    return QStringLiteral("<html><head><title>t</title></head><body><div class='content'>%1</div>"
                          "<div id='source-link'>来源：云溪日报</div></body></html>")
        .arg(content);
}

struct AbstractCase
{
    const char *name;
    QString content;
    QString expected;
};

void PrintTo(const AbstractCase &c, std::ostream *os)
{
    *os << c.name;
}

class HtmlAbstractTest : public ::testing::TestWithParam<AbstractCase>
{
};

TEST_P(HtmlAbstractTest, HtmlPagesBecomeMarkedPlainText)
{
    // A null QString equals an empty one, so this comparison does not tell the two apart for input
    // that is no page.
    EXPECT_EQ(Markup::formatArticleAbstractForCoreText(GetParam().content), GetParam().expected);
}

// In the picture case the host is matched whatever its case, and 123, the path part after img,
// ends up between the markers. In the entity case &#x4E91; and &#28330; are the hexadecimal and
// decimal forms of 云 and 溪. An unknown name such as &bogus; stays as written, and so does
// &#xD800;, since a lone surrogate is no character. In the last case both "old" and the first
// division go, because the text starts after the last opening content division.
INSTANTIATE_TEST_SUITE_P(
    Pages, HtmlAbstractTest,
    ::testing::Values(AbstractCase{"PlainTextIsNoPage", QStringLiteral("<b>粗体</b>正文"), QStringLiteral("")},
                      AbstractCase{"NilIsNoPage", QString(), QStringLiteral("")},
                      AbstractCase{"ParagraphsBecomeLines", page(QStringLiteral("<p>a</p><p>b</p>")),
                                   QStringLiteral("a\nb\n")},
                      AbstractCase{"LegacyPicturesBecomeMarkers",
                                   page(QStringLiteral("<p>x</p><img src=\"http://PIC.welm.net/img/123/1\">")),
                                   QStringLiteral("x\n##jurvanImageTag##123##jurvanImageTag##")},
                      AbstractCase{"OtherPicturesGo", page(QStringLiteral("<img src=\"http://example.org/a.jpg\">y")),
                                   QStringLiteral("y")},
                      AbstractCase{"ScriptsGoWithTheirCode", page(QStringLiteral("<script>var a = 1;</script>z")),
                                   QStringLiteral("z")},
                      AbstractCase{"EntitiesAreUnescaped",
                                   page(QStringLiteral("A &amp; B &lt;3&gt; &#x4E91;&#28330; &copy; &bogus; &#xD800;")),
                                   QStringLiteral("A & B <3> 云溪 © &bogus; &#xD800;")},
                      AbstractCase{"EverythingUpToTheLastContentDivisionGoes",
                                   QStringLiteral("<html><div class='content'>old<div class='content'>new</html>"),
                                   QStringLiteral("new")}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

std::shared_ptr<JurvanArticle> articleWithContent(const QString &content)
{
    auto article = std::make_shared<JurvanArticle>();
    article->content = content;
    return article;
}

TEST(JurvanSDLibraryContentMarkupTest, QuotesMoveIntoQuoteRecordsInTextOrder)
{
    const QString tag = Markup::QuoteTag;
    // A quote block runs from one tag to the next with a field per line. After conversion the id
    // alone stays between the tags, so the first block shrinks to tag, 42, tag, while its text
    // moves to the record. The layout can then find the record by that id.
    auto article = articleWithContent(
        QStringLiteral("前%1\nid=42\ntext=hello\n%1中%1\nid=7\nweiboName=溪畔\ntext=再见\n%1后").arg(tag));

    ASSERT_EQ(Markup::formatArticleQuote(article), article);

    EXPECT_EQ(article->content, "前" + tag + "42" + tag + "中" + tag + "7" + tag + "后");
    ASSERT_TRUE(article->quotes);
    // The count is checked fatally because the lines below index into the list.
    ASSERT_EQ(article->quotes->size(), 2);
    EXPECT_EQ(article->quotes->at(0)->quoteId, QStringLiteral("42"));
    EXPECT_EQ(article->quotes->at(0)->text, QStringLiteral("hello"));
    EXPECT_EQ(article->quotes->at(1)->quoteId, QStringLiteral("7"));
    EXPECT_EQ(article->quotes->at(1)->weiboName, QStringLiteral("溪畔"));
}

// The server's tags are matched whatever their case.
TEST(JurvanSDLibraryContentMarkupTest, AQuoteTagInAnotherCaseIsAQuote)
{
    // The opening tag is in upper case and the closing one in lower case, so the two ends of one
    // block need not agree either.
    auto article = articleWithContent(QStringLiteral("前##JURVANQUOTETAG##\nid=5\ntext=x\n##jurvanquotetag##后"));

    ASSERT_EQ(Markup::formatArticleQuote(article), article);
    ASSERT_TRUE(article->quotes);
    ASSERT_EQ(article->quotes->size(), 1);
    EXPECT_EQ(article->quotes->at(0)->quoteId, QStringLiteral("5"));
}

TEST(JurvanSDLibraryContentMarkupTest, ContentWithoutServerQuotesIsLeftAlone)
{
    const QString converted = QStringLiteral("%1\nid=42%1 and %142%1").arg(Markup::QuoteTag);
    auto article = articleWithContent(converted);
    // An earlier quote record is put in place to show that a refused conversion neither replaces
    // nor clears the list.
    article->quotes = QList<std::shared_ptr<JurvanQuote>>{JurvanQuote::fromString(QStringLiteral("id=1"))};

    EXPECT_EQ(Markup::formatArticleQuote(article), nullptr);
    EXPECT_EQ(Markup::formatArticleQuote(nullptr), nullptr);
    EXPECT_EQ(article->content, converted) << "an id line without its line feed stays in server form";
    ASSERT_TRUE(article->quotes);
    EXPECT_EQ(article->quotes->size(), 1);
}

TEST(JurvanSDLibraryContentMarkupTest, ContentForTheTextLayoutIsNeverNil)
{
    EXPECT_EQ(Markup::formatArticleContentForCoreText(QString()), QStringLiteral(""));
    // The comparison above would also pass for a null string, so this check is the one that proves
    // the result is not null.
    EXPECT_FALSE(Markup::formatArticleContentForCoreText(QString()).isNull());
    EXPECT_EQ(Markup::formatArticleContentForCoreText(QStringLiteral("正文")), QStringLiteral("正文"));
}

TEST(JurvanSDLibraryContentMarkupTest, ALoadedDetailHasItsAbstractAndItsQuotes)
{
    const QString html = page(QStringLiteral(
        "<p>\n看##jurvanLinkTag##1|官网|http://yunxi.example##jurvanLinkTag##</p>"
        "<img src=\"http://pic.welm.net/img/5/1\"><p>电话##jurvanLinkTag##0|客服|0571##jurvanLinkTag##</p>"));
    JurvanArticle htmlArticle;
    Markup::loadArticleDetailInfo(htmlArticle, QJsonObject{{"content", html}, {"type", 0}});
    EXPECT_EQ(htmlArticle.abstract, QStringLiteral("看官网\n电话客服"));
    EXPECT_TRUE(htmlArticle.hasDetailInfoLoaded);

    JurvanArticle marked;
    // A summary from before the load shows that loading overwrites it, even when the new content
    // yields none.
    marked.abstract = QStringLiteral("摘要");
    Markup::loadArticleDetailInfo(
        marked,
        QJsonObject{{"type", 1}, {"content", QStringLiteral("正文%1\nid=9\ntext=引\n%1").arg(Markup::QuoteTag)}});
    EXPECT_EQ(marked.abstract, QStringLiteral("")) << "only an HTML page gives a summary";
    // Loading also runs the quote conversion, so the content is already in its short form, with
    // the id between the tags.
    EXPECT_EQ(marked.content, "正文" + Markup::QuoteTag + "9" + Markup::QuoteTag);
    ASSERT_TRUE(marked.quotes);
    EXPECT_EQ(marked.quotes->size(), 1);
}

} // namespace
