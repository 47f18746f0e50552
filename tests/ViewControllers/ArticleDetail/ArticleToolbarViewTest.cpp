#include "ViewControllers/FrameTestSupport.h"

#include "Platform/UI/Controls/Button.h"
#include "ViewControllers/Article/ArticleDetail/ArticleToolbarView.h"

namespace {

using frametest::FrameTest;

class ArticleToolbarViewTest : public FrameTest
{
protected:
    ArticleToolbarView toolbar{QRectF(0, 524, 320, 44)};
};

TEST_F(ArticleToolbarViewTest, SpreadsTheVisibleButtonsByTheirNumber)
{
    EXPECT_EQ(ArticleToolbarView::buttonPositions(1), (QList<qreal>{128}));
    EXPECT_EQ(ArticleToolbarView::buttonPositions(2), (QList<qreal>{32, 224}));
    EXPECT_EQ(ArticleToolbarView::buttonPositions(3), (QList<qreal>{32, 128, 224}));
    EXPECT_EQ(ArticleToolbarView::buttonPositions(4), (QList<qreal>{8, 88, 168, 248}));
    EXPECT_TRUE(ArticleToolbarView::buttonPositions(0).isEmpty());

    toolbar.likeButton()->setHidden(true);
    toolbar.layoutToolbarButtons();
    EXPECT_EQ(toolbar.commentButton()->frame(), QRectF(32, 0, 64, 44));
    EXPECT_EQ(toolbar.moreButton()->frame(), QRectF(224, 0, 64, 44));

    toolbar.shareButton()->setHidden(false);
    toolbar.likeButton()->setHidden(false);
    toolbar.layoutToolbarButtons();
    EXPECT_EQ(toolbar.likeButton()->frame().x(), 8);
    EXPECT_EQ(toolbar.shareButton()->frame().x(), 88);
    EXPECT_EQ(toolbar.commentButton()->frame().x(), 168);
    EXPECT_EQ(toolbar.moreButton()->frame().x(), 248);
    EXPECT_EQ(toolbar.viewWithTag(ArticleToolbarView::LikeTag), toolbar.likeButton());
    EXPECT_EQ(toolbar.viewWithTag(ArticleToolbarView::MoreTag), toolbar.moreButton());
}

TEST_F(ArticleToolbarViewTest, ShowsTheOpinionAndTheCounts)
{
    toolbar.setLikeCount(0);
    EXPECT_TRUE(toolbar.likeButton()->title(pf::Control::Normal).isEmpty());
    toolbar.setLikeCount(1);
    EXPECT_EQ(toolbar.likeButton()->title(pf::Control::Normal), QStringLiteral("1"));

    toolbar.resetButtonsWithOpinion(1, true);
    EXPECT_EQ(toolbar.likeButton()->titleColor(pf::Control::Normal), ArticleToolbarView::LikedTitleColor);
    EXPECT_EQ(toolbar.commentButton()->titleColor(pf::Control::Normal), ArticleToolbarView::CommentedTitleColor);
    // -1 keeps the colour of the like count; 0 takes the skin's text colour.
    toolbar.resetButtonsWithOpinion(-1, false);
    EXPECT_EQ(toolbar.likeButton()->titleColor(pf::Control::Normal), ArticleToolbarView::LikedTitleColor);
    toolbar.resetButtonsWithOpinion(0, false);
    EXPECT_EQ(toolbar.likeButton()->titleColor(pf::Control::Normal),
              JurvanSDSkinManager::sharedInstance().getSkinColor(QStringLiteral("a")));
}

} // namespace
