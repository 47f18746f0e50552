#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Platform/UI/Controls/Button.h"
#include "UICommon/Sheets/JVSDDropDownSheet.h"
#include "ViewControllers/ArticleDetail/ArticleDetailViewController.h"
#include "ViewControllers/ArticleDetail/ArticleFontMenu.h"
#include "ViewControllers/ArticleDetail/ArticleNativeBody.h"
#include "ViewControllers/ArticleDetail/ArticleTopBar.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/CommentList/CommentListViewController.h"

namespace {

// The article screens drawn to PNG files beside the test program (screenshots/), for people to
// look at: a native article, its font menu, and the comment list with its filter sheet.
class ArticleScreenshotTest : public articletest::ArticleScreenTest
{
};

TEST_F(ArticleScreenshotTest, NativeArticleAndItsFontMenu)
{
    auto *page = new ArticleDetailViewController;
    page->setArticleId(QStringLiteral("3101"));
    showRoot(new JurvanNavigationController(page));
    ASSERT_TRUE(waitUntil([page] { return page->nativeBody() && !page->nativeBody()->elementValues().isEmpty(); }));
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("article-native"));

    page->navigationBar()->fontButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    ASSERT_TRUE(page->fontMenu()->sheet() && page->fontMenu()->sheet()->isVisible());
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("article-font-menu"));
}

TEST_F(ArticleScreenshotTest, CommentListAndItsFilter)
{
    auto *page = new CommentListViewController;
    page->setArticleId(QStringLiteral("3104"));
    page->setCommentsCount(60);
    showRoot(new JurvanNavigationController(page));
    ASSERT_TRUE(waitUntil([page] { return page->comments().size() == 20; }));
    JVSDUtilitiesToast::removeToastFromParentView();
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("comment-list"));

    page->navigationBar()->centerButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    ASSERT_TRUE(page->dropDownSheet() && page->dropDownSheet()->isVisible());
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("comment-list-filter"));
}

} // namespace
