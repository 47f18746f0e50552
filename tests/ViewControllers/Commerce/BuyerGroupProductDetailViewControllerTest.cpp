// The group-buy page's share-for-discount offer against the sample server: the offer's line and
// the split bottom strip, the offer's page, the code popup and the missing share data.
#include "ViewControllers/Commerce/TimedProductPagesTestSupport.h"

#include "Core/Model/GroupProduct.h"
#include "Core/Model/ProductShareInfo.h"
#include "Platform/UI/Controls/Pasteboard.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/ShareDiscount/ShareDiscountCodeCopyView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Commerce/BuyerGroupProductDetailViewController.h"
#include "ViewControllers/Commerce/ProductCommitmentInfoCellView.h"
#include "ViewControllers/Commerce/ProductSharableIndicatorCellView.h"
#include "ViewControllers/Shared/Share/ShareGroupProductActionView.h"
#include "support/ScopedScreenRegistrations.h"

#include <QJsonObject>

namespace {

using timedtest::TimedProductPagesTest;
using GroupPage = BuyerGroupProductDetailViewController;

// Stands in for the offer's web page: keeps the address it is given.
class OfferPage : public pf::ViewController
{
    Q_OBJECT
    Q_PROPERTY(QUrl url MEMBER url)

public:
    // Written through the Qt property of the same name, so code that knows the page just as a
    // QObject can still set it.
    QUrl url;
};

// Opens group-buy pages by product id with the offer's web page replaced by OfferPage, so a test
// can read the address without loading it.
class BuyerGroupProductDetailViewControllerTest : public TimedProductPagesTest
{
protected:
    BuyerGroupProductDetailViewControllerTest()
    {
        // Registered by class name before any page opens, because the lookup by that name is what
        // puts OfferPage in place.
        registrations.registerClass(QStringLiteral("ProductShareDiscountWebViewController"),
                                    [](const ScreenRequest &) { return std::make_unique<OfferPage>(); });
    }

    // Opens the page and waits for its share data, which arrives after the page does. A timeout is
    // recorded as a failure but the page is still returned; callers check just for null.
    GroupPage *openGroup(const char *id)
    {
        GroupPage *page = open<GroupPage>(GroupPage::ClassName, QString::fromLatin1(id));
        EXPECT_TRUE(page && waitUntil([page] { return page->shareInfo() != nullptr; })) << "share data " << id;
        return page;
    }

    // A member, so the registration lasts through the whole test body.
    ScopedScreenRegistrations registrations;
};

TEST_F(BuyerGroupProductDetailViewControllerTest, TheOfferShowsItsLineAfterTheCommitmentsAndSplitsTheStrip)
{
    // The line and the split strip vary separately: 9515 has the split without the line, and 9512
    // has neither.
    const struct
    {
        const char *id;
        bool line;
        bool split;
    } cases[] = {{"9511", true, true}, {"9515", false, true}, {"9512", false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        GroupPage *page = openGroup(c.id);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->navigationBar()->title(), QStringLiteral("团购详情"));
        const QList<pf::View *> &flow = page->cellViews();
        // The index is -1 when the cell is not among the page's cells, so a value of 0 or more
        // means the line is shown.
        const qsizetype line = flow.indexOf(page->sharableCellView());
        EXPECT_EQ(line >= 0, c.line);
        if (c.line)
            EXPECT_EQ(line, flow.indexOf(page->commitmentInfoCellView()) + 1);
        const QRectF bounds = page->view()->bounds();
        const QRectF button = page->bottomButton()->frame();
        EXPECT_EQ(button.bottom(), bounds.bottom());
        EXPECT_EQ(button.height(), 49);
        // The share button counts as present when the page's view is its parent. Both buttons then
        // take half the width: on a page 390 wide, one starts at 0 and the other at 195.
        EXPECT_EQ(page->sharableBottomButton()->superview() == page->view(), c.split);
        EXPECT_EQ(button.left(), c.split ? bounds.width() / 2 : 0);
        if (c.split)
            EXPECT_EQ(page->sharableBottomButton()->frame(), QRectF(0, button.top(), bounds.width() / 2, 49));
    }
    // The last product opened is 9512, the one with no offer, so seeing its id here proves the
    // request does not depend on one.
    EXPECT_EQ(lastParam("/api/product/getShareInfo", "productId"), QStringLiteral("9512"))
        << "share data is asked for whatever the offer";
}

TEST_F(BuyerGroupProductDetailViewControllerTest, TheOffersLineOpensItsPageAndAFlatPictureTakesTheDefaultRatio)
{
    GroupPage *page = openGroup("9511");
    ASSERT_TRUE(page);
    EXPECT_DOUBLE_EQ(page->sharableCellView()->imageRatio(), 640.0 / 200.0);
    auto group = std::dynamic_pointer_cast<GroupProduct>(page->product());
    // A height of 0 would mean dividing by zero, so the cell takes 3.2 instead. The product is
    // changed in place and the cell reloaded by hand to pick it up.
    group->shareFlowImageSize = QSizeF(640, 0);
    page->reloadSharableCellViewWithProduct(*group);
    EXPECT_DOUBLE_EQ(page->sharableCellView()->imageRatio(), 3.2);

    page->sharableCellView()->handleTap();
    auto *offer = qobject_cast<OfferPage *>(stack->topViewController());
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->url, QUrl(group->renderShareFlowURL()));
    EXPECT_EQ(offer->url.path(), QStringLiteral("/web/share-discount.html"));
}

TEST_F(BuyerGroupProductDetailViewControllerTest, TheCodePopupCopiesTheCodeAndGoes)
{
    GroupPage *page = openGroup("9511");
    ASSERT_TRUE(page);
    tap(page->sharableBottomButton());
    auto *panel = page->view()->findChild<ShareGroupProductActionView *>();
    ASSERT_TRUE(panel) << "the share panel shows over the page";

    // The panel's choice is made by calling the page's handler directly, which brings up the code
    // popup.
    page->shareActionViewDidSelectFriend(panel);
    auto *popup = page->view()->findChild<ShareDiscountCodeCopyView *>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->frame(), page->view()->bounds());
    EXPECT_TRUE(popup->titleLabel()->text().endsWith(QStringLiteral("YX8006")));
    // Read before the tap, because the tap removes the popup and the pointer must not be used
    // afterwards.
    const QString shared = popup->shareString();
    popup->buttonTapped();
    EXPECT_EQ(pf::Pasteboard::general().string(), shared);
    EXPECT_TRUE(shared.contains(QStringLiteral("杨梅团购（分享获免单）")));
    EXPECT_EQ(toastText(), QStringLiteral("复制成功"));
    EXPECT_EQ(page->view()->findChild<ShareDiscountCodeCopyView *>(), nullptr) << "removed at once";

    // The first popup is gone, so a new one is opened and looked up again.
    page->shareActionViewDidSelectFriend(panel);
    popup = page->view()->findChild<ShareDiscountCodeCopyView *>();
    ASSERT_TRUE(popup);
    popup->maskTapped();
    // Tapping the mask removes the popup after a fade, so this waits, whereas the copy button's
    // removal could be checked straight away.
    EXPECT_TRUE(waitUntil([page] { return page->view()->findChild<ShareDiscountCodeCopyView *>() == nullptr; }))
        << "faded out";
}

// A product the server no longer knows: the page keeps it, and sharing says what the server said.
TEST_F(BuyerGroupProductDetailViewControllerTest, WithoutShareDataSharingSaysWhy)
{
    auto gone = GroupProduct::fromDictionary(QJsonObject{{"id", "9599"}, {"type", 2}, {"name", "下架的团购"},
                                                         {"groupStatus", 2}, {"endSeconds", 60}, {"stock", 5}});
    ScreenRequest request;
    request.className = GroupPage::ClassName;
    request.initializer = ScreenRequest::Initializer::WithProduct;
    // The page is handed a finished product instead of an id, so it can open although the server
    // has no such product; just the share data request fails.
    request.record = gone;
    auto *page = qobject_cast<GroupPage *>(ViewControllerRegistry::make({request}).release());
    ASSERT_TRUE(page);
    stack = new JurvanNavigationController(new pf::ViewController);
    showRoot(stack);
    stack->pushViewController(page, false);
    // The server's refusal has to be in before sharing is tried, as it supplies the toast text.
    ASSERT_TRUE(waitUntil([page] { return page->shareInfoErrorMessage() == QStringLiteral("商品不存在"); }));
    EXPECT_EQ(page->product()->renderProductId(), QStringLiteral("9599")) << "the page keeps its product";
    page->shareActionViewDidSelectWechat(nullptr);
    EXPECT_EQ(toastText(), QStringLiteral("商品不存在"));
    page->shareActionViewDidSelectFriend(nullptr);
    // Without share data there is no code to copy, so choosing a friend brings up no popup.
    EXPECT_EQ(page->view()->findChild<ShareDiscountCodeCopyView *>(), nullptr);
}

} // namespace

#include "BuyerGroupProductDetailViewControllerTest.moc"
