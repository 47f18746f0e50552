/*
 * Checks the album that shows a comment's pictures and the article made from the comment for
 * sharing. The article tests look at the built content and at how a picture's size is found: from
 * its id, from the cached file or from a default. The last test makes the album by name, hands it
 * a comment as a property, turns it to a page and then replaces and removes the comment while it
 * is on screen.
 */
#include "ViewControllers/ImageArticle/ImageArticleTestSupport.h"

#include "Core/Config/AppDownloadPage.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Utilities/ImageCacheAccess.h"
#include "Platform/UI/Controls/Button.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Shop/CommentAlbumViewController.h"
#include "ViewControllers/Shop/JurvanAudioCommentAlbumArticle.h"

#include <QBuffer>
#include <QFileInfo>

namespace {

using CommentAlbumTest = imagearticletest::SamplePortalTest;

// An unset list means that the comment has no pictures entry at all, which is not the same as an
// empty list.
std::shared_ptr<JurvanAudioComment> comment(const QString &text, const std::optional<QStringList> &images)
{
    auto made = std::make_shared<JurvanAudioComment>();
    made->commentId = QStringLiteral("8801");
    made->commentUserName = QStringLiteral("溪畔阿明");
    made->commentText = text;
    made->images = images;
    return made;
}

// An id missing from the map gives (-1, -1), a size no picture has, so a failed check shows that
// the entry was absent.
QSize sizeOf(const JurvanArticle &article, const QString &imageId)
{
    const auto image = article.imageSizes->value(imageId);
    return image ? QSize(image->width, image->height) : QSize(-1, -1);
}

} // namespace

TEST_F(CommentAlbumTest, TheSharedArticleIsTheCommentWithItsPicturesMarkedAndSized)
{
    const auto article = JurvanAudioCommentAlbumArticle::article(
        *comment(QStringLiteral("好"), QStringList{QStringLiteral("a.640.480.0.1"), QStringLiteral("b.100.50.0.2")}));
    // The text comes first, then each id between its own pair of tags. Two pictures make four
    // tags, with two of them side by side in the middle.
    EXPECT_EQ(article->content, QStringLiteral("好##jurvanImageTag##a.640.480.0.1##jurvanImageTag##"
                                               "##jurvanImageTag##b.100.50.0.2##jurvanImageTag##"));
    // The size is read from the id itself: the second and third parts of a.640.480.0.1 are width
    // 640 and height 480.
    EXPECT_EQ(sizeOf(*article, QStringLiteral("a.640.480.0.1")), QSize(640, 480));
    EXPECT_EQ(sizeOf(*article, QStringLiteral("b.100.50.0.2")), QSize(100, 50));
    EXPECT_EQ(article->title, QStringLiteral("溪畔阿明的评论"));
    EXPECT_EQ(article->articleId, QStringLiteral("8801"));
    EXPECT_EQ(article->shareText, QStringLiteral("好"));
    EXPECT_EQ(article->welmUrl, AppDownloadPage::appDownURL());
    EXPECT_FALSE(article->isHtmlContent);
    EXPECT_TRUE(article->isShareable && article->cmtAble && article->likeAble);
    EXPECT_EQ(article->commentsCount, 0);

    // Without text or pictures the content is a null string and the ids stay unset, yet the size
    // map exists and is merely empty, so it can be read without a check.
    const auto bare = JurvanAudioCommentAlbumArticle::article(*comment(QString(), std::nullopt));
    EXPECT_TRUE(bare->content.isNull()) << "no text and no pictures: no content";
    EXPECT_FALSE(bare->imageIds.has_value());
    EXPECT_TRUE(bare->imageSizes->isEmpty());
}

// An id without its size takes the cached copy's (read from the file's header), else 300
// points at the screen's scale of 2.
TEST_F(CommentAlbumTest, AnIdWithoutItsSizeTakesTheCachedPictureOrThreeHundredPoints)
{
    // Neither square nor 600 wide, so swapped sides or the default size could not pass for the
    // cached one.
    QImage cached(123, 45, QImage::Format_RGB32);
    cached.fill(Qt::darkYellow);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    cached.save(&buffer, "PNG");
    const QString cachedId = QStringLiteral("cachedpicture");
    // QFile does not create missing folders, so opening the file for writing would fail without
    // this.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ImageCacheAccess::imagePathWithImageId(cachedId)).path()));
    QFile file(ImageCacheAccess::imagePathWithImageId(cachedId));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png);
    // Closing writes out what QFile still buffers; the size is read back from this file just
    // below.
    file.close();

    const auto article = JurvanAudioCommentAlbumArticle::article(
        *comment(QString(), QStringList{cachedId, QStringLiteral("nowhere.7")}));
    EXPECT_EQ(sizeOf(*article, cachedId), QSize(123, 45));
    // The id has a dot but no width and height, and no cached file: 300 points times the scale of
    // 2 gives 600 on each side.
    EXPECT_EQ(sizeOf(*article, QStringLiteral("nowhere.7")), QSize(600, 600));
}

TEST_F(CommentAlbumTest, OtherAreasMakeItByNameWithTheCommentAndTurnItToThePicture)
{
    auto made = ScreenByName::make(QStringLiteral("CommentAlbumViewController"));
    ASSERT_NE(made, nullptr);
    const auto floor = comment(QStringLiteral("河边的早市"), QStringList{QStringLiteral("portal.640.480.0.21"),
                                                                   QStringLiteral("portal.480.640.0.22"),
                                                                   QStringLiteral("portal.600.600.0.23")});
    // The property takes the comment under its base pointer type, so the variant is made with that
    // type and not with the comment's own.
    EXPECT_TRUE(ScreenByName::set(made.get(), "comment", QVariant::fromValue<pf::CodingPtr>(floor)));
    // Ownership leaves the smart pointer here, and the album is then handed to the navigation
    // stack by the push.
    auto *album = qobject_cast<CommentAlbumViewController *>(made.release());
    ASSERT_NE(album, nullptr);
    auto *home = new JVBaseViewController;
    showRoot(new JurvanNavigationController(home));
    {
        // The scope covers both the animated push and the page turn, so the title is read with no
        // animation under way.
        uitest::ImmediateAnimations immediate;
        home->navigationController()->pushViewController(album, true);
        // Called by name, as a caller without the album's header would; it returns false if no
        // such method takes an int and a bool. Pages count from 0, so index 1 shows as 2/3.
        EXPECT_TRUE(QMetaObject::invokeMethod(album, "setCurrentPageIndex", Q_ARG(int, 1), Q_ARG(bool, false)));
        uitest::settle();
    }
    EXPECT_EQ(album->navigationBar()->title(), QStringLiteral("2/3"));
    EXPECT_EQ(album->currentImageId(), QStringLiteral("portal.480.640.0.22"));
    ASSERT_NE(album->sharedArticle(), nullptr);
    EXPECT_EQ(album->sharedArticle()->title, QStringLiteral("溪畔阿明的评论"));
    EXPECT_EQ(album->sharedArticle()->imageIds, floor->images);
    EXPECT_FALSE(album->saveButton()->isHidden());
    EXPECT_FALSE(album->shareButton()->isHidden());

    // The album stands on its second page and the new comment has one picture, so the page has to
    // return to the first.
    album->setComment(comment(QString(), QStringList{QStringLiteral("portal.640.480.0.24")}));
    uitest::settle();
    EXPECT_EQ(album->navigationBar()->title(), QStringLiteral("1/1")) << "a new comment, shown at once";
    // A null comment is allowed: it empties the pictures and leaves no article to share.
    album->setCommentRecord(nullptr);
    EXPECT_TRUE(album->pictures().isEmpty());
    EXPECT_EQ(album->sharedArticle(), nullptr);
}
