// A review row filled from its record and measured at the screen's width: what each part shows,
// and the heights the picture strip and the text add.
#include "ViewControllers/Commerce/BuyerProductReviewsTableViewCell.h"

#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/ProductReview.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Controls/JurvanStarRating.h"
#include "ViewControllers/Commerce/ProductReviewCellView.h"
#include "ViewControllers/Commerce/ProductReviewUserInfoCellView.h"
#include "ViewControllers/Shared/ProductParts/ContentInfoCellView.h"
#include "ViewControllers/Shared/ProductParts/ProductReviewContentInfoCellView.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The image ids count from 1, so three pictures give review.640.480.0.1 to review.640.480.0.3, and
// a count of 0 leaves the list of images empty. A null text stands for a review without words.
std::shared_ptr<ProductReview> review(const QString &text, int pictures, int rate = 4)
{
    auto made = std::make_shared<ProductReview>();
    made->reviewId = QStringLiteral("9106");
    made->content = text;
    made->rate = rate;
    made->createTime = QDateTime::fromMSecsSinceEpoch(1717635600000);
    made->creator = std::make_shared<JurvanUser>();
    made->creator->userId = QStringLiteral("2003");
    made->creator->userName = QStringLiteral("老街茶客");
    for (int i = 0; i < pictures; ++i) {
        auto image = std::make_shared<JurvanImage>();
        image->imageId = QStringLiteral("review.640.480.0.%1").arg(i + 1);
        made->images.append(image);
    }
    return made;
}

// The record goes in by shared pointer, so a null one can be measured too, which the last check of
// the heights needs.
qreal height(const std::shared_ptr<ProductReview> &shown)
{
    return BuyerProductReviewsTableViewCell::heightOfProductReview(shown);
}

TEST(BuyerProductReviewsTableViewCell, ShowsTheReviewInItsParts)
{
    BuyerProductReviewsTableViewCell cell;
    // The rate of 0 replaces the helper's default of 4, to show that an unrated review still gets
    // its rating line.
    const auto shown = review(QStringLiteral("皮薄汁多"), 3, 0);
    cell.setProductReview(shown);
    ProductReviewCellView *view = cell.cellView();
    EXPECT_EQ(cell.productReview(), shown);
    // Shared pointers compare by address, so the row and its view must both hold this very record
    // and not an equal copy.
    EXPECT_EQ(view->data(), shown);
    EXPECT_EQ(cell.selectionStyle(), pf::TableViewCell::SelectionStyle::None);
    EXPECT_NE(qobject_cast<ProductReviewUserInfoCellView *>(view->userInfoCellView()), nullptr);
    EXPECT_NE(qobject_cast<ProductReviewContentInfoCellView *>(view->contentInfoCellView()), nullptr);
    EXPECT_EQ(view->reviewUserInfoCellView()->ratingLabel()->text(), ProductReviewUserInfoCellView::RatingTitle);
    EXPECT_EQ(view->reviewUserInfoCellView()->starRating()->rate(), 0) << "a rating of 0: five empty stars";
    EXPECT_EQ(view->contentInfoCellView()->data().size(), 3);
    EXPECT_TRUE(view->contentInfoCellView()->hasText());
    // The row must answer with exactly its view's size: a margin added by the row around the view
    // would break this.
    EXPECT_EQ(cell.sizeThatFits(QSizeF(320, 0)), view->sizeThatFits(QSizeF()));
}

// The strip adds its 50 points and the 7 above it, only when there is text above it; one
// measuring cell serves every row, so a row's height never depends on the row measured before.
TEST(BuyerProductReviewsTableViewCell, PicturesAndTextAddTheirHeights)
{
    // The heights are compared as differences, so the numbers hold whatever line height the font
    // has.
    const qreal textOnly = height(review(QStringLiteral("皮薄汁多"), 0));
    const qreal textAndPictures = height(review(QStringLiteral("皮薄汁多"), 3));
    const qreal picturesOnly = height(review(QString(), 2));
    const qreal neither = height(review(QString(), 0));
    EXPECT_EQ(textAndPictures - textOnly, ContentInfoCellView::kTextToStripGap + 50);
    // An empty review leaves out the gap under the reviewer as well. Pictures without text bring
    // that gap back, but not the gap between text and strip.
    EXPECT_EQ(picturesOnly - neither, UserContentContainerCellView::kUserToContentGap + 50);
    EXPECT_GT(height(review(QString(100, QChar(0x751C)), 0)), textOnly) << "a long text wraps";
    // The short text is measured again after a long text and an empty review, so anything the
    // measuring cell kept from them would show up as another height.
    EXPECT_EQ(height(review(QStringLiteral("皮薄汁多"), 0)), textOnly);
    EXPECT_EQ(height(nullptr), neither) << "no record measures as an empty review";
}

} // namespace
