/*
 * Opens the article page and the comment list on sample data, writes each to a PNG and checks the
 * texts on display. Each test waits for the data first and for the window to come to rest second,
 * and only then draws, so that no half-loaded or moving screen is captured. Each then opens a
 * sheet through its real button in the navigation bar and repeats the wait, the shot and the
 * check.
 */
#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Sheets/JVSDDropDownSheet.h"
#include "ViewControllers/Article/ArticleDetail/ArticleDetailViewController.h"
#include "ViewControllers/Article/ArticleDetail/ArticleFontMenu.h"
#include "ViewControllers/Article/ArticleDetail/ArticleNativeBody.h"
#include "ViewControllers/Article/ArticleDetail/ArticleToolbarView.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTopBar.h"
#include "ViewControllers/Article/CommentList/CommentListViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"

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
    // The body does not exist until the article is there, so it is tested for null before its
    // elements are asked for.
    ASSERT_TRUE(waitUntil([page] { return page->nativeBody() && !page->nativeBody()->elementValues().isEmpty(); }));
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("article-native"));
    EXPECT_EQ(page->navigationBar()->frame(), QRectF(0, 0, 320, 64));
    // The author, the title, the date and the first paragraphs; the article's counts in the tool bar.
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(
        &window(), {QStringLiteral("老街茶客"), QStringLiteral("Lv.6"), QStringLiteral("来自: 云溪县（老街口）"),
                    QStringLiteral("云溪老街改造完工 这些新变化你注意到了吗"), QStringLiteral("2024-5-27"),
                    QStringLiteral("老街改造历时半年，青石板路面、沿街立面和排水管网都换了新颜。")}));
    // Built from the loaded article instead of fixed numbers, because likes can differ between
    // runs. With 12 likes and no comments, the list would be just "12".
    QStringList counts;
    for (qint64 count : {page->article()->likesCount, page->article()->commentsCount}) {
        if (count > 0) // no title for none
            counts.append(QString::number(count));
    }
    // Compares the whole list in order, so an extra text in the tool bar fails as well.
    EXPECT_EQ(uitest::visibleTexts(page->toolbar()), counts);

    // Sends the event a finger lifted inside the button would send, so the button's own wiring is
    // tested along with the menu.
    page->navigationBar()->fontButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    // The sheet may be null, so that is checked before its visibility. ASSERT stops the test here,
    // as the lines below use the sheet.
    ASSERT_TRUE(page->fontMenu()->sheet() && page->fontMenu()->sheet()->isVisible());
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("article-font-menu"));
    EXPECT_EQ(uitest::visibleTexts(page->fontMenu()->sheet()), QStringList({QStringLiteral("小"), QStringLiteral("中"), QStringLiteral("大")}));
}

TEST_F(ArticleScreenshotTest, CommentListAndItsFilter)
{
    auto *page = new CommentListViewController;
    page->setArticleId(QStringLiteral("3104"));
    // The total is handed in by the caller and is what the bar shows; it is independent of the
    // number of comments loaded, here 60 against 20.
    page->setCommentsCount(60);
    showRoot(new JurvanNavigationController(page));
    // Twenty comments are the first load, not the whole list of 60.
    ASSERT_TRUE(waitUntil([page] { return page->comments().size() == 20; }));
    // A toast still on display would be drawn into the picture.
    JVSDUtilitiesToast::removeToastFromParentView();
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("comment-list"));
    // The newest comments first, under the count in the bar, above the reply bar.
    const QStringList listed{QStringLiteral("评论 (60)"), QStringLiteral("溪畔阿明"), QStringLiteral("老街口那家豆浆油条，二十年的味道。"),
                             QStringLiteral("小鱼爱吃面"), QStringLiteral("推荐东门菜市场旁的拌面，一碗八块。"),
                             QStringLiteral("输入评论…"), QStringLiteral("发送")};
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), listed));

    // The title in the middle of the bar doubles as the button that opens the filter.
    page->navigationBar()->centerButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    ASSERT_TRUE(page->dropDownSheet() && page->dropDownSheet()->isVisible());
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("comment-list-filter"));
    // Searches inside the sheet only, so the same words elsewhere in the window would not satisfy
    // it.
    EXPECT_TRUE(uitest::showsTexts(page->dropDownSheet(), {QStringLiteral("全部评论"), QStringLiteral("来自应用的评论"),
                                                           QStringLiteral("来自微博的评论")}));
    // Uses the same texts as before the sheet opened, so a list that was emptied or reloaded with
    // other comments would fail.
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), listed)) << "the list stays under the sheet";
}

} // namespace
