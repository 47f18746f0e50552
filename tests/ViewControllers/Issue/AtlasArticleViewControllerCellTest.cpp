/*
 * Checks the issue card's row heights, its look with and without a picture, and the tap on its
 * creator row. issueItem() builds the records, where an empty image id gives a plain card and a
 * missing creator makes the card fall back to the application's name and icon. Cells are created
 * directly, without a table, so a test sets the frame and asks for layout itself before it reads
 * positions.
 */
#include "ViewControllers/Article/Issue/AtlasArticleViewControllerCell.h"
#include "ViewControllers/Article/Issue/AtlasArticleViewControllerCellDelegate.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanIssueItem.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Utilities/UtilHelper.h"

#include "ViewControllers/FrameTestSupport.h"

namespace {

// An article without a creator keeps a null pointer there, which the cell has to cope with.
std::shared_ptr<JurvanIssueItem> issueItem(const QString &imageId, const QString &abstract, bool withCreator = true)
{
    auto item = std::make_shared<JurvanIssueItem>();
    item->abs = abstract;
    item->article = std::make_shared<JurvanArticle>();
    item->article->title = QStringLiteral("云溪老街的清晨");
    item->article->imageId = imageId;
    if (withCreator) {
        item->article->creator = std::make_shared<JurvanUser>();
        item->article->creator->userName = QStringLiteral("溪畔阿明");
    }
    return item;
}

// Keeps the item it was last told about, so a test can compare it with the one given to the cell.
class RecordingDelegate : public AtlasArticleViewControllerCellDelegate
{
public:
    std::shared_ptr<JurvanIssueItem> clicked;
    void createUserHeadImageViewClick(const std::shared_ptr<JurvanIssueItem> &item) override { clicked = item; }
};

// The shipped resources, for the application's icon.
using AtlasArticleViewControllerCellTest = frametest::FrameTest;

} // namespace

TEST(AtlasArticleViewControllerCell, RowHeightsByKindOfCard)
{
    using Cell = AtlasArticleViewControllerCell;
    EXPECT_EQ(Cell::heightWithIssueItem(*issueItem(QStringLiteral("portal.640.480.0.1"), QStringLiteral("摘要"))), 210);
    EXPECT_EQ(Cell::heightWithIssueItem(*issueItem(QString(), QString())), 75);
    const qreal oneLine = Cell::heightWithIssueItem(*issueItem(QString(), QStringLiteral("一行摘要")));
    const qreal long3 = Cell::heightWithIssueItem(*issueItem(QString(), QString(200, QChar(u'溪'))));
    EXPECT_GT(oneLine, 75);
    EXPECT_GT(long3, oneLine);
    // A plain card is 75 points high plus its abstract, and the abstract's share stops growing at
    // 52, so 200 characters give 127.
    EXPECT_EQ(long3, 75 + 52) << "three lines at most";
}

// Uses the fixture because the fallback icon is read from the resources. Its suite name differs
// from the plain tests' one since GoogleTest does not allow TEST and TEST_F in the same suite.
TEST_F(AtlasArticleViewControllerCellTest, APictureCardSetsItsTextsOnThePictureAndAReusedCellTurnsGrey)
{
    AtlasArticleViewControllerCell cell(QStringLiteral("issue"));
    cell.setFrame(QRectF(0, 0, 320, 210));
    cell.setIssueItem(issueItem(QStringLiteral("portal.640.480.0.1"), QStringLiteral("老街的早点铺子排起了长队")));
    // Frames are up to date only after layout, so it is forced before they are read.
    cell.layoutIfNeeded();
    EXPECT_TRUE(cell.hasImage());
    EXPECT_FALSE(cell.shadeView()->isHidden());
    EXPECT_EQ(cell.titleLabel()->textColor(), QColor(Qt::white));
    EXPECT_NEAR(cell.detailLabel()->frame().bottom(), 174.5, 0.01) << "5 points above the middle line";
    EXPECT_NEAR(cell.titleLabel()->frame().bottom(), cell.detailLabel()->frame().top() - 10, 0.01);
    EXPECT_EQ(cell.createUserView()->frame(), QRectF(0, 180, 320, 29));

    // The same cell gets a plain item, as when a table reuses it: the picture, the white title and
    // the abstract of the first item must not linger.
    cell.setIssueItem(issueItem(QString(), QString(), false));
    cell.layoutIfNeeded();
    EXPECT_FALSE(cell.hasImage());
    EXPECT_TRUE(cell.backgroundImageView()->isHidden());
    EXPECT_EQ(cell.titleLabel()->textColor(), QColor(67, 67, 67));
    EXPECT_TRUE(cell.detailLabel()->isHidden()) << "no abstract, no detail text";
    EXPECT_EQ(cell.createUserView()->nameLabel()->text(), UtilHelper::currentAppSoftName());
    EXPECT_FALSE(cell.createUserView()->leftImageView()->image().isNull()) << "the application's icon";
}

TEST(AtlasArticleViewControllerCell, ATapOnTheCreatorRowTellsTheDelegateTheItem)
{
    AtlasArticleViewControllerCell cell(QStringLiteral("issue"));
    RecordingDelegate delegate;
    cell.setDelegate(&delegate);
    auto item = issueItem(QString(), QStringLiteral("摘要"));
    cell.setIssueItem(item);
    EXPECT_EQ(cell.createUserView()->nameLabel()->text(), QStringLiteral("溪畔阿明"));
    cell.tapClick();
    // Comparing shared pointers checks that the delegate got the very same item, not an equal
    // copy.
    EXPECT_EQ(delegate.clicked, item);
}
