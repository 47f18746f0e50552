// The user home headers as the homes show them, drawn offscreen at 320 × 568 to
// build/tests/screenshots/ for a look; each shot also checks what it shows.
#include "ViewControllers/UserHome/JurvanUserHomeRegionTableHeaderView.h"
#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderView.h"

#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanUserScore.h"
#include "Platform/Foundation/TimeZones.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/ScreenTexts.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// showHeaders fills and places the three headers, the test takes the shot, and checkShot then
// compares texts, pixels and frames. Both are templates because the two header classes are created
// and passed in lists of their own type.
class UserHomeHeaderScreenshotTest : public forumtest::ForumCellsTest
{
protected:
    UserHomeHeaderScreenshotTest()
    {
        // The float's fade waits for a time that the shots never reach.
        pf::Timer::setManualTime(true);
        // 2024-06-01 09:00 in China: the sample score's last sign-in day.
        pf::Clock::setFixedTime(QDateTime(QDate(2024, 6, 1), QTime(9, 0), pf::TimeZones::shanghai()));
        WelmAppInfoManager::defaultManager().setUserAddr(QStringLiteral("哪栋楼"));
        pageBar()->setTitle(QStringLiteral("个人中心"));
    }
    // The timer mode and the address title are shared by the whole process, so each is put back
    // for later tests.
    ~UserHomeHeaderScreenshotTest() override
    {
        pf::Timer::setManualTime(false);
        WelmAppInfoManager::defaultManager().setUserAddr(previousUserAddr);
    }

    // All three users get the same id; what distinguishes the headers is the data and the switches
    // set on them.
    static std::shared_ptr<JurvanUser> user(const QString &name, qint32 level, const QString &avatar)
    {
        auto made = std::make_shared<JurvanUser>();
        made->userId = QStringLiteral("2001");
        made->userName = name;
        made->level = level;
        made->userAvatar = avatar;
        return made;
    }
    static std::shared_ptr<JurvanUserScore> score(qint32 points, const QString &lastSignedDay)
    {
        return JurvanUserScore::fromDictionary(
            QJsonObject{{QStringLiteral("score"), points}, {QStringLiteral("lastSignedDate"), lastSignedDay}});
    }

    // Three headers under the bar: the own home signed in today with points just earned, the own
    // home of a user not yet signed in, and another user's home.
    template <typename T>
    QList<T *> showHeaders()
    {
        auto signedIn = user(QStringLiteral("溪畔阿明"), 5, QStringLiteral("avatar.120.120.0.7"));
        signedIn->region = std::make_shared<JurvanRegion>();
        signedIn->region->name = QStringLiteral("云溪县");
        signedIn->addr = QStringLiteral("东街口三号楼");
        signedIn->desc = QStringLiteral("喜欢在河边散步，拍拍老街的早晨。");
        auto newcomer = user(QStringLiteral("小鱼"), 1, QStringLiteral("avatar.120.120.0.3"));
        auto other = user(QStringLiteral("云溪摄影"), 7, QStringLiteral("avatar.120.120.0.5"));
        other->region = std::make_shared<JurvanRegion>();
        other->region->name = QStringLiteral("云溪县");
        other->desc = QStringLiteral("只拍老街和河。");

        QList<T *> headers{new T, new T, new T};
        // The last sign-in day equals the fixed clock's day, so this header shows the signed-in
        // button; the next one's day is two days earlier, so it does not.
        headers[0]->setUser(signedIn, score(320, QStringLiteral("2024-06-01")), QStringLiteral("等级"));
        headers[1]->setUser(newcomer, score(0, QStringLiteral("2024-05-30")), QStringLiteral("等级"));
        // Buttons and mark are switched off before setUser, because setUser gives the header its
        // size and that size is read below.
        headers[2]->setButtonsHidden(true);
        headers[2]->setAccessoryType(0);
        headers[2]->setUser(other, score(40, QString()), other->userName);
        qreal y = 64;
        for (T *header : headers) {
            root->addSubview(header);
            // setUser has already sized the header; only its position changes, and each header
            // starts one point below the one before.
            header->setFrame(QRectF(QPointF(0, y), header->frame().size()));
            y += header->frame().height() + 1;
        }
        // Comes after the headers are in place, as the float is positioned from the points button.
        // The total goes from 320 to 325 and the label reads +5.
        headers[0]->setCreditTotal(325, 5);
        return headers;
    }
    // Read when the members are initialised, before the constructor body replaces the address
    // title.
    const QString previousUserAddr = WelmAppInfoManager::defaultManager().userAddr();

    // What the shot shows of a header's part, in the shot's pixels (scale 2).
    static QColor pixelAt(const QImage &shot, pf::View *part, const QPointF &inPart)
    {
        // A null target converts to window coordinates; doubling turns points into shot pixels.
        const QPointF point = part->convertPointTo(inPart, nullptr) * 2;
        return shot.pixelColor(point.toPoint());
    }
    template <typename T>
    void checkShot(const QList<T *> &headers, const QImage &shot)
    {
        // The list covers all three headers. The 325 total and the +5 show together only when the
        // float has ended but its fade has not begun.
        EXPECT_TRUE(uitest::showsTexts(root, {"个人中心", "等级", "Lv.5", "所在地:", "云溪县", "哪栋楼:", "东街口三号楼",
                                              "喜欢在河边散步", "今日已签到", "325 积分", "+5", "Lv.1", "签到", "积分",
                                              "云溪摄影", "Lv.7", "只拍老街和河。"}));
        // The signed-in button is an outline on the header's ground; the other is filled orange.
        EXPECT_EQ(pixelAt(shot, headers[1]->checkinButton(), QPointF(20, 12.5)), QColor(243, 101, 63));
        EXPECT_NE(pixelAt(shot, headers[0]->checkinButton(), QPointF(20, 12.5)), QColor(243, 101, 63));
        // 12.5 is half the 25 point button height; the sampled points must lie clear of the
        // title's glyphs for an exact colour match.
        EXPECT_EQ(pixelAt(shot, headers[0]->creditButton(), QPointF(8, 12.5)), QColor(23, 132, 253));
        EXPECT_TRUE(headers[2]->buttonsWrapperView()->frame().isEmpty());
        EXPECT_TRUE(headers[2]->accessoryImageView()->frame().isEmpty());
        for (T *header : headers) {
            EXPECT_EQ(header->imageView()->frame().size(), QSizeF(60, 60));
            EXPECT_EQ(header->frame().width(), 320);
            EXPECT_EQ(header->imageView()->image().bitmap().size(), QSize(120, 120)) << "the avatar arrived";
        }
        const QRectF floated = headers[0]->animateCreditLabel()->frame();
        // The button sits inside nested views while the label's frame is in the header's
        // coordinates, so the button is converted first.
        const QRectF credit = headers[0]->creditButton()->convertRectTo(headers[0]->creditButton()->bounds(), headers[0]);
        EXPECT_EQ(floated, credit.translated(0, -25)) << "the points hang one button height above the button";
    }
};

TEST_F(UserHomeHeaderScreenshotTest, CentredHeaders)
{
    // Must exist before showHeaders, whose setCreditTotal animates by default; the float then ends
    // at once and the shot shows the new total.
    uitest::ImmediateAnimations immediate;
    const auto headers = showHeaders<JurvanUserHomeTableHeaderView>();
    const QImage shot = writeShot(QStringLiteral("user-home-header-centred"));
    checkShot(headers, shot);
    for (JurvanUserHomeTableHeaderView *header : headers)
        EXPECT_EQ(header->imageView()->frame().center().x(), header->contentView()->bounds().center().x());
}

TEST_F(UserHomeHeaderScreenshotTest, RegionHeaders)
{
    uitest::ImmediateAnimations immediate;
    const auto headers = showHeaders<JurvanUserHomeRegionTableHeaderView>();
    const QImage shot = writeShot(QStringLiteral("user-home-header-region"));
    checkShot(headers, shot);
    for (JurvanUserHomeRegionTableHeaderView *header : headers)
        EXPECT_EQ(header->imageView()->frame().topLeft(), QPointF(0, 0));
    // No buttons here, and the lines beside the avatar add nothing: inset, avatar, gap,
    // description and inset make up the height.
    EXPECT_EQ(headers[2]->frame().height(), 10 + 60 + 8 + headers[2]->textLabel()->frame().height() + 10);
}

} // namespace
