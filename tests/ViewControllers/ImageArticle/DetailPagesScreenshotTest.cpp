/*
 * Opens the detail screens with sample articles served locally and writes the test window to PNG
 * files. Each test sets up a screen, hands it to show(), which puts it in a navigation controller
 * and lets events run, and then calls writeShot(). The pictures are not compared with a reference:
 * a test fails when a file cannot be written or, on the issue screen, when the expected rows do
 * not arrive.
 */
#include "ViewControllers/ImageArticle/ImageArticleTestSupport.h"

#include "Core/Model/JurvanArticle.h"
#include "Platform/UI/ViewRenderer.h"
#include "ViewControllers/Albums/ArticleAlbumViewController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/ImageArticle/ImageArticleDetailViewController.h"
#include "ViewControllers/ImageFlow/ArticleImagesFlowViewController.h"
#include "ViewControllers/Issue/AtlasArticleViewController.h"
#include "Platform/UI/TableView.h"

#include <QCoreApplication>

namespace {

// The image article, image flow and album screens of the sample portal, drawn to PNG files
// beside the test program (screenshots/), for people to look at.
class DetailPagesScreenshotTest : public imagearticletest::SamplePortalTest
{
protected:
    void show(pf::ViewController *screen)
    {
        showRoot(new JurvanNavigationController(screen));
        // Pictures load from the local server while events run; a shot taken straight after
        // showRoot() could catch views that are still empty.
        processEventsFor(600);
        uitest::settle();
    }
    void writeShot(const QString &name)
    {
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
        QDir().mkpath(folder);
        EXPECT_TRUE(pf::ViewRenderer::writePng(&window(), QDir(folder).filePath(name + QStringLiteral(".png"))));
    }
};

} // namespace

TEST_F(DetailPagesScreenshotTest, ImageArticlePortraitAndLandscape)
{
    auto *page = new ImageArticleDetailViewController;
    page->setArticle(sampleArticle(3200));
    page->setStartIndex(1);
    show(page);
    writeShot(QStringLiteral("image_article_portrait"));
    // A turn of the device is imitated by hand: the window is resized, then the stack's view and
    // the page's view get the same 568 by 320 frame.
    window().resize(568, 320);
    page->navigationController()->view()->setFrame(QRectF(0, 0, 568, 320));
    page->view()->setFrame(QRectF(0, 0, 568, 320));
    processEventsFor(400);
    uitest::settle();
    writeShot(QStringLiteral("image_article_landscape"));
}

TEST_F(DetailPagesScreenshotTest, ImageFlowAndAlbum)
{
    auto *flow = new ArticleImagesFlowViewController;
    flow->setArticle(sampleArticle(3201));
    show(flow);
    writeShot(QStringLiteral("image_flow"));

    auto *album = new ArticleAlbumViewController(sampleArticle(3200));
    album->setCurrentPageIndex(2, false);
    flow->navigationController()->pushViewController(album, false);
    processEventsFor(600);
    uitest::settle();
    writeShot(QStringLiteral("article_album"));
}

TEST_F(DetailPagesScreenshotTest, IssueAtRestAndScrolled)
{
    auto *issue = new AtlasArticleViewController;
    issue->setArticle(sampleArticle(3202));
    show(issue);
    // The issue's rows may come after show() returns, so the shot waits for all seven; ASSERT
    // stops the test before it draws a half-filled table.
    ASSERT_TRUE(waitUntil([&] { return issue->tableViewNumberOfRowsInSection(issue->tableView(), 0) == 7; }, 3000));
    processEventsFor(600);
    uitest::settle();
    writeShot(QStringLiteral("issue_at_rest"));
    issue->tableView()->setContentOffset(QPointF(0, 240));
    processEventsFor(600);
    uitest::settle();
    writeShot(QStringLiteral("issue_scrolled"));
}
