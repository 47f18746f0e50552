/*
 * Checks the full-screen picture album: which pictures become pages, which page it opens on, when
 * it offers sharing, and how it saves. An article album is built from a sample article changed
 * beforehand, while a plain album gets its pictures directly and has no article to share. Each
 * album is shown in a navigation controller, and the checks on its buttons and title follow once
 * the queued work has run.
 */
#include "ViewControllers/ImageArticle/ImageArticleTestSupport.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Utilities/ImageCacheAccess.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/UI/Controls/Button.h"
#include "ViewControllers/Article/Albums/ArticleAlbumViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"

namespace {

using AlbumTest = imagearticletest::SamplePortalTest;

} // namespace

TEST_F(AlbumTest, OpensOnTheTappedPictureCountedAmongThoseShown)
{
    auto article = sampleArticle(3200);
    // The extra id at the front moves every later id one place on in the article's list, but pages
    // are counted without it, so picture 3103 is still expected at index 2.
    article->imageIds->insert(0, QStringLiteral("portal.1.1.0.1")); // no record: no page
    EXPECT_EQ(ArticleAlbumViewController::pageIndexOfImageId(*article, QStringLiteral("portal.640.960.0.3103")), 2);
    // An id that is not found falls back to the first page.
    EXPECT_EQ(ArticleAlbumViewController::pageIndexOfImageId(*article, QStringLiteral("unknown")), 0);

    auto *album = new ArticleAlbumViewController(article);
    // The page is chosen before the album is shown, so it opens there directly. Index 2 of 6 pages
    // reads "3/6" in the title.
    album->setCurrentPageIndex(ArticleAlbumViewController::pageIndexOfImageId(*article, QStringLiteral("portal.640.960.0.3103")), false);
    showRoot(new JurvanNavigationController(album));
    uitest::settle();
    EXPECT_EQ(album->pictures().size(), 6);
    EXPECT_EQ(album->navigationBar()->title(), QStringLiteral("3/6"));
    EXPECT_EQ(album->currentImageId(), QStringLiteral("portal.640.960.0.3103"));
    EXPECT_EQ(album->sharedArticle(), article);
    EXPECT_FALSE(album->shareButton()->isHidden());
    // Both buttons measure 25 by 25 and stand 69 in from their side of the 320 wide screen, which
    // puts the share button at 320 - 25 - 69 = 226.
    EXPECT_EQ(album->saveButton()->frame(), QRectF(69, 9.5, 25, 25));
    EXPECT_EQ(album->shareButton()->frame(), QRectF(320 - 25 - 69, 9.5, 25, 25));
}

TEST_F(AlbumTest, AnArticleThatIsNotShareableKeepsOnlyTheSaveButton)
{
    auto article = sampleArticle(3200);
    // Changed before the album is made, so that the album sees it from the start.
    article->isShareable = false;
    auto *album = new ArticleAlbumViewController(article);
    showRoot(new JurvanNavigationController(album));
    uitest::settle();
    EXPECT_TRUE(album->shareButton()->isHidden());
    EXPECT_FALSE(album->saveButton()->isHidden());
}

TEST_F(AlbumTest, APlainAlbumSavesByItsIdsOnceThePictureIsCached)
{
    const QString id = QStringLiteral("portal.640.960.0.3105");
    // Two pictures: the first known by its id, the second an image without one.
    auto *album = new CommonAlbumViewController({id, pf::Image()});
    showRoot(new JurvanNavigationController(album));
    EXPECT_EQ(album->sharedArticle(), nullptr);
    // Saving is tried only when the picture is in the cache, so the test first waits for the
    // download, for up to three seconds.
    ASSERT_TRUE(waitUntil([&] { return ImageCacheAccess::isCachedImageForId(id); }, 3000));
    // The library may already hold photos from other tests, so the check is for one more than
    // before, not for a fixed number. The photo arrives some time after the tap.
    const qsizetype before = pf::PhotoLibrary::photos().size();
    album->saveButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return pf::PhotoLibrary::photos().size() == before + 1; }, 3000));

    album->setCurrentPageIndex(1, false);
    EXPECT_TRUE(album->currentImageId().isEmpty()) << "a picture without an id cannot be saved";
}
