// The product page's sale line, seller block, description and recommendation measured and laid
// out at 320 points with the CJK font's own metrics.
#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Text/NSAttributedStringExtensions.h"
#include "ViewControllers/Commerce/ProductDescriptionView.h"
#include "ViewControllers/Commerce/ProductRecommendedCellView.h"
#include "ViewControllers/Commerce/ProductRecommendedUserInfoCellView.h"
#include "ViewControllers/Commerce/ProductSaleInfoView.h"
#include "ViewControllers/Commerce/ProductSellerInfoCellView.h"
#include "ViewControllers/Commerce/SellerInfoCellView.h"
#include "ViewControllers/Shared/ProductParts/ContentInfoCellView.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// A width of 0 asks for the label's free size; any other width limits the lines and leaves the
// height open. The step through float drops tiny excesses before rounding up: 20.000000001 becomes
// 20 and not 21, so the results can be compared exactly with laid-out frames.
QSizeF natural(const RLBAttributedLabel *label, qreal width = 0)
{
    const QSizeF fit = label->sizeThatFits(QSizeF(width, width > 0 ? std::numeric_limits<qreal>::max() : 0));
    return QSizeF(std::ceil(float(fit.width())), std::ceil(float(fit.height())));
}

// Counts taps that reach the avatar's own delegate, which inside the seller block must be none.
class Avatar : public UserInfoCellViewDelegate
{
public:
    void cellViewDidClickAvatar(UserInfoCellView *) override { ++taps; }
    int taps = 0;
};

class ProductInfoCellsTest : public forumtest::ForumCellsTest
{
protected:
    // Sizes the view from its content, so fill it before calling this; text set later would leave
    // the old frame in place. The layout is forced here because the tests read subview frames
    // straight after.
    template <typename View>
    View *placed(View *view, qreal width = 320)
    {
        view->setParent(root);
        view->setFrame(QRectF(QPointF(), view->sizeThatFits(QSizeF(width, 0))));
        view->show();
        view->layoutIfNeeded();
        return view;
    }
};

// Among these cases only a rate of exactly 0 reads as no rating; -1 is printed as a number like
// the rest. 4.75 lies halfway between two decimals and must come out as 4.8, and 5 keeps its
// decimal as 5.0.
TEST_F(ProductInfoCellsTest, SalesLineTexts)
{
    struct Case
    {
        qint64 paid;
        qint64 finished;
        double rate;
        const char *text;
    };
    const Case cases[] = {{36, 35, 0, "付款 36  成交 35  无评分"},
                          {52, 52, 4.75, "付款 52  成交 52  评分 4.8"},
                          {0, 0, 5, "付款 0  成交 0  评分 5.0"},
                          {1, 0, -1, "付款 1  成交 0  评分 -1.0"}};
    for (const Case &c : cases) {
        ProductSaleInfoView view;
        view.setTotal(c.paid, c.finished, c.rate);
        EXPECT_EQ(view.detailTextLabel()->text(), QString::fromUtf8(c.text));
    }
}

TEST_F(ProductInfoCellsTest, PriceAndSalesShareTheBottomAndSplitTheWidth)
{
    struct Case
    {
        const char *name;
        qint64 paid;
    };
    // A short sales line keeps its width; a very long one stops at 55 % of the content width.
    const Case cases[] = {{"short", 36}, {"long", 123456789012345678}};
    // The same number serves as paid and finished, so the long case has two 18-digit counts in its
    // line and is sure to pass the limit.
    for (const Case &c : cases) {
        auto *view = new ProductSaleInfoView;
        view->setPrice(Money::fromCents(1850));
        view->setTotal(c.paid, c.paid, 4.5);
        placed(view);
        // 304 points remain between the side insets of 8, so the sales line may take at most 0.55
        // × 304 = 167.2.
        const qreal content = 320 - 16;
        const QSizeF price = natural(view->textLabel());
        const QSizeF sales = natural(view->detailTextLabel());
        // The taller of the two texts sets the height, with 8 above it and 16 below.
        EXPECT_EQ(view->frame().height(), std::max(price.height(), sales.height()) + 8 + 16) << c.name;
        const QRectF salesFrame = view->detailTextLabel()->frame();
        EXPECT_EQ(salesFrame.width(), std::min(sales.width(), 0.55 * content)) << c.name;
        EXPECT_EQ(salesFrame.right(), 320 - 8) << c.name;
        // The sales line ends 5 points higher than the price, so the two share the bottom area but
        // not the same bottom edge.
        EXPECT_EQ(salesFrame.bottom(), view->frame().height() - 16 - 5) << c.name;
        const QRectF priceFrame = view->textLabel()->frame();
        EXPECT_EQ(priceFrame.left(), 8) << c.name;
        EXPECT_EQ(priceFrame.bottom(), view->frame().height() - 16) << c.name;
        EXPECT_LE(priceFrame.right(), salesFrame.left()) << c.name;
    }
    // With neither price nor totals set the height collapses to 0, insets included, while a width
    // of 0 still answers 320.
    EXPECT_EQ(ProductSaleInfoView().sizeThatFits(QSizeF()), QSizeF(320, 0)) << "nothing to show takes no room";
}

// Measures the block from top to bottom, then clicks on the avatar to see that the inner views
// leave touches to the block.
TEST_F(ProductInfoCellsTest, SellerBlockIsHeaderGapAndOwnersLineAndOnlyTheBlockTakesTouches)
{
    auto *block = new ProductSellerInfoCellView;
    Avatar avatar;
    block->sellerInfoCellView()->setDelegate(&avatar);
    block->setName(QStringLiteral("溪口早餐铺"));
    block->setSoldRateAttributedString(
        NSAttributedStringExtensions::attributedStringWithSold(36, QStringLiteral("已售"), 4.5, QColor()));
    placed(block);

    const QRectF header = block->accessoryCellView()->frame();
    const QRectF seller = block->sellerInfoCellView()->frame();
    // The insets differ: 10 on the left and 8 on the right, which together make the 18 taken off
    // the width below.
    EXPECT_EQ(header.topLeft(), QPointF(10, 8));
    EXPECT_EQ(header.width(), 320 - 18);
    EXPECT_EQ(block->accessoryCellView()->textLabel()->text(), QStringLiteral("商家信息"));
    EXPECT_EQ(block->accessoryCellView()->textLabel()->attributedText().attributeAt(AttributedText::FontAttribute, 0).value<QFont>(),
              pf::Font::boldSystem(13));
    EXPECT_EQ(seller.top(), header.bottom() + 8);
    EXPECT_EQ(seller.height(), 50) << "the owner's line is the avatar's height";
    // Top inset, header, gap, the owner's line of 50 and a bottom inset of 10.
    EXPECT_EQ(block->frame().height(), 8 + header.height() + 8 + 50 + 10);
    EXPECT_FALSE(block->accessoryCellView()->accessoryButton()->isUserInteractionEnabled());
    EXPECT_FALSE(block->sellerInfoCellView()->isUserInteractionEnabled());

    // Sent to the window and not to the image view, so the normal search for a touch target
    // decides who gets it. (25, 25) is the middle of the 50 point avatar.
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {},
                      block->sellerInfoCellView()->imageView()->mapTo(&window(), QPoint(25, 25)));
    EXPECT_EQ(avatar.taps, 0) << "the avatar inside the block is not a target of its own";
}

TEST_F(ProductInfoCellsTest, OwnersNameAndSalesAreOneCentredBlock)
{
    auto *line = new SellerInfoCellView;
    line->setName(QStringLiteral("桂花巷手工面馆"));
    line->setSoldRateAttributedString(
        NSAttributedStringExtensions::attributedStringWithSold(41, QStringLiteral("已售"), 4, QColor()));
    placed(line, 300);
    const QRectF texts = line->textsRect();
    const QSizeF name = natural(line->textLabel());
    const QSizeF sales = natural(line->detailTextLabel());
    // The two heights and the gap of 6 are added first and rounded up once. Rounding each part
    // would give another centre: 17.3 + 6 + 14.3 rounds to 38, while 18 + 6 + 15 makes 39.
    const qreal block = std::ceil(float(line->textLabel()->sizeThatFits(QSizeF()).height() + 6 +
                                        line->detailTextLabel()->sizeThatFits(QSizeF()).height()));
    EXPECT_EQ(texts.left(), 50 + 8);
    // Half of the height left over goes above the name, which centres name, gap and sales as a
    // unit beside the avatar.
    EXPECT_EQ(line->textLabel()->frame(), QRectF(texts.left(), texts.top() + (texts.height() - block) / 2,
                                                 name.width(), name.height()));
    EXPECT_EQ(line->detailTextLabel()->frame(),
              QRectF(texts.left(), line->textLabel()->frame().bottom() + 6, sales.width(), sales.height()));
}

// The 5 point gap under the name stays even with no description, so the height is then 8 + name +
// 5 + 0 + 8.
TEST_F(ProductInfoCellsTest, DescriptionKeepsNameAndGapWithoutADescription)
{
    const QString desc = QStringLiteral("猪骨熬汤八小时，手工碱水面，每天限量一百碗，卖完即止。汤底不加味精，面条现压现煮。");
    struct Case
    {
        const char *name;
        QString desc;
    };
    const Case cases[] = {{"with description", desc}, {"none", QString()}};
    for (const Case &c : cases) {
        auto *view = new ProductDescriptionView;
        view->setName(QStringLiteral("招牌骨汤面"));
        view->setDesc(c.desc);
        placed(view);
        // The texts wrap at 300, 20 less than the view's width, so their heights must be measured
        // at that width.
        const qreal name = natural(view->textLabel(), 300).height();
        const qreal text = c.desc.isEmpty() ? 0 : natural(view->detailTextLabel(), 300).height();
        EXPECT_EQ(view->frame().height(), 8 + name + 5 + text + 8) << c.name;
        EXPECT_EQ(view->detailTextLabel()->frame().top(), 8 + name + 5) << c.name;
        EXPECT_EQ(view->detailTextLabel()->text(), c.desc.isNull() ? QString("") : c.desc) << c.name;
    }
    // Compares the description label with a plain one of the same text and a 12 point font; what
    // the first is taller by must come from line spacing alone.
    ProductDescriptionView spaced;
    spaced.setDesc(desc);
    RLBAttributedLabel plain;
    plain.setFont(pf::Font::system(12));
    plain.setNumberOfLines(0);
    plain.setText(desc);
    const qreal oneLine = natural(&plain).height();
    // The number of wrapped lines isn't fixed, since it depends on the font, so it is worked out
    // from the heights.
    const qreal lines = std::round(natural(&plain, 300).height() / oneLine);
    // A single line has no gap, and the comparison below would then say nothing about spacing.
    ASSERT_GE(lines, 2);
    // Spacing lies between lines only, so 3 lines add 2 × 4 = 8 points. The tolerance of 1 takes
    // up the rounding of both heights.
    EXPECT_NEAR(natural(spaced.detailTextLabel(), 300).height() - natural(&plain, 300).height(), 4 * (lines - 1), 1)
        << "lines 4 apart";
}

TEST_F(ProductInfoCellsTest, RecommendationIsUserLineAndLeadReason)
{
    auto *view = new ProductRecommendedCellView;
    view->setName(QStringLiteral("河畔跑者"));
    view->setRegionString(QStringLiteral("云溪县"));
    view->setContent(QStringLiteral("汤头浓，面筋道，早上去人少。"));
    placed(view);
    // The getter returns a more general type and static_cast checks nothing at run time, so this
    // line must change if the recommendation ever uses another user view.
    auto *user = static_cast<ProductRecommendedUserInfoCellView *>(view->userInfoCellView());
    EXPECT_EQ(user->frame(), QRectF(10, 10, 300, 32));
    EXPECT_EQ(user->textLabel()->frame().topLeft(), QPointF(32 + 8, 0)) << "name at the avatar's top";
    EXPECT_EQ(user->detailTextLabel()->frame().bottom(), 32) << "region at the avatar's bottom";
    const AttributedText reason = view->contentInfoCellView()->textLabel()->attributedText();
    // The view puts the lead words before the content itself. The colour and font at index 0 are
    // therefore those of the lead and not of the reason that follows.
    EXPECT_TRUE(reason.string().startsWith(QStringLiteral("推荐理由：汤头浓")));
    EXPECT_EQ(reason.attributeAt(AttributedText::ForegroundColorAttribute, 0).value<QColor>(), QColor(249, 135, 0));
    EXPECT_TRUE(reason.attributeAt(AttributedText::FontAttribute, 0).value<QFont>().bold());
    EXPECT_EQ(view->contentInfoCellView()->frame().top(), user->frame().bottom() + 8);
    EXPECT_TRUE(view->bottomSeparator()->isHidden());

    // Clearing the content takes away the reason together with the 8 point gap above it, leaving
    // 10 + 32 + 10 = 52. The width asked for is 100, yet the answer is still 320.
    view->setContent(QString());
    EXPECT_EQ(view->sizeThatFits(QSizeF(100, 0)), QSizeF(320, 10 + 32 + 10)) << "the user line and the insets only";
}

} // namespace
