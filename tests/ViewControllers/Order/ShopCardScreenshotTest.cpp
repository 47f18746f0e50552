// The shop cards, their variants and the two shop cells as their screens stack them, drawn
// offscreen at 320 × 568 to build/tests/screenshots/ for a look; each shot also checks what it
// shows.
#include "ViewControllers/Shared/ShopCells/JurvanCouponShopCell.h"
#include "ViewControllers/Shared/ShopCells/JurvanFormShopCell.h"
#include "ViewControllers/Shared/ShopCells/JurvanSPShopCell.h"
#include "ViewControllers/Shop/FormListViewCell.h"
#include "ViewControllers/Shop/JurvanContactInteractiveTableViewCell.h"

#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanServiceProvider.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/TimeZones.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/Labels/ColoredPrefixLabel.h"

#include <gtest/gtest.h>

namespace {

// Stacks cells from top to bottom on one page and checks them in place. Tests make a cell with
// card, or directly from its class with data from shop, and pass it to stack, which sizes it, lays
// it out and moves m_y down by its height. Because the height is measured in that call, content
// that affects it should be set before; a cell filled afterwards keeps its frame and needs another
// layout.
class ShopCardScreenshotTest : public forumtest::ForumCellsTest
{
protected:
    ShopCardScreenshotTest() { pageBar()->setTitle(QStringLiteral("店铺")); }

    // Stacks the view under the previous one, at its fitted height.
    template <typename T>
    T *stack(T *view, qreal height = 0)
    {
        // The view joins the page before it is measured and laid out.
        root->addSubview(view);
        // A height above 0 is taken as given, the way a list passes the height it worked out
        // beforehand. With 0 the view is asked for its own at the page's width of 320.
        const qreal h = height > 0 ? height : view->sizeThatFits(QSizeF(320, 0)).height();
        view->setFrame(QRectF(0, m_y, 320, h));
        // Lays the cell out at once, so that tests can read the frames of its labels and buttons
        // without waiting for a pass of the event loop.
        view->layoutIfNeeded();
        // The next cell starts where this one ends, without a gap: two rows of 80 from 64 put the
        // third at 224.
        m_y += h;
        return view;
    }
    // Makes a card without putting it on the page; the caller stacks it, after adding pictures if
    // it has any.
    JurvanShopCell *card(quint32 style, const QString &title, const QString &detail, quint32 accessory)
    {
        auto *made = new JurvanShopCell(style);
        made->textLabel()->setText(title);
        // The detail label can be null, depending on the style, and then the detail text is
        // dropped.
        if (made->detailTextLabel())
            made->detailTextLabel()->setText(detail);
        made->setAccessoryType(accessory);
        return made;
    }
    // Sample shop with fixed opening hours. The id also ends the picture's id, so "108" gives
    // "shop.640.480.0.108". An owner is made only when there is a phone number; with an empty one
    // owner stays null, which is how the shop without a phone comes about.
    static std::shared_ptr<JurvanShop> shop(const QString &id, const QString &title, const QString &memo,
                                            const QString &times, const QString &tel, qint32 coupons, bool member)
    {
        auto made = std::make_shared<JurvanShop>();
        made->formId = id;
        made->title = title;
        made->memo = memo;
        made->openTime = QStringLiteral("09:00");
        made->closeTime = QStringLiteral("20:30");
        made->times = times;
        made->imageId = QStringLiteral("shop.640.480.0.") + id;
        made->couponNumber = coupons;
        made->memberFunctionOpened = member;
        if (!tel.isEmpty()) {
            made->owner = std::make_shared<JurvanFormContact>();
            made->owner->tel = tel;
        }
        return made;
    }

    // Top of the next cell; it begins at 64, below the page bar.
    qreal m_y = 64;
};

// The header's kinds of rows: the shop with its favourite button, the pictures, and the
// contact rows with message, phone (and its call count), location and disclosure.
TEST_F(ShopCardScreenshotTest, CardStylesWithTheirAccessories)
{
    JurvanShopCell *followed = stack(card(JurvanShopCell::Banner2, QStringLiteral("河畔花艺工作室"),
                                          QStringLiteral("营业时间：09:00-20:30"), JurvanShopCell::AccessoryFollowed));
    // The picture is set after stacking here, as the card's frame is already fixed and the picture
    // fills its place inside it.
    followed->setImageIdOrDraftImage(QStringLiteral("shop.640.480.0.108"));
    JurvanShopCell *unfollowed = stack(card(JurvanShopCell::Banner, QStringLiteral("云溪米粉王"),
                                            QStringLiteral("营业时间：06:30-14:00"), JurvanShopCell::AccessoryUnfollowed));
    unfollowed->setImageIdOrDraftImage(QStringLiteral("shop.640.480.0.110"));
    // Not stacked yet: the pictures come first, so that the height is measured with them in place.
    JurvanShopCell *gallery = card(JurvanShopCell::Gallery, QStringLiteral("店铺图片"), {}, JurvanShopCell::AccessoryDisclosure);
    gallery->setPictures({QStringLiteral("shop.640.480.0.80"), QStringLiteral("shop.640.480.0.81"),
                          QStringLiteral("shop.640.480.0.82"), QStringLiteral("shop.640.480.0.83"),
                          QStringLiteral("shop.640.480.0.84")});
    stack(gallery);
    stack(card(JurvanShopCell::Default, QStringLiteral("店铺介绍"),
               QStringLiteral("鲜花包月、婚礼布置、节日花束预订，城区两小时内送达，另有干花和绿植的养护课程。"),
               JurvanShopCell::AccessoryNone));
    stack(card(JurvanShopCell::Default, QStringLiteral("店铺地址"), QStringLiteral("云溪县城南18号"),
               JurvanShopCell::AccessoryLocation));
    stack(card(JurvanShopCell::Default, QStringLiteral("店铺联系人"), QStringLiteral("星河"), JurvanShopCell::AccessoryMessage));
    JurvanShopCell *phone = card(JurvanShopCell::Default, QStringLiteral("店铺电话"), QStringLiteral("13900000108（拨打7次）"),
                                 JurvanShopCell::AccessoryPhone);
    stack(phone);

    const QImage shot = writeShot(QStringLiteral("shop-card-styles"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("河畔花艺工作室"), QStringLiteral("已收藏"),
                                               QStringLiteral("收藏"), QStringLiteral("店铺图片"),
                                               QStringLiteral("店铺介绍"), QStringLiteral("店铺地址"),
                                               QStringLiteral("13900000108")}));
    // Five pictures were given, but the row has views for four.
    EXPECT_EQ(gallery->imageSubviews().size(), 4);
    // The button ends 5 points before the right edge (265 + 50 = 315), and its middle is at 27.5 +
    // 12.5 = 40.
    EXPECT_EQ(followed->accessoryButton()->frame(), QRectF(265, 27.5, 50, 25));
    // Unlike the favourite button, the phone accessory reaches right to the edge of the row.
    EXPECT_EQ(phone->accessoryButton()->frame().right(), 320);
    // The whole stack has to fit on the page, or the last rows would be missing from the shot.
    EXPECT_LE(m_y, 568);
    // The favourite button is orange-outlined on white; the followed one filled grey.
    const QPoint unfollowEdge = ((unfollowed->frame().topLeft() + unfollowed->accessoryButton()->frame().topLeft()
                                  + QPointF(25, 0.5)) * 2).toPoint();
    // The shot has two pixels per point, hence the doubling of the position, which is 25 points in
    // and half a point down from the button's corner. Orange and white are both strong in red, so
    // the bound tells them from a dark or missing edge without fixing an exact shade.
    EXPECT_GT(shot.pixelColor(unfollowEdge).red(), 200);
}

// The call counts cover the edges of the label: "0" shows none, 7 and 9999 are written out, and
// 12000 becomes 9999+. The last shop has a count of 5 but no phone number, and that takes its
// accessory away.
TEST_F(ShopCardScreenshotTest, ListRowsWithCallsAndMarks)
{
    JurvanFormShopCell *rows[5];
    // In the same order as rows, so that an index below means the same shop in both.
    const std::shared_ptr<JurvanShop> shops[] = {
        shop(QStringLiteral("108"), QStringLiteral("河畔花艺工作室"),
             QStringLiteral("鲜花包月、婚礼布置、节日花束预订，城区两小时内送达。"), QStringLiteral("0"),
             QStringLiteral("13900000108"), 2, true),
        shop(QStringLiteral("109"), QStringLiteral("老街修表铺"), {}, QStringLiteral("7"), QStringLiteral("13900000109"), 0, false),
        shop(QStringLiteral("110"), QStringLiteral("云溪米粉王"), QStringLiteral("祖传骨汤米粉，加蛋加肉随意选。"),
             QStringLiteral("9999"), QStringLiteral("13900000110"), 1, false),
        shop(QStringLiteral("111"), QStringLiteral("城南便民超市"), QStringLiteral("日用百货、粮油副食，满五十元送货上门。"),
             QStringLiteral("12000"), QStringLiteral("13900000111"), 0, true),
        shop(QStringLiteral("114"), QStringLiteral("无名小店"), QStringLiteral("没有电话的小店"), QStringLiteral("5"), {}, 0, false),
    };
    for (int i = 0; i < 5; ++i) {
        rows[i] = new JurvanFormShopCell(JurvanShopCell::Brief);
        rows[i]->setForm(shops[i]);
        // Uses the height worked out from the shop alone, as a list must before it has a cell, so
        // the shot also shows whether that figure suits the real content.
        stack(rows[i], JurvanFormShopCell::heightForForm(*shops[i], 320));
    }
    writeShot(QStringLiteral("shop-card-list-rows"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("河畔花艺工作室"), QStringLiteral("拨打7次"),
                                               QStringLiteral("拨打9999次"), QStringLiteral("拨打9999+次"),
                                               QStringLiteral("营业时间：09:00-20:30"), QStringLiteral("无名小店")}));
    EXPECT_EQ(rows[0]->frame().height(), 90) << "the memo wraps";
    // This shop has no memo, and its row is 10 points lower than the first one.
    EXPECT_EQ(rows[1]->frame().height(), 80);
    EXPECT_TRUE(rows[0]->accessoryTextLabel()->frame().isEmpty()) << "no calls yet";
    // The first shop has both coupons and the member function, and its mark measures 37 × 17.
    EXPECT_EQ(rows[0]->textLabelLeftIndicatorImageView()->frame().size(), QSizeF(37, 17));
    EXPECT_EQ(rows[4]->accessoryType(), JurvanShopCell::AccessoryNone);
    // Without an accessory the content still stops 20 points short of the row's 320.
    EXPECT_EQ(rows[4]->contentView()->frame().width(), 300);
}

// Pairs a complete record with a bare one for both kinds of card. The complete ones show names,
// numbers and buttons; the bare ones must fall back to the word for "none" and hide what they
// cannot offer.
TEST_F(ShopCardScreenshotTest, CouponAndProviderCards)
{
    auto coupon = std::make_shared<JurvanCoupon>();
    coupon->shopId = QStringLiteral("6008");
    coupon->couponId = QStringLiteral("1");
    coupon->shopName = QStringLiteral("河畔花艺工作室");
    coupon->shopTel = QStringLiteral("13900000108");
    auto messaging = std::make_shared<JurvanShop>();
    // Messaging is switched on by the shop, not by the coupon, so the cell needs both objects
    // before its letter button appears.
    messaging->msg = true;
    auto *withMessage = new JurvanCouponShopCell(JurvanShopCell::Brief);
    withMessage->setShop(messaging);
    withMessage->setCoupon(coupon);
    stack(withMessage);
    auto bare = std::make_shared<JurvanCoupon>();
    bare->couponId = QStringLiteral("2");
    // Stacked while still empty, so its frame comes from the empty cell; the coupon follows and
    // the second layoutIfNeeded places the new texts.
    auto *unknown = stack(new JurvanCouponShopCell);
    unknown->setCoupon(bare);
    unknown->layoutIfNeeded();

    auto provider = std::make_shared<JurvanServiceProvider>();
    provider->spName = QStringLiteral("南山家电维修");
    provider->spAddress = QStringLiteral("云溪县南山路66号");
    provider->spTel = QStringLiteral("13900000201");
    // The count is text in the record; above 9999 it is shown as 9999+, as in the shop rows.
    provider->spTimes = QStringLiteral("12000");
    provider->lat = QStringLiteral("27.83");
    provider->lng = QStringLiteral("119.65");
    provider->image = std::make_shared<JurvanImage>();
    provider->image->imageId = QStringLiteral("sp.640.480.0.1");
    auto *called = new JurvanSPShopCell(JurvanShopCell::BriefIcon);
    called->setAccessoryType(JurvanShopCell::AccessoryPhone);
    called->setServiceProvider(provider);
    stack(called);
    // Has neither phone, position nor picture, only a name and an address.
    auto silent = std::make_shared<JurvanServiceProvider>();
    silent->spName = QStringLiteral("城东开锁服务");
    silent->spAddress = QStringLiteral("城东菜市场旁");
    auto *noPhone = new JurvanSPShopCell(JurvanShopCell::BriefIcon);
    // Asks for the phone accessory just like the card above. The button is hidden all the same,
    // because the provider has no number to call.
    noPhone->setAccessoryType(JurvanShopCell::AccessoryPhone);
    noPhone->setServiceProvider(silent);
    stack(noPhone);

    writeShot(QStringLiteral("shop-card-coupon-and-provider"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("店铺: 河畔花艺工作室"), QStringLiteral("电话: 13900000108"),
                                               QStringLiteral("店铺: 无"), QStringLiteral("电话: 无"),
                                               QStringLiteral("南山家电维修"), QStringLiteral("拨打9999+次"),
                                               QStringLiteral("城东开锁服务")}));
    EXPECT_EQ(withMessage->frame().height(), 53.5);
    EXPECT_FALSE(withMessage->letterButton()->isHidden());
    // No shop was given to this cell, so there is nobody to write to.
    EXPECT_TRUE(unknown->letterButton()->isHidden());
    EXPECT_EQ(unknown->accessoryType(), JurvanShopCell::AccessoryNone);
    EXPECT_EQ(withMessage->textLabel()->shownPrefixColor(), skinColor(SkinPalette::b));
    EXPECT_FALSE(called->textLabelIndicatorView()->isHidden());
    EXPECT_FALSE(called->detailTextLabelIndicatorView()->isHidden());
    EXPECT_EQ(called->subDetailTextLabel()->textColor(), skinColor(SkinPalette::d));
    // The requested accessory type alone does not bring up the button; compare the card with a
    // number, which differs in its data and not in its setup.
    EXPECT_TRUE(noPhone->accessoryButton()->isHidden());
    EXPECT_TRUE(noPhone->textLabelIndicatorView()->isHidden());
    // Searches this card only: the bare coupon on the same page shows the same text, so a search
    // of the whole window would pass without this one.
    EXPECT_TRUE(uitest::showsTexts(noPhone, {QStringLiteral("电话: 无")}));
}

// Two families of cells share the page: the block of a shop list, with its heading and gap, and
// the contact cell, once with text and two buttons and once with a single button. Heights come
// from the classes' own functions, which the frame checks then hold against the real layout.
TEST_F(ShopCardScreenshotTest, ShopBlockAndContactCells)
{
    auto form = std::make_shared<JurvanShop>();
    form->title = QStringLiteral("河畔花艺工作室（城南店）");
    // Both times are built in the device's time zone, so the expected texts hold on a machine in
    // any zone. No seconds are given here, and the cell writes them as 00.
    form->createTime = QDateTime(QDate(2024, 6, 1), QTime(9, 30), pf::TimeZones::device());
    form->updateTime = QDateTime(QDate(2024, 6, 2), QTime(18, 5, 7), pf::TimeZones::device());
    // The heading has a given height of 56 and is not measured.
    stack(FormListViewCell::createFormCellWithText(QStringLiteral("我创建的店铺")), 56);
    auto *block = new FormListViewCell;
    block->setForm(form);
    stack(block, FormListViewCell::heightForForm(*form));
    // A plain strip of 10 points that separates the shop block from the contact cells.
    stack(FormListViewCell::seperatorCellWithColor(skinColor(SkinPalette::l), QStringLiteral("gap")), 10);

    auto *contact = new JurvanContactInteractiveTableViewCell;
    contact->hintLabel()->setText(QStringLiteral("联系人："));
    contact->textLabel()->setText(QStringLiteral("星河"));
    contact->detailTextLabel()->setText(QStringLiteral("（店主）"));
    contact->leftButton()->setTitle(QStringLiteral("发消息"));
    contact->rightButton()->setTitle(QStringLiteral("打电话"));
    const QMarginsF inset = JurvanContactInteractiveTableViewCell::defaultTextInset();
    // The flags must match what was filled in above; the text-free cell below passes false first
    // and so gets no room for a text line.
    stack(contact, JurvanContactInteractiveTableViewCell::heightWithHasText(true, true, inset));
    auto *buttonsOnly = new JurvanContactInteractiveTableViewCell;
    buttonsOnly->rightButton()->setTitle(QStringLiteral("查看地图"));
    stack(buttonsOnly, JurvanContactInteractiveTableViewCell::heightWithHasText(false, true, inset));

    writeShot(QStringLiteral("shop-list-and-contact-cells"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("我创建的店铺"), QStringLiteral("河畔花艺工作室"),
                                               QStringLiteral("创建时间: 2024-06-01 09:30:00"),
                                               QStringLiteral("修改时间: 2024-06-02 18:05:07"), QStringLiteral("联系人："),
                                               QStringLiteral("发消息"), QStringLiteral("查看地图")}));
    // From the top: 10 of inset, the text's height, then 7 points before the buttons. The text
    // height is read from the label, because it depends on the font.
    EXPECT_EQ(contact->leftButton()->frame(), QRectF(15, 10 + contact->textLabel()->frame().height() + 7, 140, 30));
    // The left button ends at 15 + 140 = 155, and a gap of 10 puts the right one at 165.
    EXPECT_EQ(contact->rightButton()->frame().left(), 165);
    EXPECT_EQ(buttonsOnly->rightButton()->frame().top(), 10) << "buttons only: at the inset top";
    // A button that was given no title takes up no room.
    EXPECT_TRUE(buttonsOnly->leftButton()->frame().isEmpty());
}

} // namespace
