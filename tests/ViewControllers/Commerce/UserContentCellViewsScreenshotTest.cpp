// Every user and content cell view on a review page's grey, drawn offscreen at 320 × 568 to
// build/tests/screenshots/ for a look; the shot also checks what it shows.
#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewCell.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Controls/JurvanStarRating.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Commerce/ProductReviewUserInfoCellView.h"
#include "ViewControllers/Commerce/UserContentContainerCellView.h"
#include "ViewControllers/Shared/ProductParts/ContentInfoCellView.h"
#include "ViewControllers/Shared/ProductParts/ProductDateRatingView.h"

namespace {

// Lays the user lines and content blocks of product reviews one under another on white bands,
// waits for their pictures, writes a shot and checks texts, colours and sizes. band() does the
// stacking: it takes a view and a top and answers the top for the next one, so the views appear in
// the order of the calls. picturesArrived() is polled by both tests before the shot, because the
// images load after the views are laid out.
class UserContentCellViewsScreenshotTest : public forumtest::ForumCellsTest
{
protected:
    // A white band across the page holding the view with a margin of 10 (none for the views
    // that bring their own insets); answers the band's bottom.
    qreal band(JurvanCellView *view, qreal top, qreal margin = 10)
    {
        auto *white = new pf::View(root);
        white->setBackgroundColor(Qt::white);
        view->setParent(white);
        // The view is asked for its height at the width the margins leave: 300 with a margin of
        // 10, 320 with none.
        const QSizeF size = view->sizeThatFits(QSizeF(320 - 2 * margin, 0));
        view->setFrame(QRectF(margin, margin, size.width(), size.height()));
        white->setFrame(QRectF(0, top, 320, size.height() + 2 * margin));
        // Qt keeps a widget hidden when it is given a new parent or added to a visible one, so
        // both need show().
        white->show();
        view->show();
        // Adds a gap of 6 for the next band: a view 50 high at top 70 with margin 10 makes a band
        // from 70 to 140, and the answer is 146.
        return white->frame().bottom() + 6;
    }

    static bool picturesArrived(const ContentInfoCellView *view)
    {
        // With no cell visible this answers true, so the tests also check the number of cells.
        for (pf::CollectionViewCell *cell : view->collectionView()->visibleCells()) {
            auto *thumbnail = static_cast<pf::ImageView *>(cell->contentView()->viewWithTag(ContentInfoCellView::kThumbnailTag));
            if (!thumbnail || thumbnail->image().size().width() < 40)
                return false;
        }
        return true;
    }
};

TEST_F(UserContentCellViewsScreenshotTest, UserLinesContentBlockAndReviewTime)
{
    pageBar()->setTitle(QStringLiteral("商品评价"));

    auto *user = new UserInfoCellView;
    user->setName(QStringLiteral("溪畔阿明"));
    user->setImage(QStringLiteral("avatar.100.100.0.2001"));
    qreal top = band(user, 70);

    auto *timestamp = new TimestampUserInfoCellView;
    timestamp->setName(QStringLiteral("老陈修车铺"));
    timestamp->setImage(QStringLiteral("avatar.100.100.0.2010"));
    // This date is expected to read as one hour ago and the one given to dateRating, 3600 s
    // earlier, as two, so both texts depend on the current time the page sees.
    timestamp->setDate(QDateTime::fromSecsSinceEpoch(1717200000));
    top = band(timestamp, top);

    auto *reviewer = new ProductReviewUserInfoCellView;
    reviewer->setName(QStringLiteral("云溪小吃货"));
    reviewer->setImage(QStringLiteral("avatar.100.100.0.2003"));
    reviewer->setDate(QDateTime::fromSecsSinceEpoch(1717110000));
    reviewer->setRate(4);
    top = band(reviewer, top);

    auto *content = new ContentInfoCellView;
    content->setContent(QStringLiteral("补胎很快，师傅手艺好，价格公道，下次还来。"));
    content->setImages({QStringLiteral("review.400.300.0.1"), QStringLiteral("review.300.400.0.2"),
                        QStringLiteral("review.400.400.0.3")});
    top = band(content, top);

    auto *dateRating = new ProductDateRatingView;
    dateRating->setRate(5, QDateTime::fromSecsSinceEpoch(1717196400));
    // Margin 0, since this view brings its own insets; it is the last band, so the answer is not
    // needed.
    band(dateRating, top, 0);

    ASSERT_TRUE(waitUntil([&] {
        return picturesArrived(content) && reviewer->imageView()->image().size().width() > 20 &&
               user->imageView()->image().size().width() > 40;
    }));
    writeShot(QStringLiteral("user-lines-and-content"));

    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(
        root, {"商品评价", "溪畔阿明", "老陈修车铺", "1小时前", "云溪小吃货", "补胎很快，师傅手艺好，价格公道，下次还来。",
               "评价时间 ", "2小时前"}));
    // This text sits in a plain pf::Label, which the search for attributed labels would not find.
    EXPECT_TRUE(uitest::showsTexts<pf::Label>(root, {"评分 "}));
    EXPECT_EQ(content->collectionView()->visibleCells().size(), 3);
    EXPECT_EQ(reviewer->imageView()->borderColor(), skinColor(SkinPalette::k0));
    EXPECT_EQ(timestamp->detailTextLabel()->textColor(), skinColor(SkinPalette::c));
    EXPECT_EQ(reviewer->starRating()->rate(), 4);
    // The parent is the white band, and its bottom shows that all five bands fit on one screen.
    EXPECT_LE(dateRating->parentWidget()->geometry().bottom(), 568);
}

TEST_F(UserContentCellViewsScreenshotTest, ContainersWithAndWithoutContent)
{
    pageBar()->setTitle(QStringLiteral("商品留言"));
    struct Entry
    {
        const char *avatar;
        const char *name;
        const char *text;
        QStringList pictures;
    };
    const Entry entries[] = {
        {"avatar.100.100.0.2004", "河畔跑者",
         "周末人有点多，建议提前电话预约。等候区有空调，还送了一瓶水，环境比想象中好很多。",
         {"review.400.300.0.4", "review.400.300.0.5"}},
        {"avatar.100.100.0.2005", "阿花", "还没去过，想问下周日开门吗？", {}},
        {"avatar.100.100.0.2006", "只看不说", "", {}},
    };
    QList<UserContentContainerCellView *> containers;
    qreal top = 70;
    for (const Entry &entry : entries) {
        auto *container = new UserContentContainerCellView;
        container->setAvatar(QString::fromUtf8(entry.avatar));
        container->setName(QString::fromUtf8(entry.name));
        container->setContent(QString::fromUtf8(entry.text));
        QList<JurvanImageSource> pictures;
        for (const QString &id : entry.pictures)
            pictures.append(id);
        container->setImages(pictures);
        top = band(container, top, 0);
        containers.append(container);
    }
    // Avatars are awaited for all three, pictures for the first alone, as the others have none.
    ASSERT_TRUE(waitUntil([&] {
        for (UserContentContainerCellView *container : containers)
            if (container->userInfoCellView()->imageView()->image().size().width() < 40)
                return false;
        return picturesArrived(containers.first()->contentInfoCellView());
    }));
    writeShot(QStringLiteral("user-content-containers"));

    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(
        root, {"商品留言", "河畔跑者", "阿花", "还没去过，想问下周日开门吗？", "只看不说"}));
    EXPECT_EQ(containers.at(0)->contentInfoCellView()->collectionView()->visibleCells().size(), 2);
    // The second entry has text but no picture, and its collection view is hidden rather than left
    // empty.
    EXPECT_TRUE(containers.at(1)->contentInfoCellView()->collectionView()->isHidden());
    // 50 for the user line and 10 above and below make 70; the empty text and the empty picture
    // list add nothing.
    EXPECT_EQ(containers.at(2)->frame().height(), 10 + 50 + 10) << "a line without content is the user line alone";
    EXPECT_FALSE(containers.at(2)->bottomSeparator()->isHidden());
}

} // namespace
