/*
 * Checks the shop card cell on its own, without a table around it: what it shows for a shop, when
 * a new shop refills it, how its height and frames follow from the shop, and how a tap on its
 * button travels out. The shop helper builds the data and a card is filled through setForm, or
 * through setRow when it acts as a row cell. ShopScreen plays the screen at the far end and
 * records each tap it is told about.
 */
#include "ViewControllers/Shop/JurvanFormShopCell.h"

#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanShop.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"

#include <gtest/gtest.h>

namespace {

// A null tel leaves the shop with no owner at all, while an empty one gives it an owner whose
// number is empty. The card has to cope with both and hide the phone button either way.
std::shared_ptr<JurvanShop> shop(const QString &times, const QString &tel, const QString &memo = QStringLiteral("现磨豆浆"))
{
    auto made = std::make_shared<JurvanShop>();
    made->formId = QStringLiteral("6001");
    made->title = QStringLiteral("溪口早餐铺");
    made->memo = memo;
    made->openTime = QStringLiteral("08:00");
    made->closeTime = QStringLiteral("21:00");
    made->times = times;
    if (!tel.isNull()) {
        made->owner = std::make_shared<JurvanFormContact>();
        made->owner->tel = tel;
    }
    return made;
}

// The cell is handed this object as a table delegate, yet the tap arrives through the shop cell
// interface, so one object has to implement both for the report to get through.
class ShopScreen : public JurvanTableViewDataSourceDelegate, public JurvanShopCellDelegate
{
public:
    void dataSourceDidBeginReload(JurvanTableViewDataSource *) override {}
    void shopCellAccessoryButtonTappedWithAccessoryType(JurvanFormShopCell *cell, int type) override
    {
        tapped.append({cell, type});
    }
    QList<std::pair<JurvanFormShopCell *, int>> tapped;
};

TEST(JurvanFormShopCellTest, TheCardShowsTheCallsAndThePhoneOnlyWhenTheShopHasThem)
{
    struct Case {
        QString times;
        QString tel;
        QString calls;
        bool phone;
    } cases[] = {
        {"5", "13900000101", "拨打5次", true},
        {"0", "", "拨打0次", false},
        {"", QString(), "", false},
        {"很多", "13900000101", "", true},
    };
    JurvanFormShopCell card(JurvanFormShopCell::UserHomeStyle, QStringLiteral("shop"));
    card.resize(320, 80);
    // One card serves all four shops, so leftovers count as failures: the third shop must clear
    // the "拨打0次" of the second. The last shop has a count that is no number, which empties the
    // calls text but leaves the phone button showing.
    for (const Case &c : cases) {
        card.setForm(shop(c.times, c.tel));
        EXPECT_EQ(card.callsLabel()->text(), c.calls) << c.times.toStdString();
        EXPECT_EQ(!card.phoneButton()->isHidden(), c.phone) << c.tel.toStdString();
        EXPECT_EQ(card.hoursLabel()->text(), QStringLiteral("营业时间：08:00-21:00"));
    }
}

// A changed shop comes as another object: the same object given again is not shown anew.
TEST(JurvanFormShopCellTest, OnlyAnotherShopObjectRefillsTheCard)
{
    JurvanFormShopCell card(JurvanFormShopCell::UserHomeStyle, QStringLiteral("shop"));
    auto shown = shop(QStringLiteral("5"), QStringLiteral("13900000101"));
    card.setForm(shown);
    shown->times = QStringLiteral("6");
    card.setForm(shown);
    EXPECT_EQ(card.callsLabel()->text(), QStringLiteral("拨打5次"));
    // The copy carries the 6 written above and differs from the shown shop only in its address in
    // memory, which is enough to refill the card.
    card.setForm(std::make_shared<JurvanShop>(*shown));
    EXPECT_EQ(card.callsLabel()->text(), QStringLiteral("拨打6次"));
}

TEST(JurvanFormShopCellTest, TheHeightComesFromTheShopAndHoldsEveryLine)
{
    const auto shortMemo = shop(QStringLiteral("5"), QStringLiteral("13900000101"));
    const auto longMemo = shop(QStringLiteral("5"), QStringLiteral("13900000101"),
                               QStringLiteral("现磨豆浆、手工包子、油条、烧麦和小馄饨，每天六点开门，周末还有限量的桂花糕和糯米饭团。"));
    const qreal shortHeight = JurvanFormShopCell::heightForForm(*shortMemo, 320);
    // The picture with a margin above and below sets the least height, so a shop with little text
    // still has room for its image.
    EXPECT_GE(shortHeight, JurvanFormShopCell::kImageSide + 2 * JurvanFormShopCell::kMargin);
    EXPECT_GT(JurvanFormShopCell::heightForForm(*longMemo, 320), shortHeight) << "the memo wraps to two lines";

    JurvanFormShopCell card(JurvanFormShopCell::UserHomeStyle, QStringLiteral("shop"));
    card.setForm(longMemo);
    // The static height and the laid out cell must agree exactly, or a table that asks for the
    // height beforehand would cut off rows or leave gaps.
    EXPECT_EQ(card.sizeThatFits(QSizeF(320, 0)).height(), JurvanFormShopCell::heightForForm(*longMemo, 320));
    const auto frames = JurvanFormShopCell::framesFor(*longMemo, 320);
    for (const QRectF &text : {frames.title, frames.memo, frames.hours, frames.calls}) {
        EXPECT_LE(text.right(), frames.accessory.left()) << "text keeps clear of the call button";
        EXPECT_LE(text.bottom(), frames.height - JurvanFormShopCell::kMargin);
    }
    EXPECT_EQ(frames.accessory.right(), 320);
}

// As a row cell the card shows the row's shop and reports the call button to the screen.
TEST(JurvanFormShopCellTest, TheCallButtonReportsToTheScreenBehindTheTable)
{
    ShopScreen screen;
    JurvanFormShopCell card(JurvanFormShopCell::UserHomeStyle, QStringLiteral("shop"));
    // The first cast picks the base class's setDelegate, and the second picks the table side of
    // the screen's two bases.
    static_cast<JurvanRowCell &>(card).setDelegate(static_cast<JurvanTableViewDataSourceDelegate *>(&screen));
    auto row = std::make_shared<JurvanRow>();
    row->attachment = shop(QStringLiteral("5"), QStringLiteral("13900000101"));
    card.setRow(row);
    EXPECT_EQ(card.form(), row->attachment);
    EXPECT_EQ(card.titleLabel()->text(), QStringLiteral("溪口早餐铺"));
    card.phoneButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    ASSERT_EQ(screen.tapped.size(), 1);
    EXPECT_EQ(screen.tapped[0].first, &card);
    EXPECT_EQ(screen.tapped[0].second, JurvanFormShopCell::PhoneAccessory);
}

} // namespace
