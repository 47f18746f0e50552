#include "UICommon/Articles/JVSDArticleListCell.h"

#include "Platform/UI/Controls/Label.h"
#include "UICategories/ImageHostFixture.h"
#include "UICommon/Articles/JVSDSpliterLabelView.h"
#include "UICommon/Images/JVSDBorderImageView.h"
#include "UICommon/Images/JurvanImageView.h"
#include "UICommon/UICommonTestSupport.h"
#include "support/WaitUntil.h"

namespace {

using JVSDArticleListCellTest = ShippedResourcesTest;

} // namespace

// The title (one line or two) with the source line 10 points under it stands in the middle of the
// row, so every row is as high and none has a gap of its own under its source line.
void expectTextsCentred(const JVSDArticleListCell &cell, qreal x)
{
    const QRectF title = cell.titleLabel()->frame();
    const QRectF spliter = cell.spliterLabel()->frame();
    EXPECT_EQ(title.x(), x);
    EXPECT_EQ(spliter.x(), x);
    EXPECT_EQ(spliter.top(), title.bottom() + 10);
    EXPECT_NEAR(title.top(), JVSDArticleListCell::height() - spliter.bottom(), 1) << "centred";
    EXPECT_GT(title.top(), 0);
}

TEST_F(JVSDArticleListCellTest, SampleTextsShowUntilTheScreenSetsItsOwn)
{
    JVSDArticleListCell cell(0, QStringLiteral("CellIdentifier"));
    EXPECT_EQ(JVSDArticleListCell::height(), 86);
    EXPECT_EQ(cell.titleLabel()->text(), JVSDArticleListCell::SampleTitle);
    EXPECT_EQ(cell.titleLabel()->numberOfLines(), 2);
    EXPECT_EQ(cell.titleLabel()->textColor(), skin("a"));
    EXPECT_EQ(cell.spliterLabel()->frame().width(), 320 - 29);
    EXPECT_EQ(cell.spliterLabel()->leftLabel()->text(), QStringLiteral("中国娱乐"));
    EXPECT_EQ(cell.spliterLabel()->spliterLabel()->text(), QStringLiteral("  /  "));
    EXPECT_EQ(cell.spliterLabel()->rightLabel()->text(), QStringLiteral("苹果公司"));
    expectTextsCentred(cell, 14.5);
    const qreal twoLines = cell.titleLabel()->frame().height();

    cell.setTitle(QStringLiteral("溪口老街修缮完工"));
    cell.setSourceName(QStringLiteral("云溪日报"));
    cell.setTopicName(QStringLiteral("城建"));
    EXPECT_NEAR(cell.titleLabel()->frame().height(), twoLines / 2, 1) << "one line";
    expectTextsCentred(cell, 14.5);
    EXPECT_EQ(cell.spliterLabel()->leftLabel()->text(), QStringLiteral("云溪日报"));
    EXPECT_EQ(cell.spliterLabel()->rightLabel()->text(), QStringLiteral("城建"));
}

namespace {

using JVSDArticleListCellImageTest = ImageHostFixture;

} // namespace

TEST_F(JVSDArticleListCellImageTest, APictureStandsAtTheLeftAndMovesTheTexts)
{
    JVSDArticleListCell cell(0, QStringLiteral("CellIdentifier"));
    cell.setTitle(QStringLiteral("溪口老街"));
    cell.setArticleImageId(QStringLiteral("portal.200.200.0.5"));
    JVSDBorderImageView *picture = cell.articleImageView();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->frame(), QRectF(15, 10, 62.5, 62.5));
    EXPECT_EQ(picture->borderWidth(), 0.5);
    expectTextsCentred(cell, 86.5);
    cell.setArticleImageId(QStringLiteral("portal.200.200.0.6"));
    EXPECT_EQ(cell.articleImageView(), picture) << "made once";
    EXPECT_TRUE(waitUntil([&] { return picture->imageView()->imageHasDisplayed(); }));
}
