#include "ViewControllers/ScreenshotTest.h"

#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/JsonReader.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ViewController.h"
#include "UICommon/Labels/ColoredPrefixLabel.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Shared/Share/ShareActionView.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopCell.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopDetailView.h"
#include "ViewControllers/Shop/ShopSharing.h"
#include "Platform/UI/ScreenTexts.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// A shop as "order/item" sends it, with every row's data; `extra` replaces top-level keys.
std::shared_ptr<JurvanShop> shopRecord(const QJsonObject &extra = {})
{
    QJsonObject shop = pf::JsonReader::readObject(R"({
        "itemId": 6001, "title": "溪口早餐铺", "memo": "现磨豆浆、手工包子，每天六点开门。老街十八号往里走二十步。",
        "imageId": "shop.640.480.0.1", "openTime": "06:00", "closeTime": "13:30", "times": "7",
        "lat": "27.831200", "lng": "119.654100", "welmURL": "http://yunxi.example/shop/6001",
        "owner": {"name": "王阿姨", "tel": "13900000101", "address": "云溪县老街十八号",
                  "user": {"userId": 2003, "name": "老街茶客"}},
        "pics": [{"imageId": "shop.640.480.0.11", "width": 640, "height": 480},
                 {"imageId": "shop.640.480.0.12", "width": 640, "height": 480},
                 {"imageId": "shop.640.480.0.13", "width": 640, "height": 480}],
        "params": {"msg": "1"}
    })").value_or(QJsonObject());
    for (auto it = extra.begin(); it != extra.end(); ++it)
        shop.insert(it.key(), it.value());
    return JurvanShop::fromDictionary(shop);
}

// A delegate that writes down each call as "operation:arguments".
class RecordingDelegate : public JurvanShopDetailViewDelegate
{
public:
    void shopDetailViewPerformFollowing(JurvanShopDetailView *, bool following) override
    {
        calls << QStringLiteral("follow:%1").arg(following);
    }
    void shopDetailViewPerformLocationWithLatitude(JurvanShopDetailView *, const QString &lat, const QString &lng) override
    {
        calls << QStringLiteral("location:%1,%2").arg(lat, lng);
    }
    void shopDetailViewPerformTaskWithId(JurvanShopDetailView *, const QString &userId) override
    {
        calls << QStringLiteral("task:") + userId;
    }
    void shopDetailViewPerformPhoneWithNumberString(JurvanShopDetailView *, const QString &tel) override
    {
        calls << QStringLiteral("phone:") + tel;
    }
    void shopDetailViewPerformPicturesAtIndex(JurvanShopDetailView *, const QVariantList &pictures, int index) override
    {
        calls << QStringLiteral("pictures:%1@%2").arg(pictures.size()).arg(index);
    }
    QStringList calls;
};

class JurvanShopDetailViewTest : public frametest::ScreenshotTest
{
protected:
    JurvanShopDetailViewTest() : page(new pf::ViewController)
    {
        showRoot(page);
        page->view()->setBackgroundColor(skinColor(SkinPalette::l));
        auto *bar = new JVNavigationBar(QRectF(0, 0, 320, 64));
        bar->setTitle(QStringLiteral("店铺详情"));
        bar->setLeftButton(JVNavigationBar::navigationLeftButtonWithType(JVNavigationBar::Back));
        page->view()->addSubview(bar);
        header = new JurvanShopDetailView;
        header->setFrame(QRectF(0, 64, 100, 100)); // the header takes the screen's width itself
        page->view()->addSubview(header);
        header->setDelegate(&delegate);
    }
    ~JurvanShopDetailViewTest() override { window().setRootViewController(nullptr); }

    void tapCard(int row)
    {
        JurvanShopCell *card = header->cards().at(row);
        uitest::Finger(window()).tap(card->convertPointTo(QPointF(40, card->bounds().height() / 2), nullptr));
    }
    void tapAccessory(int row)
    {
        pf::Button *button = header->cards().at(row)->accessoryButton();
        ASSERT_NE(button, nullptr);
        uitest::Finger(window()).tap(button->convertPointTo(button->bounds().center(), nullptr));
    }
    QString accessoryTitle() const
    {
        pf::Button *button = header->headCard()->accessoryButton();
        return button ? button->currentTitle() : QString();
    }
    void shoot(const QString &name)
    {
        EXPECT_TRUE(uitest::waitForRest(&window()));
        writeShot(name);
    }

    pf::ViewController *page;
    QPointer<JurvanShopDetailView> header;
    RecordingDelegate delegate;
};

TEST_F(JurvanShopDetailViewTest, StacksOneCardPerRowAtTheScreensWidth)
{
    header->setForm(shopRecord());
    uitest::settle();
    const QList<JurvanShopCell *> cards = header->cards();
    ASSERT_EQ(cards.size(), 6);
    qreal y = 0;
    for (JurvanShopCell *card : cards) {
        EXPECT_EQ(card->frame().topLeft(), QPointF(0, y));
        EXPECT_EQ(card->frame().width(), 320);
        y += card->frame().height();
    }
    EXPECT_EQ(header->frame(), QRectF(0, 64, pf::Screen::main().applicationFrame().width(), y));
    EXPECT_EQ(cards.at(0)->style(), quint32(JurvanShopCell::Banner2));
    EXPECT_EQ(cards.at(2)->style(), quint32(JurvanShopCell::Gallery));
    EXPECT_EQ(cards.at(2)->imageSubviews().size(), 3);
    EXPECT_TRUE(uitest::showsTexts(header, {"溪口早餐铺", "营业时间: 06:00-13:30", "店铺简介", "图片详情", "店铺地址",
                                            "云溪县老街十八号", "王阿姨（老街茶客）", "13900000101（拨打7次）", "收藏"}));
    auto *contact = qobject_cast<ColoredPrefixLabel *>(cards.at(4)->detailTextLabel());
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->prefixLength(), QStringLiteral("王阿姨").size());
    EXPECT_EQ(contact->shownPrefixColor(), skinColor(SkinPalette::a));
    EXPECT_EQ(contact->textColor(), skinColor(SkinPalette::b));
    shoot(QStringLiteral("JurvanShopDetailView_allRows"));

    header->setForm(shopRecord({{"pics", QJsonArray()}, {"params", QJsonObject{{"msg", "0"}}},
                                {"lng", ""}, {"times", "12000"}, {"openTime", ""}}));
    uitest::settle();
    ASSERT_EQ(header->cards().size(), 5);
    EXPECT_EQ(header->rows().accessoryTypes, (QList<int>{2, 0, 0, 0, 4}));
    EXPECT_FALSE(uitest::showsTexts(header, {"营业时间"}));
    EXPECT_TRUE(uitest::showsTexts(header, {"13900000101（拨打9999+次）"}));
    qreal height = 0;
    for (JurvanShopCell *card : header->cards())
        height += card->frame().height();
    EXPECT_EQ(header->frame().height(), height);
    shoot(QStringLiteral("JurvanShopDetailView_fewRows"));
}

TEST_F(JurvanShopDetailViewTest, RowsAndButtonsReportToTheDelegateByTheirAccessory)
{
    header->setForm(shopRecord());
    uitest::settle();
    tapCard(0);                     // the head row acts only through its button
    tapCard(1);                     // the introduction does nothing
    tapAccessory(0);
    tapCard(2);
    tapCard(3);
    tapCard(4);
    tapCard(5);
    header->shopCellSubimageViewTappedAtIndex(header->cards().at(2), 2);
    EXPECT_EQ(delegate.calls, (QStringList{"follow:0", "pictures:3@0", "location:27.831200,119.654100", "task:2003",
                                           "phone:13900000101", "pictures:3@2"}));

    delegate.calls.clear();
    header->setForm(shopRecord({{"lat", ""}, {"owner", QJsonObject{{"name", "王阿姨"}}}}));
    uitest::settle();
    for (int row = 0; row < header->cards().size(); ++row)
        tapCard(row);
    EXPECT_EQ(delegate.calls, (QStringList{"pictures:3@0", "task:"})) << "no location, no telephone";

    header->setDelegate(nullptr);
    tapCard(2);
    tapAccessory(0);
    EXPECT_EQ(delegate.calls.size(), 2);
}

TEST_F(JurvanShopDetailViewTest, TheFavouriteStateStaysWithItsShopAcrossRebuilds)
{
    header->setLikeToActivity(); // before any shop: remembered, nothing to show yet
    EXPECT_FALSE(header->isLikeAnimating());
    header->setForm(shopRecord());
    EXPECT_TRUE(header->isLikeAnimating());
    EXPECT_TRUE(header->headCard()->accessoryButton()->isHidden());
    header->setForm(shopRecord()); // a rebuild keeps the spinner
    EXPECT_TRUE(header->isLikeAnimating());

    header->setLike(true);
    EXPECT_FALSE(header->isLikeAnimating());
    EXPECT_FALSE(header->headCard()->accessoryButton()->isHidden());
    EXPECT_EQ(accessoryTitle(), JurvanShopCell::FollowedTitle);
    uitest::settle();
    shoot(QStringLiteral("JurvanShopDetailView_liked"));

    // The page gives the header the shop again after a counted call or a refresh.
    header->setForm(shopRecord({{"times", "8"}}));
    EXPECT_EQ(header->headCard()->accessoryType(), quint32(JurvanShopCell::AccessoryFollowed));
    uitest::settle(); // the rebuilt rows are laid out before a finger finds their buttons
    tapAccessory(0);
    EXPECT_EQ(delegate.calls, QStringList{"follow:1"});

    header->setForm(shopRecord({{"itemId", 6002}}));
    EXPECT_EQ(header->headCard()->accessoryType(), quint32(JurvanShopCell::AccessoryUnfollowed));
    EXPECT_FALSE(header->isLiked());
}

TEST_F(JurvanShopDetailViewTest, TheSharePanelCoversTheShopPage)
{
    header->setForm(shopRecord());
    auto *sharing = new ShopSharing(page);
    sharing->setShop(header->form());
    sharing->showPanel();
    auto *panel = page->view()->findChild<ShareActionView *>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(uitest::waitForRest(&window()));
    EXPECT_EQ(panel->frame().bottom(), page->view()->bounds().bottom());
    EXPECT_TRUE(uitest::showsTexts(panel, {ShareActionView::DefaultTitle, "取消"}));
    shoot(QStringLiteral("ShopSharing_panelOverShopPage"));
}

TEST_F(JurvanShopDetailViewTest, WithoutAShopTheHeaderIsEmptyAndFlat)
{
    header->setForm(nullptr);
    EXPECT_TRUE(header->cards().isEmpty());
    EXPECT_EQ(header->frame().height(), 0);
    EXPECT_TRUE(header->pictures().isEmpty());
    header->setLike(true);
    EXPECT_FALSE(header->isLiked());
}

} // namespace
