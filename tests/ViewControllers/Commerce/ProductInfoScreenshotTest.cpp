// The product page's information cells, the price corner with its status chips and the
// commitments popup, drawn offscreen at 320 × 568 to build/tests/screenshots/ for a look; each
// shot also checks what it shows.
#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Text/NSAttributedStringExtensions.h"
#include "ViewControllers/Commerce/ProductCommitmentDetailView.h"
#include "ViewControllers/Commerce/ProductCommitmentInfoCellView.h"
#include "ViewControllers/Commerce/ProductDescriptionView.h"
#include "ViewControllers/Commerce/ProductPriceStatusCellView.h"
#include "ViewControllers/Commerce/ProductRecommendedCellView.h"
#include "ViewControllers/Commerce/ProductSaleInfoView.h"
#include "ViewControllers/Commerce/ProductSellerInfoCellView.h"
#include "ViewControllers/Commerce/ProductStatusIndicatorsCellView.h"
#include "ViewControllers/Commerce/SellerInfoCellView.h"
#include "ViewControllers/Shared/ProductParts/JurvanMaximumSpacingCollectionView.h"

namespace {

// Shared by the page and the popup. The five titles together are too wide for one row at 320,
// which the check for a second row relies on; the popup takes the three in the middle.
const QStringList kCommitments{QStringLiteral("当日现做"), QStringLiteral("不满意可退"), QStringLiteral("假一赔十"),
                               QStringLiteral("送货上门"), QStringLiteral("七天无理由退换")};

// The pointers below stay null until buildProductPage() has run. The test of the price corners
// doesn't call it and builds its own views instead.
class ProductInfoScreenshotTest : public forumtest::ForumCellsTest
{
protected:
    // The view across the page under the last one, 8 points of the page's grey between them
    // when asked; answers its bottom.
    qreal stack(JurvanCellView *view, qreal top, qreal gap = 8)
    {
        // The view must have its content by now, since its height is measured here once. A later
        // change would neither resize it nor move the views stacked below it.
        view->setParent(root);
        view->setFrame(QRectF(QPointF(0, top + gap), view->sizeThatFits(QSizeF(320, 0))));
        view->show();
        view->layoutIfNeeded();
        return view->frame().bottom();
    }

    // The information cells of a retail product page in their page order.
    void buildProductPage()
    {
        // Every cell is filled first and stacked after, and each bottom returned is the top for
        // the next. The sale line starts at 64 and the commitments follow it directly; from the
        // seller on there are 8 points between cells.
        pageBar()->setTitle(QStringLiteral("商品详情"));
        sale = new ProductSaleInfoView;
        sale->setPrice(Money::fromCents(1800));
        sale->setTotal(41, 40, 4.5);
        qreal top = stack(sale, 64, 0);

        commitments = new ProductCommitmentInfoCellView;
        QList<ProductCommitmentInfo> infos;
        for (const QString &title : kCommitments)
            infos << ProductCommitmentInfo::commitmentInfoWithText(title);
        commitments->setCommitmentInfos(infos);
        top = stack(commitments, top, 0);

        seller = new ProductSellerInfoCellView;
        seller->setName(QStringLiteral("桂花巷手工面馆"));
        seller->setImage(QStringLiteral("avatar.100.100.0.2002"));
        seller->setSoldRateAttributedString(
            NSAttributedStringExtensions::attributedStringWithSold(41, QStringLiteral("已售"), 4.5, QColor()));
        top = stack(seller, top);

        description = new ProductDescriptionView;
        description->setName(QStringLiteral("招牌骨汤面"));
        description->setDesc(QStringLiteral("猪骨熬汤八小时，手工碱水面，每天限量一百碗，卖完即止。汤底不加味精，面条现压现煮，"
                                            "配一碟自家腌的酸豆角。"));
        top = stack(description, top);

        recommended = new ProductRecommendedCellView;
        recommended->setName(QStringLiteral("河畔跑者"));
        recommended->setImage(QStringLiteral("avatar.100.100.0.2004"));
        recommended->setRegionString(QStringLiteral("云溪县"));
        recommended->setContent(QStringLiteral("汤头浓，面筋道，早上七点去人最少，记得加一份卤蛋。"));
        stack(recommended, top);
        // Carries out layouts still pending, so that the shot and the frame checks see the final
        // positions.
        pf::LayoutScheduler::flush();
    }

    // The avatars come in after the page is built, so both tests poll this before they take their
    // shot. An image that isn't there has no width; the limits of 40 and 20 lie below the 50 and
    // 32 points at which the two avatars are shown.
    bool avatarsArrived() const
    {
        return seller->sellerInfoCellView()->imageView()->image().size().width() > 40 &&
               recommended->userInfoCellView()->imageView()->image().size().width() > 20;
    }

    ProductSaleInfoView *sale = nullptr;
    ProductCommitmentInfoCellView *commitments = nullptr;
    ProductSellerInfoCellView *seller = nullptr;
    ProductDescriptionView *description = nullptr;
    ProductRecommendedCellView *recommended = nullptr;
};

// Waits for the avatars before the shot, then checks texts, wrapping and the stack as a whole.
TEST_F(ProductInfoScreenshotTest, InformationCellsOfAProductPage)
{
    buildProductPage();
    ASSERT_TRUE(waitUntil([this] { return avatarsArrived(); }));
    writeShot(QStringLiteral("product-info-cells"));

    // Attributed labels and plain ones are different classes and are searched separately. The
    // commitment titles are therefore looked up in a call of their own.
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(
        root, {"商品详情", "￥18.00", "付款 41  成交 40  评分 4.5", "商家信息", "桂花巷手工面馆", "招牌骨汤面", "河畔跑者",
               "云溪县"}));
    EXPECT_TRUE(uitest::showsTexts<pf::Label>(root, {"当日现做", "七天无理由退换"}));
    EXPECT_EQ(commitments->collectionView()->visibleCells().size(), kCommitments.size());
    // Two 11 point rows with 9 above and below make 40, and with space between the rows the height
    // must be more than that.
    EXPECT_GT(commitments->frame().height(), 9 + 2 * 11 + 9) << "the commitments wrap to a second row";
    EXPECT_EQ(seller->frame().top(), commitments->frame().bottom() + 8);
    EXPECT_LE(recommended->frame().bottom(), 568) << "the whole stack fits the screen";
    EXPECT_EQ(sale->textLabel()->attributedText().attributeAt(AttributedText::ForegroundColorAttribute, 0).value<QColor>(),
              QColor(249, 135, 0));
}

// The page is built in full first so that the popup is drawn over real content, and the avatars
// behind it must be there for the shot as well.
TEST_F(ProductInfoScreenshotTest, CommitmentsPopupOverThePage)
{
    buildProductPage();
    // mid(1, 3) skips the first title and takes the next three, which pair by position with the
    // three details. Keep both lists the same length and in the same order.
    auto *popup = new ProductCommitmentDetailView(
        kCommitments.mid(1, 3),
        {QStringLiteral("收货后不满意，二十四小时内可申请退款。"),
         QStringLiteral("店内商品均为正品，如经核实为假货，按售价的十倍赔付，由平台先行垫付。"), QStringLiteral("送货上门")},
        root);
    // The popup covers the whole root, which is why the card's centre below is the middle of the
    // 320 × 568 screen.
    popup->setFrame(root->bounds());
    popup->show();
    popup->layoutIfNeeded();
    ASSERT_TRUE(waitUntil([this] { return avatarsArrived(); }));
    writeShot(QStringLiteral("product-commitments-popup"));

    // The third text is the end of the longest detail, so finding it shows that the wrapped text
    // is there down to its last words.
    EXPECT_TRUE(uitest::showsTexts<pf::Label>(popup, {"商家保证", "假一赔十", "由平台先行垫付。", "送货上门"}));
    const QRectF card = popup->containerView()->frame();
    EXPECT_EQ(card.width(), 271);
    EXPECT_EQ(card.center(), QPointF(160, 284));
    EXPECT_GT(card.top(), 64);
    // The button's frame is relative to the card, so a bottom equal to the card's height means
    // that it sits flush with the lower edge.
    EXPECT_EQ(popup->button()->frame().bottom(), card.height());
    EXPECT_EQ(popup->seperator()->backgroundColor(), skinColor(SkinPalette::k));
}

// Stacks three price corners with the same content, so that any difference between them comes from
// width and from which part is hidden.
TEST_F(ProductInfoScreenshotTest, PriceCornersWithWrappingChips)
{
    pageBar()->setTitle(QStringLiteral("团购详情"));
    const QList<ProductStatusIndicator> chips{{QStringLiteral("已参团:"), QStringLiteral("8"), {}},
                                              {QStringLiteral("还差:"), QStringLiteral("7成团"), {}},
                                              {QStringLiteral("限购:"), QStringLiteral("每人2件"), {}}};
    struct Corner
    {
        qreal width;
        bool pill;
    };
    // Wide with chips, narrow with chips, and narrow with the amount text in their place.
    const Corner corners[] = {{320, true}, {190, true}, {190, false}};
    QList<ProductPriceStatusCellView *> views;
    qreal top = 64;
    for (const Corner &corner : corners) {
        auto *view = new ProductPriceStatusCellView(QRectF(), root);
        view->setPrice(Money::fromCents(2990), Qt::white, Money::fromCents(4200), QColor(255, 255, 255, 180));
        view->detailTextLabel()->setTextColor(Qt::white);
        view->setAmountString(QStringLiteral("已售8件 · 剩余12件"));
        view->setStatusIndicators(chips);
        // Chips and amount are both filled for every corner, and the two flags are opposite, so
        // exactly one of them shows. The size is asked for only after that, with everything in
        // place.
        view->setStatusIndicatorsHidden(!corner.pill);
        view->setAmountHidden(corner.pill);
        view->setFrame(QRectF(QPointF(0, top + 8), view->sizeThatFits(QSizeF(corner.width, 0))));
        view->show();
        view->layoutIfNeeded();
        top = view->frame().bottom();
        views << view;
    }
    pf::LayoutScheduler::flush();
    writeShot(QStringLiteral("product-price-status-chips"));

    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(root, {"团购详情", "￥29.90 ￥42.00", "已售8件 · 剩余12件"}));
    EXPECT_TRUE(uitest::showsTexts<pf::Label>(root, {"已参团:", "8", "还差:", "7成团", "限购:", "每人2件"}));
    // The third chip is the last one, so a top above 0 means that it has moved down to another
    // row. The lambda doesn't count rows beyond that: a third row would also answer 2.
    const auto rowsOf = [](ProductPriceStatusCellView *view) {
        const JurvanMaximumSpacingCollectionView *chipView = view->statusIndicator()->collectionView();
        return chipView->frameForItemAtIndexPath(pf::IndexPath(0, 2)).top() > 0 ? 2 : 1;
    };
    EXPECT_EQ(rowsOf(views.at(0)), 1);
    EXPECT_EQ(rowsOf(views.at(1)), 2) << "a narrow corner wraps its chips";
    // The extra row must make the chip view itself taller, not just move chips inside it.
    EXPECT_GT(views.at(1)->statusIndicator()->frame().height(), views.at(0)->statusIndicator()->frame().height());
    EXPECT_EQ(views.at(1)->statusIndicator()->frame().bottom(), views.at(1)->frame().height() - 3);
    // The test sets no background, so this orange is the view's own default.
    EXPECT_EQ(views.at(0)->backgroundColor(), QColor(249, 135, 0));
    EXPECT_TRUE(views.at(2)->statusIndicator()->isHidden());
}

} // namespace
