/*
 * Checks how a shop cell writes its two times, finds its height and treats a shop it already
 * shows. Each case hands a bare shop from form() to setForm() and reads the labels or frames back.
 * The static height is compared with a laid-out cell, because rows are sized without one.
 */
#include "ViewControllers/Shop/FormListViewCell.h"

#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/TimeZones.h"
#include "Platform/UI/Controls/Label.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<JurvanShop> form(const QString &title, const QDateTime &created, const QDateTime &updated)
{
    auto made = std::make_shared<JurvanShop>();
    made->title = title;
    made->createTime = created;
    made->updateTime = updated;
    return made;
}

TEST(FormListViewCellTest, AShopNeverChangedShowsNoChangeTime)
{
    // Created in the device's time zone, so the expected text shows the same 09:30 on every
    // machine.
    const QDateTime created(QDate(2024, 6, 1), QTime(9, 30), pf::TimeZones::device());
    struct Case {
        QDateTime updated;
        QString text;
    } cases[] = {{QDateTime(), "修改时间: 无"}, {created, "修改时间: 无"},
                 {created.addSecs(3600 * 24 + 7), "修改时间: 2024-06-02 09:30:07"}};
    // A missing change time and one equal to the creation time both read as none. A day and seven
    // seconds later, 3600 * 24 + 7, gives the next day at 09:30:07.
    for (const Case &c : cases) {
        FormListViewCell cell;
        cell.setForm(form(QStringLiteral("溪口早餐铺"), created, c.updated));
        EXPECT_EQ(cell.createTimeLabel()->text(), QStringLiteral("创建时间: 2024-06-01 09:30:00"));
        EXPECT_EQ(cell.updateTimeLabel()->text(), c.text);
    }
}

// A long title wraps within 280 points; the height grows with it and matches the laid-out block.
TEST(FormListViewCellTest, TheHeightGrowsWithTheTitleAndMatchesTheLayout)
{
    const QDateTime created(QDate(2024, 6, 1), QTime(9, 30), pf::TimeZones::device());
    const auto shortTitle = form(QStringLiteral("溪口早餐铺"), created, QDateTime());
    const auto longTitle = form(QStringLiteral("云溪县城南桂花巷十二号溪畔阿明的茶叶小铺与手工面馆联合门店"), created, created.addDays(1));
    EXPECT_GT(FormListViewCell::heightForForm(*longTitle), FormListViewCell::heightForForm(*shortTitle));
    for (const auto &shown : {shortTitle, longTitle}) {
        FormListViewCell cell;
        cell.setForm(shown);
        cell.setFrame(QRectF(0, 0, 320, FormListViewCell::heightForForm(*shown)));
        cell.layoutIfNeeded();
        EXPECT_EQ(cell.bottomGap()->frame().bottom(), FormListViewCell::heightForForm(*shown));
        EXPECT_LE(cell.titleLabel()->frame().width(), 280);
        EXPECT_EQ(cell.updateTimeLabel()->frame().top(), cell.createTimeLabel()->frame().bottom() + 7);
    }
}

TEST(FormListViewCellTest, TheSameShopObjectChangesNothing)
{
    const auto shown = form(QStringLiteral("溪口早餐铺"), QDateTime(QDate(2024, 6, 1), QTime(9, 30)), QDateTime());
    FormListViewCell cell;
    cell.setForm(shown);
    // The title changes inside the object while the pointer stays the same, so the second
    // setForm() does nothing. An edited shop has to arrive as a new object to be shown.
    shown->title = QStringLiteral("改过的名字");
    cell.setForm(shown);
    EXPECT_EQ(cell.titleLabel()->text(), QStringLiteral("溪口早餐铺"));
}

} // namespace
