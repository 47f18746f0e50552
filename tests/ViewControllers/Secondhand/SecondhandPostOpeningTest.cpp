/*
 * Checks when a post opens on the second-hand page instead of the page that routing chose.
 * givesWayToSecondhandPage() judges a page object by its type, and screenFor() returns the screen
 * to push for an article. The second test steers the routing through the article's fields and the
 * shared app status.
 */
#include "ViewControllers/Forum/Secondhand/SecondhandPostOpening.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "ViewControllers/Article/ArticleDetail/ArticleDetailViewController.h"
#include "ViewControllers/Article/ImageArticle/ImageArticleDetailViewController.h"
#include "ViewControllers/Article/PostDetail/PostDetailViewController.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleDetailViewController.h"
#include "ViewControllers/Forum/Secondhand/JurvanSHArticleDetailViewController.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Adds nothing to its base, so the test below depends on the type alone: forum pages give way
// together with their subclasses, while the article page does so only as its exact class.
class ForumPageOfAnotherKind : public ForumArticleDetailViewController
{
};

TEST(SecondhandPostOpening, OnlyForumPagesAndThePlainArticlePageGiveWay)
{
    EXPECT_TRUE(SecondhandPostOpening::givesWayToSecondhandPage(ArticleDetailViewController()));
    EXPECT_TRUE(SecondhandPostOpening::givesWayToSecondhandPage(ForumArticleDetailViewController()));
    EXPECT_TRUE(SecondhandPostOpening::givesWayToSecondhandPage(ForumPageOfAnotherKind()));

    // A subclass of the article page is a page of its own.
    EXPECT_FALSE(SecondhandPostOpening::givesWayToSecondhandPage(JurvanSHArticleDetailViewController()));
    EXPECT_FALSE(SecondhandPostOpening::givesWayToSecondhandPage(ImageArticleDetailViewController()));
    EXPECT_FALSE(SecondhandPostOpening::givesWayToSecondhandPage(PostDetailViewController()));
    EXPECT_FALSE(SecondhandPostOpening::givesWayToSecondhandPage(QObject()));
}

TEST(SecondhandPostOpening, PutsTheSecondhandPageWhereTheRoutingGivesAnArticleOrForumPage)
{
    auto article = std::make_shared<JurvanArticle>();
    article->articleId = QStringLiteral("3004");
    article->clipId = QStringLiteral("116");

    // Keeps the screen alive while the raw page pointer below looks into it.
    auto plain = SecondhandPostOpening::screenFor(article);
    auto *page = qobject_cast<JurvanSHArticleDetailViewController *>(plain.get());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->article(), article);
    EXPECT_TRUE(page->hidesBottomBarWhenPushed());

    // A post of a feed-style board routes to the forum page.
    auto board = std::make_shared<JurvanClip>();
    // The board's id equals the article's clipId, which ties the post to this board and its
    // layout.
    board->clipId = QStringLiteral("116");
    board->layout = 128;
    // The status object is shared by the whole process, so the board stays visible to later
    // routing until clearStatus() below removes it.
    JurvanAppStatus::sharedInstance().userColumns = {board};
    EXPECT_TRUE(qobject_cast<JurvanSHArticleDetailViewController *>(SecondhandPostOpening::screenFor(article).get()));
    JurvanAppStatus::sharedInstance().clearStatus();

    // With this action type the routing gives the image page, which does not give way. The bottom
    // bar is hidden on it all the same.
    article->actionType = 1;
    auto images = SecondhandPostOpening::screenFor(article);
    EXPECT_TRUE(qobject_cast<ImageArticleDetailViewController *>(images.get())) << "anything else is pushed unchanged";
    EXPECT_TRUE(images->hidesBottomBarWhenPushed());
    // A null article gives a null screen, so a caller has to check before pushing.
    EXPECT_FALSE(SecondhandPostOpening::screenFor(nullptr));
}

} // namespace
