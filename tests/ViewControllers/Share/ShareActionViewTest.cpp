/*
 * Checks the share panel from its list of targets to its pixels. ShareCategory decides what may be
 * offered, from installed clients, vendor bindings and the message composer; the panel lays those
 * targets out in a paged grid, and a tap goes to the delegate before the panel closes. Variants of
 * the panel differ in title and targets, and a share item can also be read from the parameters of
 * a script call. Animations are made immediate where a panel is shown, so that one settle brings
 * it to its final state.
 */
#include "ShareTestSupport.h"

#include "support/MessageComposerDouble.h"

#include "Core/API/Uploads/JurvanShareWebItemUploadTask.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/PageControl.h"
#include "ViewControllers/BaseViewController/ShareActionViewDelegate.h"
#include "ViewControllers/BaseViewController/SharePanelByName.h"
#include "ViewControllers/Shared/Share/JSAPIShareItem.h"
#include "ViewControllers/Shared/Share/ShareActionView.h"
#include "ViewControllers/Shared/Share/ShareAppActionView.h"
#include "ViewControllers/Shared/Share/ShareCategory.h"
#include "ViewControllers/Shared/Share/ShareGroupProductActionView.h"
#include "ViewControllers/Shared/Share/ShareTextActionView.h"

#include <QPointer>

namespace {

// Names make a failed comparison readable and keep the order, which the tests check as well.
QStringList names(const QList<ShareCategory *> &categories)
{
    QStringList result;
    for (const ShareCategory *category : categories)
        result << category->name();
    return result;
}

// A screen that records which panel calls it heard.
class RecordingDelegate : public QObject, public ShareActionViewDelegate
{
public:
    // One list for the different calls, so a test can check their order and not just that they
    // came.
    QStringList heard;
    void shareActionViewDidSelectFriend(pf::View *) override { heard << QStringLiteral("friend"); }
    void shareActionViewDidSelectEmail(pf::View *) override { heard << QStringLiteral("email"); }
    void shareActionViewDidShow(pf::View *) override { heard << QStringLiteral("show"); }
    void shareActionViewDidDismiss(pf::View *) override { heard << QStringLiteral("dismiss"); }
};

// A panel with a chosen list of targets.
class ListedPanel : public ShareActionView
{
public:
    explicit ListedPanel(int count)
    {
        QList<ShareCategory *> all {ShareCategory::qrcode(), ShareCategory::wechat(), ShareCategory::roll(),
                                    ShareCategory::weibo(), ShareCategory::qq(), ShareCategory::qqweibo(),
                                    ShareCategory::renren(), ShareCategory::email(), ShareCategory::sms()};
        // The list is fixed, so the count alone decides the layout, whatever the device can share
        // to. It has nine entries, one more than fits on a page.
        setItems(all.mid(0, count));
    }
};

} // namespace

TEST(ShareCategoryTest, OffersTargetsByAbilityInPanelOrder)
{
    using A = ShareCategory::Abilities;
    // QQ comes last in this list but right after Sina Weibo in the expected result: the panel has
    // its own order, and the vendors' order does not count.
    const QStringList allVendors {QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("15")};
    const struct {
        A abilities;
        QStringList expected;
    } cases[] = {
        {A {}, {QStringLiteral("邮件")}},
        {A {false, false, {}, true}, {QStringLiteral("邮件"), QStringLiteral("短信")}},
        {A {true, true, allVendors, true},
         {QStringLiteral("微信"), QStringLiteral("朋友圈"), QStringLiteral("新浪微博"), QStringLiteral("QQ"),
          QStringLiteral("腾讯微博"), QStringLiteral("人人网"), QStringLiteral("邮件"), QStringLiteral("短信")}},
        // QQ listed but not installed (or not configured): no QQ target.
        {A {false, false, {QStringLiteral("15"), QStringLiteral("12")}, false},
         {QStringLiteral("腾讯微博"), QStringLiteral("邮件")}},
        // Douban and vendors the panel does not know add nothing.
        {A {false, true, {QStringLiteral("13"), QStringLiteral("99")}, false}, {QStringLiteral("邮件")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(names(ShareCategory::offeredCategories(c.abilities)), c.expected);
}

TEST(ShareCategoryTest, TargetsAreFixedSingletons)
{
    // Categories are compared by address here, so the same target must come back as the same
    // object on each call.
    EXPECT_EQ(ShareCategory::wechat(), ShareCategory::wechat());
    EXPECT_EQ(ShareCategory::friendCategory()->categoryId(), 10);
    EXPECT_EQ(ShareCategory::friendCategory()->icon(), QStringLiteral("product_share_friend"));
    EXPECT_EQ(ShareCategory::qqweibo()->categoryId(), 6);
    EXPECT_EQ(ShareCategory::qqweibo()->icon(), QStringLiteral("shop_share_qqweibo"));
}

class ShareActionViewTest : public sharetest::ShareTest
{
};

// A web-account vendor's share goes out through the server on the user's behalf, so it is
// offered only while the user holds a live binding to it; an unbound one would end in a sign-in
// that the absent client answers with "授权失败". QQ is its client's business.
TEST(ShareCategoryTest, AVendorIsOfferedOnlyWhenAShareThroughItCanGoOut)
{
    const struct {
        const char *what;
        QString vendorId;
        bool bound;
        bool expired;
        bool offered;
    } cases[] = {
        {"Sina Weibo bound", "11", true, false, true},
        {"Sina Weibo not bound", "11", false, false, false},
        {"Sina Weibo expired", "11", true, true, false},
        {"Tencent Weibo not bound, with a sign-in page", "12", false, false, false},
        {"Renren bound", "14", true, false, true},
        {"QQ, decided by its client", "15", false, false, true},
    };
    for (const auto &c : cases) {
        JurvanVendor vendor;
        vendor.vendorId = c.vendorId;
        vendor.binded = c.bound;
        // Set in each case, so a sign-in page alone is shown not to be enough for an offer.
        vendor.vendorAuthUrl = QStringLiteral("http://h/oauth/authorize.html");
        if (c.expired)
            vendor.bindingExpiredDate = QDateTime::fromSecsSinceEpoch(1);
        EXPECT_EQ(ShareCategory::canShareThrough(vendor), c.offered) << c.what;
    }
}

TEST_F(ShareActionViewTest, OfferedSetFollowsTheLiveVendorsAndWechat)
{
    // An unbound Sina Weibo would only say "授权失败".
    setVendors({QStringLiteral("11"), QStringLiteral("14")}, {QStringLiteral("11")});
    EXPECT_EQ(names(ShareCategory::validShareActionCategories()),
              (QStringList {QStringLiteral("人人网"), QStringLiteral("邮件")}));
    // The vendors are not stored again: the set is worked out on each call, so the change shows at
    // once, and WeChat's two targets go in front.
    setWechat(true);
    EXPECT_EQ(names(ShareCategory::validShareActionCategories()).mid(0, 2),
              (QStringList {QStringLiteral("微信"), QStringLiteral("朋友圈")}));

    auto composer = std::make_shared<MessageComposerDouble>();
    pf::MessageComposer::install(composer);
    EXPECT_EQ(names(ShareCategory::validShareActionCategories()).last(), QStringLiteral("短信"));
    // The same composer now refuses, and SMS disappears, which makes mail the last target. The
    // ability is therefore asked for each time, not remembered from installation.
    composer->canSend = false;
    EXPECT_EQ(names(ShareCategory::validShareActionCategories()).last(), QStringLiteral("邮件"));
    // The composer is installed for the whole process, so it is taken out again or later tests
    // would be offered SMS.
    pf::MessageComposer::install(nullptr);
}

TEST_F(ShareActionViewTest, PanelAndGridSizesFollowTheTargets)
{
    uitest::ImmediateAnimations immediate;
    const struct {
        int targets;
        qreal panelHeight;
        qreal gridHeight;
        int pages;
    } cases[] = {{1, 200, 68, 1}, {4, 200, 68, 1}, {5, 295, 155, 1}, {8, 295, 155, 1}, {9, 295, 155, 2}};
    for (const auto &c : cases) {
        auto *panel = new ListedPanel(c.targets);
        // The panel already has its size before it is shown, since the number of targets alone
        // decides it.
        EXPECT_EQ(panel->frame().size(), QSizeF(320, c.panelHeight)) << c.targets;
        panel->showInView(screen());
        uitest::settle();
        EXPECT_EQ(panel->collectionView()->frame().size(), QSizeF(320, c.gridHeight)) << c.targets;
        EXPECT_EQ(panel->numberOfPages(), c.pages) << c.targets;
        // The page control has nothing to say about a single page, so it is hidden below two.
        EXPECT_EQ(panel->pageControl()->isHidden(), c.pages < 2) << c.targets;
        EXPECT_EQ(panel->frame().bottom(), screen()->bounds().bottom());
        panel->dismiss();
        // Lets the dismissed panel go before the next case puts its own on the same screen.
        uitest::settle();
    }
}

TEST_F(ShareActionViewTest, GridFillsEachPageRowByRow)
{
    uitest::ImmediateAnimations immediate;
    auto *panel = new ListedPanel(9);
    panel->showInView(screen());
    uitest::settle();
    pf::CollectionView *grid = panel->collectionView();
    // Columns are 75 apart: four items of 50 with three gaps of 25 make 275, and 22.5 on either
    // side fills the 320. Item 3 is thus at x 247.5.
    EXPECT_EQ(grid->frameForItemAtIndexPath(pf::IndexPath(0, 0)), QRectF(22.5, 0, 50, 68));
    EXPECT_EQ(grid->frameForItemAtIndexPath(pf::IndexPath(0, 3)), QRectF(22.5 + 3 * 75, 0, 50, 68));
    // Item 4 wraps to the second row at y 87, which is the item height of 68 plus a gap of 19.
    EXPECT_EQ(grid->frameForItemAtIndexPath(pf::IndexPath(0, 4)), QRectF(22.5, 87, 50, 68));
    // Item 8 opens the second page, one panel width to the right, at x 342.5. Two pages give the
    // content width of 640.
    EXPECT_EQ(grid->frameForItemAtIndexPath(pf::IndexPath(0, 8)), QRectF(320 + 22.5, 0, 50, 68));
    EXPECT_EQ(grid->contentSize().width(), 640);
    panel->dismiss();
}

TEST_F(ShareActionViewTest, TapTellsTheDelegateThenDismisses)
{
    uitest::ImmediateAnimations immediate;
    RecordingDelegate delegate;
    // The panel is made from its class name, so the test has to find it among the screen's
    // children afterwards.
    ASSERT_TRUE(SharePanelByName::show(QStringLiteral("ShareGroupProductActionView"), screen(), &delegate));
    uitest::settle();
    auto *panel = screen()->findChild<ShareActionView *>();
    ASSERT_TRUE(panel);
    // Without WeChat this variant is left with the friend target alone, one row high. Unlike the
    // general panel it does not offer mail.
    EXPECT_EQ(names(panel->items()), QStringList {QStringLiteral("好友")});
    EXPECT_EQ(panel->title(), QStringLiteral("分享拼团"));
    EXPECT_EQ(panel->frame().height(), 200);
    // Held weakly, because dismissing destroys the mask and the check below asks whether it is
    // gone.
    QPointer<pf::View> mask = panel->maskView();
    panel->selectItemAt(0);
    uitest::settle();
    // The choice must be heard before the dismissal, so the delegate can still act on it while the
    // panel counts as open.
    EXPECT_EQ(delegate.heard, (QStringList {QStringLiteral("show"), QStringLiteral("friend"), QStringLiteral("dismiss")}));
    EXPECT_FALSE(mask);
    EXPECT_FALSE(screen()->findChild<ShareActionView *>());
}

TEST_F(ShareActionViewTest, VariantsTitlesAndTargets)
{
    setWechat(true);
    ShareGroupProductActionView group;
    EXPECT_EQ(names(group.items()),
              (QStringList {QStringLiteral("微信"), QStringLiteral("朋友圈"), QStringLiteral("好友")}));
    ShareAppActionView app;
    EXPECT_EQ(app.title(), QStringLiteral("应用分享"));
    EXPECT_EQ(names(app.items()).first(), QStringLiteral("二维码"));
    ShareTextActionView text;
    EXPECT_EQ(text.title(), QStringLiteral("分享"));
    // The values are, in order: type, entity id, text, an unused one, link and image id. The id
    // "77" shows that the second one reached the share item.
    text.setShareParameters({QStringLiteral("4"), QStringLiteral("77"), QStringLiteral("a"), QString(), QString(),
                             QStringLiteral("(null)")});
    ASSERT_TRUE(text.shareItem());
    EXPECT_EQ(text.shareItem()->entityId(), QStringLiteral("77"));
}

TEST(JSAPIShareItemTest, ReadsTheScriptCallParameters)
{
    // Six parameters are required; five give no item at all instead of one with gaps.
    EXPECT_FALSE(JSAPIShareItem::fromParameters({"1", "2", "3", "4", "5"}));
    // The text arrives percent-encoded, and %20 becomes the space seen in the result. The fourth
    // value must not turn up anywhere.
    const auto item = JSAPIShareItem::fromParameters(
        {"5", "88", "%E5%A5%BD%20%E6%96%87", "ignored", "http://a.example/p?x=1", "img9"});
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), QStringLiteral("好 文"));
    EXPECT_EQ(item->sharableText(), QStringLiteral("好 文 http://a.example/p?x=1"));
    EXPECT_EQ(item->sharableImageIds(), QStringList {QStringLiteral("img9")});
    EXPECT_EQ(item->sharableEntityId(), QStringLiteral("88"));
    EXPECT_EQ(item->sharableItemId(), QStringLiteral("88"));
    EXPECT_EQ(item->shareType(), 5);
    // The upload task carries the type but no entity id, although the item itself has one.
    const auto task = std::dynamic_pointer_cast<JurvanShareWebItemUploadTask>(item->shareUploadTask());
    ASSERT_TRUE(task);
    EXPECT_EQ(task->itemType, 5);
    EXPECT_TRUE(task->entityId.isNull());

    // A script may pass the word "(null)" for a missing value. It counts as absent for the id and
    // the image, so neither is sent as if it were real.
    const auto bare = JSAPIShareItem::fromParameters({"1", "(null)", "t", "x", "", "(null)"});
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->sharableImageIds().has_value());
    EXPECT_TRUE(bare->sharableEntityId().isNull());
    // The space between text and link is added even when the link is empty.
    EXPECT_EQ(bare->sharableText(), QStringLiteral("t "));
}

TEST_F(ShareActionViewTest, Screenshots)
{
    uitest::ImmediateAnimations immediate;
    screen()->setBackgroundColor(Qt::white);
    // The plain panel takes its targets from the live abilities, while the second picture uses the
    // fixed list of nine to get two pages.
    auto *oneRow = new ShareActionView;
    oneRow->showInView(screen());
    shoot(QStringLiteral("share_panel_one_row.png"));
    oneRow->dismiss();
    // The first panel has to be gone before the second is shown, or both would be in the second
    // picture.
    uitest::settle();

    auto *twoPages = new ListedPanel(9);
    twoPages->setTitle(QStringLiteral("应用分享"));
    twoPages->showInView(screen());
    shoot(QStringLiteral("share_panel_two_pages.png"));
}
