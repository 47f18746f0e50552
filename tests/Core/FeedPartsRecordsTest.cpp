#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanDiscover.h"
#include "Core/Model/JurvanDraft.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanIssue.h"
#include "Core/Model/JurvanIssueItem.h"
#include "Core/Model/JurvanQuote.h"
#include "Core/Model/JurvanRelatedIssue.h"
#include "Core/Model/JurvanSearchResultItem.h"
#include "Core/Model/JurvanSource.h"
#include "Core/Model/JurvanTopic.h"

#include <QRegularExpression>

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

using coretest::json;

class HeadlineSubclass : public JurvanHeadline {};

TEST(JurvanHeadline, AdMergeTakesTheLastMatch)
{
    auto headline = JurvanHeadline::fromDictionary(json(R"({"itemId": 5, "imageId": "i"})"));
    headline->setAdWithArticlesData(json(R"([{"itemId": 5, "ad": "a"}, {"itemId": "5", "ad": "b"}, {"itemId": 6, "ad": "c"}])"));
    EXPECT_EQ(headline->ad, "b");
    headline->setAdWithArticlesData(json(R"([{"itemId": 7, "ad": "x"}])"));
    EXPECT_EQ(headline->ad, "b");
    headline->setAdWithArticlesData(json(R"([])"));
    EXPECT_EQ(headline->ad, "b");
    headline->setAdWithArticlesData(json(R"([{"itemId": 5, "ad": {"k": 1}}])"));
    EXPECT_TRUE(headline->ad.isNull());

    auto article = JurvanArticle::fromDictionary(json(R"({"itemId": 5, "ad": {"ios": "slot"}})"));
    headline->setAdWithArticles({nullptr, article});
    EXPECT_EQ(headline->ad, "slot");

    auto textId = JurvanHeadline::fromDictionary(json(R"({"itemId": "12", "title": "t"})"));
    EXPECT_TRUE(textId->itemId.isNull());
    textId->setAdWithArticlesData(json(R"([{"ad": "none"}, 3])"));
    EXPECT_TRUE(textId->ad.isNull());
    textId->setAdWithArticles({nullptr});
    EXPECT_TRUE(textId->ad.isNull());
}

TEST(JurvanHeadline, ListComparison)
{
    const auto a = JurvanHeadline::fromDictionary(json(R"({"itemId": 1})"));
    const auto b = JurvanHeadline::fromDictionary(json(R"({"itemId": 2})"));
    auto c = JurvanHeadline::fromDictionary(json(R"({"itemId": 2})"));
    EXPECT_TRUE(JurvanHeadline::isHeadlines({a, b}, {a, c}));
    EXPECT_FALSE(JurvanHeadline::isHeadlines({a, b}, {b, a}));
    EXPECT_FALSE(JurvanHeadline::isHeadlines({a}, {a, b}));
    EXPECT_TRUE(JurvanHeadline::isHeadlines({}, {}));
    c->ad = "x";
    EXPECT_FALSE(JurvanHeadline::isHeadlines({a, b}, {a, c}));
    EXPECT_FALSE(JurvanHeadline::isHeadlines({a}, {std::make_shared<HeadlineSubclass>()}));
    EXPECT_FALSE(JurvanHeadline::isHeadlines({nullptr}, {nullptr}));
    EXPECT_TRUE(a->description().contains("itemId: 1; ad: (null); title: (null)>"));
}

TEST(ArticleParts, QuotesSourcesTopicsImages)
{
    const auto quote = JurvanQuote::fromString("\n\nid=9\nno equals sign\ntext=a=b\ncreateAt=x\nid=10\n");
    EXPECT_EQ(quote->quoteId, "10");
    EXPECT_EQ(quote->text, "a=b");
    EXPECT_EQ(quote->createAt.toMSecsSinceEpoch(), 0);
    EXPECT_FALSE(quote->quoteString().startsWith('\n'));
    EXPECT_FALSE(JurvanQuote::fromString(QString()));

    EXPECT_TRUE(JurvanSource::fromDictionary(json("{}")));
    EXPECT_EQ(JurvanSource::fromDictionary(json(R"({"desc": "http://s"})"))->sourceUrl, "http://s");
    EXPECT_TRUE(JurvanTopic::fromDictionary(json(R"({"star": 1})"))->hasFollowed);
    EXPECT_FALSE(JurvanTopic::fromDictionary(json(R"({"star": "1"})"))->hasFollowed);

    for (const char *noLink : {R"({"links": []})", R"({"links": [3]})", R"({"links": "x"})"})
        EXPECT_FALSE(JurvanImage::fromDictionary(json(noLink))->linkInfo) << noLink;
    const auto a = JurvanImage::fromDictionary(json(R"({"imageId": "i", "links": [{"u": 1}]})"));
    const auto b = JurvanImage::fromDictionary(json(R"({"imageId": "i"})"));
    EXPECT_TRUE(a->linkInfo);
    EXPECT_TRUE(*a == *b);
    EXPECT_TRUE(*a->copy() == *a);
}

TEST(SearchDiscoverIssues, Readings)
{
    const auto hit = JurvanSearchResultItem::fromDictionary(json(R"({"article": "x", "hot": "1", "clip": {"itemId": 1},
        "user": {"id": 2}, "audioComment": {"id": "c"}})"));
    EXPECT_FALSE(hit->article);
    EXPECT_FALSE(hit->hot);
    EXPECT_EQ(hit->clip->clipId, "1");
    EXPECT_EQ(hit->comment->commentId, "c");
    const auto article = JurvanSearchResultItem::fromDictionary(json(R"({"article": {"id": 3, "share": 1}, "hot": 1})"));
    EXPECT_TRUE(article->hot);
    EXPECT_TRUE(article->article->isShareable);

    struct Case { QByteArray dictionary; QString image; };
    const Case discovers[] = {
        {R"({"id": "2"})", "icon_discover_nearby.png"}, {R"({"id": "02"})", "icon_discover_nearby.png"},
        {R"({"id": 2})", "icon_discover_nearby.png"}, {R"({"id": "x"})", "icon_discover_recommend_interesting.png"},
        {R"({"name": "n"})", QString()},
    };
    for (const Case &c : discovers)
        EXPECT_EQ(JurvanDiscover::fromDictionary(json(c.dictionary))->image(), c.image) << c.dictionary.constData();

    const auto empty = JurvanIssue::fromDictionary(json(R"({"issue": {"id": 1}, "items": [], "related": []})"));
    EXPECT_FALSE(empty->issueItems);
    EXPECT_FALSE(empty->relatedIssues);
    const auto issue = JurvanIssue::fromDictionary(json(R"({"items": [{"id": 2, "abs": "b", "share": 1}, 5],
        "related": [{"title": "r", "image": "x"}]})"));
    ASSERT_EQ(issue->issueItems->size(), 1);
    EXPECT_EQ(issue->issueItems->first()->abs, "b");
    EXPECT_TRUE(issue->issueItems->first()->article->isShareable);
    EXPECT_FALSE(issue->relatedIssues->first()->imageInfo);
}

TEST(Drafts, IdsKindsAndEquality)
{
    const auto a = JurvanDraft::articleDraft();
    const auto b = JurvanDraft::articleDraft();
    const QRegularExpression uuid(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    EXPECT_TRUE(uuid.match(a->draftId()).hasMatch());
    EXPECT_NE(a->draftId(), b->draftId());
    EXPECT_FALSE(*a == *b);
    EXPECT_TRUE(*a == *a);
    EXPECT_EQ(JurvanDraft::postDraft()->draftType, JurvanDraft::Post);

    struct Case { qint32 kind; QString task; };
    const Case cases[] = {
        {0, "DraftArticleUploadTask"}, {1, "DraftPostUploadTask"}, {2, "DraftCommentToArticleUploadTask"},
        {3, "DraftContributeUploadTask"}, {4, "DraftZonePostUploadTask"}, {5, "DraftSendPostToArticleUploadTask"},
        {6, QString()}, {-1, QString()},
    };
    for (const Case &c : cases) {
        JurvanDraft draft;
        draft.draftType = c.kind;
        EXPECT_EQ(draft.uploadTaskClassName(), c.task) << c.kind;
    }
}

TEST(Drafts, DraftImagesKeepOnlyTheirOwnFileNames)
{
    auto image = JurvanDraftImage::withOriginImage(QImage(4, 4, QImage::Format_RGB32));
    EXPECT_FALSE(image->showImage().isNull());
    for (const char *unsafe : {"../../etc/passwd", "0123456789ABCDEF0123456789ABCDEF", "a/b", "", "x_y"})
        EXPECT_FALSE(image->setLocalImagePath(unsafe)) << unsafe;
    EXPECT_TRUE(image->localImagePath().isNull());
    EXPECT_TRUE(image->setLocalImagePath("0123456789abcdef0123456789abcdef"));

    JurvanDraftImage first;
    JurvanDraftImage second;
    EXPECT_TRUE(first == second);
    first.setAssetURL(QUrl("assets-library://asset/a.JPG?id=1"));
    second.setAssetURL(QUrl("assets-library://asset/a.JPG?id=2"));
    EXPECT_TRUE(first == second);
    second.imageId = "x";
    EXPECT_FALSE(first == second);
}

} // namespace
