/*
 * Checks a coupon from its JSON dictionary to what is displayed, shared, archived and copied. The
 * tests build coupons through a small helper, and one full dictionary serves the field, archive
 * and copy tests. Expiry depends on the current time, so the test for it sets the clock while
 * building. Displayed lines are compared as lists of text and color pairs. Archives are compared
 * as bytes, which covers the stored fields at once, while a field outside the archive is checked
 * on its own.
 */
#include <gtest/gtest.h>

#include <QTimeZone>

#include "Core/Commerce/CommerceTestSupport.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/Clock.h"
#include "support/ScopedNow.h"

using coretest::json;
using namespace commercetest;

namespace {

// Returns null for refused input, and many callers dereference the result unchecked, so their
// dictionaries must carry at least one key.
std::shared_ptr<JurvanCoupon> coupon(const QByteArray &text)
{
    return JurvanCoupon::fromDictionary(json(text));
}


const ThemedColor skinB = ThemedColor::skin(QStringLiteral("b"));

// The odd values matter: desc is empty, the same image appears twice next to a 5 that is no image,
// the shop's tel is a number, and remainSeconds and endSeconds differ so that a mix-up would show.
// Three tests use this text, so a changed value has to be followed in all of them.
const QByteArray fullCoupon = R"({"itemId": 3, "id": 44, "clipId": "c", "clipItemId": "ci", "title": "满减",
    "desc": "", "createTime": 1500000000999, "from": "2024-01-01", "to": "2099-12-31", "left": 5, "picked": 2,
    "total": 7, "used": 1, "images": [{"imageId": "i1"}, {"imageId": "i1"}, 5], "shop": {"name": "店", "tel": 139,
    "owner": {"name": "Li", "userId": 8}, "params": {"msg": "1"}}, "num": "N-1", "pickTime": 1500000000000,
    "status": 1, "useTime": 1600000000000, "user": {"userId": "u"}, "lbs": 1, "url": "http://c",
    "startTime": 1500000000500, "remainSeconds": 30, "endSeconds": "60", "params": {"notify": "1"}, "qr": "Q"})";

TEST(JurvanCoupon, ReadsItsFields)
{
    const auto c = coupon(fullCoupon);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->shopId, QStringLiteral("3"));
    EXPECT_EQ(c->couponId, QStringLiteral("44"));
    // An empty description is shown as this word instead of a blank.
    EXPECT_EQ(c->desc(), QStringLiteral("无"));
    EXPECT_EQ(c->createTime.toSecsSinceEpoch(), 1500000000);
    // A plain date means midnight in the local time zone.
    EXPECT_EQ(c->fromDate, QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    // The 5 is dropped but the repeated image is kept, so two of the three entries remain.
    EXPECT_EQ(c->images.size(), 2);
    EXPECT_EQ(c->shopTel, QStringLiteral("139"));
    EXPECT_EQ(c->shopOwnerId, QStringLiteral("8"));
    EXPECT_TRUE(c->showShopMsgButton);
    EXPECT_EQ(c->status, 1);
    EXPECT_NE(c->user, nullptr);
    EXPECT_TRUE(c->lbs);
    // Milliseconds survive: the final 500 is part of the comparison.
    EXPECT_EQ(c->startTime, QDateTime::fromMSecsSinceEpoch(1500000000500, QTimeZone::utc()));
    // Read from endSeconds, given as text, and not from the 30 in remainSeconds.
    EXPECT_EQ(c->remainEndSeconds, 60);
    EXPECT_TRUE(c->notify);
    EXPECT_EQ(c->sharableImageIds(), (QStringList{QStringLiteral("i1"), QStringLiteral("i1")}));
    EXPECT_EQ(c->sharableEntityId(), QStringLiteral("44"));
    EXPECT_TRUE(c->sharableItemId().isNull());
    EXPECT_EQ(c->shareType(), 3);
}

TEST(JurvanCoupon, DefaultsAndWrongKinds)
{
    // createTime, total and status are accepted as numbers but not as text, so the text "-1" gives
    // a total of 0 rather than the unlimited -1.
    const auto c = coupon(R"({"id": 1, "createTime": "1500000000999", "total": "-1", "status": "1",
        "shop": "x", "params": [1], "images": {"imageId": "i"}})");
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->createTime.isValid());
    EXPECT_EQ(c->totalCount, 0);
    EXPECT_EQ(c->status, 0);
    EXPECT_TRUE(c->images.isEmpty());
    EXPECT_FALSE(c->hasImages());
    // Without images the result is unset, not an empty list.
    EXPECT_FALSE(c->sharableImageIds().has_value());
    EXPECT_TRUE(c->isForever());
    // -1 marks a missing endSeconds, whereas 0 would mean that the time has run out.
    EXPECT_EQ(c->remainEndSeconds, -1);
    EXPECT_FALSE(c->startTime.isValid());
    EXPECT_FALSE(c->showShopMsgButton);
    for (const char *text : {"{}", "[]", "null", "\"c\""})
        EXPECT_EQ(coupon(text), nullptr) << text;
}

TEST(JurvanCoupon, FlagsAreTheTextOne)
{
    // A flag is set when the value reads as the text "1". The boolean true counts as 1, but the
    // text "true" does not, and neither does the number 2.
    const struct {
        const char *value;
        bool set;
    } cases[] = {{"1", true}, {"\"1\"", true}, {"\"true\"", false}, {"2", false}, {"true", true}, {"null", false}};
    for (const auto &c : cases) {
        // One value goes under both lbs and params.notify, which follow the same rule.
        const auto built = coupon(QByteArray(R"({"id": 1, "lbs": )") + c.value + R"(, "params": {"notify": )" + c.value + "}}");
        EXPECT_EQ(built->lbs, c.set) << c.value;
        EXPECT_EQ(built->notify, c.set) << c.value;
    }
}

TEST(JurvanCoupon, ValidityNeedsBothDays)
{
    // A start day alone sets no limit, so the line says forever.
    const auto onlyFrom = coupon(R"({"id": 1, "from": "2024-01-01"})");
    EXPECT_TRUE(onlyFrom->isForever());
    EXPECT_EQ(onlyFrom->dateAttributedString(),
              (ColoredLine{{QStringLiteral("有效期: "), skinB}, {QStringLiteral("永远"), ThemedColor::fixed(255, 58, 47)}}));
    // Both days are given, so the coupon is not shown as valid forever although "soon" cannot be
    // parsed. The line keeps its four parts, with the end day left empty.
    const auto badTo = coupon(R"({"id": 1, "from": "2024-01-01", "to": "soon"})");
    EXPECT_TRUE(badTo->fromDate.isValid());
    EXPECT_FALSE(badTo->toDate.isValid());
    const ColoredLine line = badTo->dateAttributedString();
    ASSERT_EQ(line.size(), 4);
    EXPECT_EQ(line.at(1).text, QStringLiteral("2024-01-01"));
    EXPECT_EQ(line.at(2).text, QStringLiteral(" 至 "));
    EXPECT_TRUE(line.at(3).text.isEmpty());
}

TEST(JurvanCoupon, UnusedCopyExpiresAfterItsLastDay)
{
    // The last day starts at midnight in the device's time zone and lasts 24 hours of the
    // platform region's calendar, which has no daylight saving.
    const QByteArray lastDay = R"({"id": 1, "from": "2024-01-01", "to": "2024-03-10", "status": )";
    const QDateTime startOfLastDay = QDateTime(QDate(2024, 3, 10), QTime(0, 0));
    const qint64 day = 24 * 3600;
    // Counted from the midnight that starts the last day, 86399 seconds later is still in time and
    // 86400 seconds later has expired. Status 1 and 2 stay as they are even 30 days on, since
    // expiry applies to status 0.
    const struct {
        QDateTime now;
        int status;
        qint64 expected;
    } cases[] = {{startOfLastDay.addSecs(day - 1), 0, 0},
                 {startOfLastDay.addSecs(day), 0, JurvanCoupon::expiredStatus},
                 {startOfLastDay.addSecs(-1), 0, 0},
                 {startOfLastDay.addSecs(30 * day), 0, JurvanCoupon::expiredStatus},
                 {startOfLastDay.addSecs(30 * day), 1, 1},
                 {startOfLastDay.addSecs(30 * day), 2, 2}};
    for (const auto &c : cases) {
        // The coupon has to be built while this clock is in force, because the expiry rule reads
        // the time then. The clock ends with each pass, before the next one is set.
        const ScopedNow clock(c.now);
        // lastDay stops right after the status key, so the digit and the brace complete the
        // dictionary.
        EXPECT_EQ(coupon(lastDay + QByteArray::number(c.status) + "}")->status, c.expected)
            << c.now.toString(Qt::ISODate).toStdString() << " status " << c.status;
    }
    // The rule runs when the coupon is built, not when it is read back.
    std::shared_ptr<JurvanCoupon> unused;
    {
        // The inner block ends this clock before the later one below is set.
        const ScopedNow clock(startOfLastDay);
        unused = coupon(lastDay + "0}");
    }
    const ScopedNow later(startOfLastDay.addSecs(2 * day));
    // A fresh build two days on would give expiredStatus, but reading the archive returns the
    // stored 0.
    EXPECT_EQ(roundTrip(unused)->status, 0);
}

TEST(JurvanCoupon, StatusWords)
{
    const ThemedColor skinF = ThemedColor::skin(QStringLiteral("f"));
    // expiredStatus has words for the shop but none for the user. Values outside the known ones,
    // such as -1 and 3, have none for either.
    const struct {
        qint64 status;
        const char *user; // nullptr: no words
        const char *shop;
    } cases[] = {{0, "未使用", "未使用"}, {1, "已使用", "已使用"}, {2, "已过期", "已过期"},
                 {JurvanCoupon::expiredStatus, nullptr, "已过期"}, {-1, nullptr, nullptr}, {3, nullptr, nullptr}};
    for (const auto &c : cases) {
        const auto user = JurvanCoupon::attributedStringOfUserStatus(c.status);
        const auto shop = JurvanCoupon::attributedStringOfShopStatus(c.status);
        EXPECT_EQ(user.has_value(), c.user != nullptr) << c.status;
        EXPECT_EQ(shop.has_value(), c.shop != nullptr) << c.status;
        // The presence checks above do not stop the test, so the optional is read only if it holds
        // a value.
        if (user) {
            EXPECT_EQ(user->text, QString::fromUtf8(c.user));
        }
        if (shop) {
            EXPECT_EQ(shop->text, QString::fromUtf8(c.shop));
        }
    }
    EXPECT_EQ(JurvanCoupon::attributedStringOfUserStatus(0)->color, skinF);
    EXPECT_EQ(JurvanCoupon::attributedStringOfShopStatus(JurvanCoupon::expiredStatus)->color, skinB);
}

TEST(JurvanCoupon, RemainingCountLine)
{
    const ThemedColor skinD = ThemedColor::skin(QStringLiteral("d"));
    const ThemedColor skinE = ThemedColor::skin(QStringLiteral("e"));
    const ColoredText prefix{QStringLiteral("剩余数量: "), skinB};
    // A total of -1 means unlimited, and the 3 in left is not shown.
    const auto unlimited = coupon(R"({"id": 1, "total": -1, "left": 3})");
    EXPECT_EQ(unlimited->countAttributedString(), (ColoredLine{prefix, {QStringLiteral("无限"), skinD}}));
    // The text "-1" reads as 0, so the line shows 0/0 instead of unlimited.
    const auto textTotal = coupon(R"({"id": 1, "total": "-1"})");
    EXPECT_EQ(textTotal->countAttributedString(),
              (ColoredLine{prefix, {QStringLiteral("0"), skinE}, {QStringLiteral("/0"), skinB}}));
    // Having ended takes precedence over the unlimited total.
    const auto ended = coupon(R"({"id": 1, "total": -1, "endSeconds": "0"})");
    EXPECT_EQ(ended->countAttributedString(), (ColoredLine{prefix, {QStringLiteral("无"), skinB}}));
    // The simple form drops the prefix and gives the number left a fixed color instead of a skin
    // color.
    const auto some = coupon(R"({"id": 1, "total": 10, "left": 4})");
    EXPECT_EQ(some->simpleCountAttributedString(),
              (ColoredLine{{QStringLiteral("4"), ThemedColor::fixed(0, 121, 255)}, {QStringLiteral("/10"), skinB}}));
}

TEST(JurvanCoupon, QrContentIsTheCouponScheme)
{
    // qr comes first, and num steps in when qr is empty. num may be a number, while an array under
    // qr counts as no text. With neither the result is null, not a bare scheme.
    const struct {
        const char *fields;
        const char *content; // nullptr: no code
    } cases[] = {{R"("qr": "Q1", "num": "N1")", "coupon://Q1"},
                 {R"("qr": "", "num": "N1")", "coupon://N1"},
                 {R"("num": 12345)", "coupon://12345"},
                 {R"("qr": "", "num": "")", nullptr},
                 {R"("qr": [1])", nullptr}};
    for (const auto &c : cases) {
        const QString content = coupon(QByteArray(R"({"id": 1, )") + c.fields + "}")->qrContentOfCouponNumber();
        if (c.content) {
            EXPECT_EQ(content, QString::fromUtf8(c.content));
        } else {
            EXPECT_TRUE(content.isNull()) << c.fields;
        }
    }
}

TEST(JurvanCoupon, ShareText)
{
    const auto c = coupon(R"({"id": 1, "title": "满减", "shop": {"name": "店"}, "url": "http://c/1"})");
    EXPECT_EQ(c->shareText(QStringLiteral("本地")),
              QStringLiteral("这个优惠券不错哦！快来领吧！ 满减 店铺:店 http://c/1 来自:本地"));
    // A title of "%2" must come out literally, so the values may not be substituted one after
    // another. The missing shop name and URL leave their places blank, which gives the two spaces
    // before the last part.
    EXPECT_EQ(coupon(R"({"id": 1, "title": "%2"})")->shareText(QStringLiteral("A")),
              QStringLiteral("这个优惠券不错哦！快来领吧！ %2 店铺:  来自:A"));

    // The manager is shared across the process, so the name is restored at the end. The checks in
    // between are non-fatal and cannot skip that.
    auto &manager = WelmAppInfoManager::defaultManager();
    const QString previous = manager.switcherAppName();
    manager.setSwitcherAppName(QStringLiteral("本地"));
    const JurvanSharableEntity &entity = *c;
    EXPECT_EQ(entity.sharableText(), c->shareText(QStringLiteral("本地"))) << "shared under the app's display name";
    EXPECT_EQ(entity.shareType(), JurvanSharableEntity::ShareCoupon);
    manager.setSwitcherAppName(previous);
}

TEST(JurvanCoupon, EqualByShopAndCouponIds)
{
    // Ids are compared as text, so 1 and "1" agree, and the title plays no part.
    EXPECT_EQ(*coupon(R"({"itemId": 1, "id": 2, "title": "a"})"), *coupon(R"({"itemId": "1", "id": "2", "title": "b"})"));
    EXPECT_FALSE(*coupon(R"({"itemId": 1, "id": 2})") == *coupon(R"({"itemId": 1, "id": 3})"));
    EXPECT_EQ(*coupon(R"({"title": "a"})"), *coupon(R"({"title": "b"})"));
    // QString's own comparison treats null and empty as equal. Here a missing id and an empty one
    // have to differ, while two missing ids agree.
    EXPECT_FALSE(*coupon(R"({"title": "a"})") == *coupon(R"({"id": "", "title": "a"})"));
}

TEST(JurvanCoupon, ArchiveKeepsItsKeyTableAndFields)
{
    const auto original = coupon(fullCoupon);
    // Both sides are sorted, so the order of writing is free, but the names are fixed: a renamed
    // key could no longer be found in archives written before.
    EXPECT_EQ(archivedKeys(original),
              sorted({"itemId", "id", "clipId", "clipItemId", "title", "desc", "createTime", "from", "to", "left",
                      "picked", "total", "used", "images", "shopName", "shopTel", "num", "pickTime", "status",
                      "useTime", "user", "lbs", "url", "startTime", "remainSeconds", "notify", "qr",
                      "shopOwnerName", "shopOwnerId", "showShopMsgButton"}));
    const auto back = roundTrip(original);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(*back, *original);
    // Coupon equality rests on two ids, so it is the byte comparison that shows the other stored
    // fields came back.
    EXPECT_EQ(archived(back), archived(original));
    EXPECT_EQ(back->desc(), QStringLiteral("无"));
    EXPECT_TRUE(back->showShopMsgButton);
    // endSeconds is not among the stored keys, so the 60 is lost and the field reads 0, not the -1
    // of a coupon built without it.
    EXPECT_EQ(back->remainEndSeconds, 0);
    EXPECT_FALSE(roundTrip(coupon(R"({"id": 1})"))->showShopMsgButton);
}

TEST(JurvanCoupon, CopyTakesEveryFieldAndTheShownDescription)
{
    const auto original = coupon(fullCoupon);
    const auto copy = original->copy();
    EXPECT_NE(copy, original);
    EXPECT_EQ(archived(copy), archived(original));
    // Checked by itself, since the archive comparison cannot see this field.
    EXPECT_EQ(copy->remainEndSeconds, 60);
    // The user is shared by pointer, not cloned, so a change to it shows through both coupons.
    EXPECT_EQ(copy->user, original->user);
    // The copy has its own description, so a later change to the original does not reach it.
    original->setDesc(QStringLiteral("新"));
    EXPECT_EQ(copy->desc(), QStringLiteral("无"));
}

TEST(JurvanCoupon, Description)
{
    // An empty dictionary in images still counts as an image, unlike the number 5 in the full
    // coupon.
    const auto c = coupon(R"({"id": 1, "title": "T", "total": 5, "images": [{}]})");
    const QString text = c->description();
    // An address follows, which can change from run to run, so the text is compared at its start
    // and end and not as a whole.
    EXPECT_TRUE(text.startsWith(QStringLiteral("<JurvanCoupon: 0x")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("; title: T; desc: 无; from: (null); to: (null); images: 1; total: 5>")))
        << text.toStdString();
}

} // namespace
