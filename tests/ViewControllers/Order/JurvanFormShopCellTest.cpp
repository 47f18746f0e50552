/*
 * Checks the shop card: its call count caption, its phone button, the marks before its title, when
 * it refills and how high it is. The fixture's row() fills a card, lets it choose its size at 320
 * points and lays it out, so the tests read final frames. The last test follows a tap from the
 * card through its row cell to the screen's delegate.
 */
#include "ViewControllers/Shared/ShopCells/JurvanFormShopCell.h"

#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/Labels/ColoredPrefixLabel.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "ViewControllers/Shop/JurvanFormShopRowCell.h"

#include <gtest/gtest.h>

namespace {

// A null tel leaves the shop without an owner object at all, which is how the tests ask for a shop
// with no phone.
std::shared_ptr<JurvanShop> shop(const QString &times, const QString &tel, const QString &memo = QStringLiteral("现磨豆浆"))
{
    auto made = std::make_shared<JurvanShop>();
    made->formId = QStringLiteral("6001");
    made->title = QStringLiteral("溪口早餐铺");
    made->memo = memo;
    made->openTime = QStringLiteral("08:00");
    made->closeTime = QStringLiteral("21:00");
    made->times = times;
    made->imageId = QStringLiteral("shop.640.480.0.1");
    if (!tel.isNull()) {
        made->owner = std::make_shared<JurvanFormContact>();
        made->owner->tel = tel;
    }
    return made;
}

class ShopScreen : public JurvanTableViewDataSourceDelegate, public JurvanShopCellDelegate
{
public:
    void dataSourceDidBeginReload(JurvanTableViewDataSource *) override {}
    void shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *cell, quint32 type) override
    {
        tapped.append({cell, type});
    }
    QList<std::pair<JurvanShopCell *, quint32>> tapped;
};

class JurvanFormShopCellTest : public forumtest::ForumCellsTest
{
protected:
    // The shop is set before the size is asked for, because the height depends on its texts.
    JurvanFormShopCell *row(const std::shared_ptr<JurvanShop> &form)
    {
        auto *card = new JurvanFormShopCell(JurvanShopCell::Brief);
        card->setForm(form);
        root->addSubview(card);
        card->setFrame(QRectF(QPointF(0, 64), card->sizeThatFits(QSizeF(320, 0))));
        card->layoutIfNeeded();
        return card;
    }
};

TEST(JurvanFormShopCellCaptionTest, TheCallCountCaptionFollowsTheCount)
{
    // Text that is not a number, zero and negative counts give no caption. Counts up to 9999 are
    // written out, and from 10000 on the caption stays at 9999 with a plus sign.
    const std::pair<QString, QString> cases[] = {
        {"", ""}, {"很多", ""}, {"0", ""}, {"-3", ""}, {"1", "拨打1次"}, {"7", "拨打7次"},
        {"9999", "拨打9999次"}, {"10000", "拨打9999+次"}, {"12000", "拨打9999+次"},
    };
    for (const auto &[times, caption] : cases)
        EXPECT_EQ(JurvanFormShopCell::timesStringWithTimes(times), caption) << times.toStdString();
}

TEST_F(JurvanFormShopCellTest, TheRowShowsTheShopAndThePhoneOnlyWithANumber)
{
    JurvanFormShopCell *called = row(shop(QStringLiteral("12000"), QStringLiteral("13900000101")));
    EXPECT_EQ(called->textLabel()->text(), QStringLiteral("溪口早餐铺"));
    EXPECT_EQ(called->detailTextLabel()->text(), QStringLiteral("现磨豆浆"));
    EXPECT_EQ(called->subDetailTextLabel()->text(), QStringLiteral("营业时间：08:00-21:00"));
    EXPECT_EQ(called->accessoryType(), JurvanShopCell::AccessoryPhone);
    EXPECT_EQ(called->accessoryTextLabel()->text(), QStringLiteral("拨打9999+次"));
    EXPECT_FALSE(called->accessoryTextLabel()->frame().isEmpty());
    EXPECT_FALSE(called->imageView()->image().isNull()) << "the placeholder at least";

    // The button depends on the phone number and the caption on the count, so zero calls remove
    // only the caption.
    JurvanFormShopCell *uncalled = row(shop(QStringLiteral("0"), QStringLiteral("13900000101")));
    EXPECT_EQ(uncalled->accessoryType(), JurvanShopCell::AccessoryPhone);
    EXPECT_TRUE(uncalled->accessoryTextLabel()->frame().isEmpty()) << "no calls, no caption, the button stays";

    // Without a number the button gives up its room, and the content grows to 300 of the card's
    // 320 points.
    JurvanFormShopCell *noPhone = row(shop(QStringLiteral("7"), QString()));
    EXPECT_EQ(noPhone->accessoryType(), JurvanShopCell::AccessoryNone);
    EXPECT_EQ(noPhone->contentView()->frame().width(), 300) << "the content takes the whole width";
}

TEST_F(JurvanFormShopCellTest, CouponsAndMembershipPutMarksBeforeTheTitle)
{
    // One mark is 17 points wide. Coupons and membership together use a double image of 37, which
    // is two marks with 3 points between them.
    struct Case {
        qint32 coupons;
        bool member;
        QSizeF mark;
    } cases[] = {{0, false, {0, 0}}, {3, false, {17, 17}}, {0, true, {17, 17}}, {2, true, {37, 17}}};
    // The reference card has neither marks nor a phone. The first case has a phone but no marks
    // and expects the same x, so only the marks may move the title.
    const qreal plainTitleX = row(shop(QStringLiteral("7"), QString()))->textLabel()->frame().x();
    for (const Case &c : cases) {
        auto form = shop(QStringLiteral("7"), QStringLiteral("13900000101"));
        form->couponNumber = c.coupons;
        form->memberFunctionOpened = c.member;
        JurvanFormShopCell *card = row(form);
        const QRectF mark = card->textLabelLeftIndicatorImageView()->frame();
        EXPECT_EQ(mark.size(), c.mark) << c.coupons << c.member;
        // The title moves by the mark's width plus 2 points: 19 for one mark, 39 for both and
        // nothing when there is none.
        const qreal shift = c.mark.isEmpty() ? 0 : c.mark.width() + 2;
        EXPECT_EQ(card->textLabel()->frame().x(), plainTitleX + shift);
        if (!c.mark.isEmpty())
            EXPECT_EQ(mark.center().y(), card->textLabel()->frame().center().y());
    }
    // The bitmap is counted in pixels: 37 by 17 points at scale 2 give 74 by 34.
    EXPECT_EQ(JurvanFormShopCell::doubleIconImage().bitmap().size(), QSize(74, 34)) << "at the screen's scale";
}

TEST_F(JurvanFormShopCellTest, OnlyAnotherShopObjectRefillsTheRow)
{
    auto shown = shop(QStringLiteral("5"), QStringLiteral("13900000101"));
    JurvanFormShopCell *card = row(shown);
    // The count changes inside the shop already shown, so passing the same pointer keeps the old
    // caption. A null shop is ignored too and leaves the card's form in place. The copy is a
    // different object that carries the 6, and it refills the card.
    shown->times = QStringLiteral("6");
    card->setForm(shown);
    card->setForm(nullptr);
    EXPECT_EQ(card->accessoryTextLabel()->text(), QStringLiteral("拨打5次"));
    EXPECT_EQ(card->form(), shown);
    card->setForm(shown->copy());
    EXPECT_EQ(card->accessoryTextLabel()->text(), QStringLiteral("拨打6次"));
}

// Lists size rows from the shop alone; the height is the card's own.
TEST_F(JurvanFormShopCellTest, TheRowHeightComesFromTheShopAlone)
{
    const QString longMemo = QStringLiteral("现磨豆浆、手工包子、油条、烧麦和小馄饨，每天六点开门，周末还有限量的桂花糕。");
    // The cases mix phone and memo length because both matter: the phone button narrows the text,
    // and a long memo needs more height. With a phone the height goes from 80 to 90.
    for (const auto &form : {shop(QStringLiteral("5"), QStringLiteral("139")), shop(QStringLiteral("5"), QString(), longMemo),
                             shop(QStringLiteral("5"), QStringLiteral("139"), longMemo)}) {
        JurvanFormShopCell *card = row(form);
        EXPECT_EQ(JurvanFormShopCell::heightForForm(*form, 320), card->sizeThatFits(QSizeF(320, 0)).height());
    }
    EXPECT_EQ(JurvanFormShopCell::heightForForm(*shop(QStringLiteral("5"), QStringLiteral("139")), 320), 80);
    EXPECT_EQ(JurvanFormShopCell::heightForForm(*shop(QStringLiteral("5"), QStringLiteral("139"), longMemo), 320), 90);
}

// As a table row the card shows the row's shop and reports its phone to the screen.
TEST_F(JurvanFormShopCellTest, TheRowCellReportsThePhoneToTheScreenBehindTheTable)
{
    // Declared before the cell, so the screen is destroyed after the cell that refers to it.
    ShopScreen screen;
    JurvanFormShopRowCell cell(JurvanShopCell::Brief, QStringLiteral("shop"));
    // Only the table's delegate interface is passed in. The tap arrives at the other interface of
    // the same object, so the row cell has to get from one to the other.
    static_cast<JurvanRowCell &>(cell).setDelegate(static_cast<JurvanTableViewDataSourceDelegate *>(&screen));
    auto tableRow = std::make_shared<JurvanRow>();
    tableRow->attachment = shop(QStringLiteral("5"), QStringLiteral("13900000101"));
    // The row carries its shop as the attachment, and setting the row is enough to fill the card.
    cell.setRow(tableRow);
    EXPECT_EQ(cell.card()->form(), tableRow->attachment);
    EXPECT_EQ(cell.card()->style(), JurvanShopCell::Brief);
    cell.card()->accessoryButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    ASSERT_EQ(screen.tapped.size(), 1);
    EXPECT_EQ(screen.tapped[0].first, cell.card());
    EXPECT_EQ(screen.tapped[0].second, quint32(JurvanShopCell::AccessoryPhone));
}

} // namespace
