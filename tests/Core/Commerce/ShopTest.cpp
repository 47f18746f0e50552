#include <gtest/gtest.h>

#include <QTimeZone>

#include "Core/Commerce/CommerceTestSupport.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanFormField.h"
#include "Core/Model/JurvanFormType.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanShopMember.h"
#include "Core/Model/JurvanUser.h"

using coretest::json;
using namespace commercetest;

namespace {

std::shared_ptr<JurvanShop> shop(const QByteArray &text)
{
    return JurvanShop::fromDictionary(json(text));
}

std::shared_ptr<JurvanShop> shopWithParams(const QByteArray &params)
{
    return shop(R"({"itemId": 1, "params": )" + params + "}");
}

const QByteArray fullShop = R"({"itemId": 9, "title": "小店", "createTime": 1500000000500, "updateTime": 0,
    "owner": {"name": "Li", "tel": "139", "user": {"userId": "u"}}, "memo": "好", "status": -1, "type": 2,
    "fields": [{"name": "tel", "type": 1}, "x"], "data": "{\"tel\": \"123\", \"addr\": 5}", "imageId": "main",
    "imageInfo": {"imageId": "main", "width": 10}, "clipId": "12", "clipName": "美食",
    "tags": [{"id": "t", "name": "T"}], "rev": 17, "openTime": "08:00", "closeTime": "20:00",
    "pics": [{"imageId": "main"}, {"imageId": "b"}], "times": 3, "lat": "31.2", "lng": 121.5,
    "welmURL": "http://shop", "stat": {"comments": 4}, "sellStat": {"sells": 8, "rate": "4.5"},
    "params": {"msg": "0", "member": 1, "coupon_disabled": "1", "memberIntro": "会员", "coupon": "2",
        "member_enabled": 1, "pay": "1", "cash": "2", "self": 1, "address": "门口", "toHome": "1",
        "minAmount": "12.5", "area": "城区"}})";

TEST(JurvanShop, ReadsItsFields)
{
    const auto s = shop(fullShop);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->formId, QStringLiteral("9"));
    EXPECT_EQ(s->createTime, QDateTime::fromMSecsSinceEpoch(1500000000500, QTimeZone::utc()));
    EXPECT_FALSE(s->updateTime.isValid());
    ASSERT_NE(s->owner, nullptr);
    EXPECT_NE(s->owner->user, nullptr);
    EXPECT_EQ(s->status, -1);
    EXPECT_EQ(s->fields.size(), 2);
    EXPECT_EQ(s->phone(), QStringLiteral("123"));
    EXPECT_EQ(s->addr(), QStringLiteral("5"));
    EXPECT_TRUE(s->memoOfData().isNull());
    EXPECT_EQ(s->imageInfo->width, 10);
    EXPECT_EQ(s->clipId, QStringLiteral("12"));
    ASSERT_TRUE(s->tags.has_value());
    EXPECT_EQ(s->tags->size(), 1);
    EXPECT_EQ(s->rev, QStringLiteral("17"));
    EXPECT_EQ(s->shopHours(), QStringLiteral("营业时间：08:00-20:00"));
    EXPECT_EQ(s->times, QStringLiteral("3"));
    EXPECT_EQ(s->lng, QStringLiteral("121.5"));
    EXPECT_EQ(s->comments, 4);
    EXPECT_EQ(s->sold, 8);
    EXPECT_FLOAT_EQ(s->rate, 4.5f);
    EXPECT_FALSE(s->msg);
    EXPECT_TRUE(s->memberFunctionOpened);
    EXPECT_FALSE(s->couponFunctionOpened);
    EXPECT_EQ(s->couponNumber, 2);
    EXPECT_TRUE(s->memberEnabled);
    EXPECT_TRUE(s->onlinePaymentEnabled);
    EXPECT_TRUE(s->isCashPaymentEnabled);
    EXPECT_TRUE(s->selfFetchEnabled);
    EXPECT_TRUE(s->toHomeEnabled);
    EXPECT_EQ(s->toHomeMinAmount, Money::fromCents(1250));
    EXPECT_EQ(s->toHomeArea, QStringLiteral("城区"));
}

TEST(JurvanShop, DefaultsWithoutParams)
{
    const auto s = shop(R"({"itemId": 1})");
    EXPECT_TRUE(s->msg);
    EXPECT_TRUE(s->couponFunctionOpened);
    EXPECT_FALSE(s->memberFunctionOpened);
    EXPECT_FALSE(s->memberEnabled);
    EXPECT_FALSE(s->onlinePaymentEnabled);
    EXPECT_FALSE(s->isCashPaymentEnabled);
    EXPECT_FALSE(s->selfFetchEnabled);
    EXPECT_FALSE(s->toHomeEnabled);
    EXPECT_TRUE(s->toHomeMinAmount.isZero());
    EXPECT_EQ(s->couponNumber, 0);
    EXPECT_TRUE(s->fields.isEmpty());
    EXPECT_FALSE(s->tags.has_value());
    EXPECT_TRUE(s->rev.isNull());
    EXPECT_TRUE(s->shopHours().isNull());
    EXPECT_FALSE(s->createTime.isValid());
    EXPECT_EQ(shop("{}"), nullptr);
    EXPECT_EQ(shop("[]"), nullptr);
}

TEST(JurvanShop, SwitchesOfParams)
{
    const struct {
        const char *params;
        bool JurvanShop::*flag;
        bool expected;
    } cases[] = {
        {R"({"coupon_disabled": ""})", &JurvanShop::couponFunctionOpened, true},
        {R"({"coupon_disabled": "0"})", &JurvanShop::couponFunctionOpened, true},
        {R"({"coupon_disabled": "1"})", &JurvanShop::couponFunctionOpened, false},
        {R"({"coupon_disabled": 2})", &JurvanShop::couponFunctionOpened, false},
        {R"({"pay": "2"})", &JurvanShop::onlinePaymentEnabled, false},
        {R"({"pay": 1})", &JurvanShop::onlinePaymentEnabled, true},
        {R"({"member_enabled": "2"})", &JurvanShop::memberEnabled, false},
        {R"({"member_enabled": "1"})", &JurvanShop::memberEnabled, true},
        {R"({"cash": "2"})", &JurvanShop::isCashPaymentEnabled, true},
        {R"({"cash": ""})", &JurvanShop::isCashPaymentEnabled, false},
        {R"({"msg": 0})", &JurvanShop::msg, false},
        {R"({"msg": [0]})", &JurvanShop::msg, true},
        {R"({})", &JurvanShop::msg, true},
        {R"({"member": "1"})", &JurvanShop::memberFunctionOpened, true},
        {R"({"toHome": true})", &JurvanShop::toHomeEnabled, true},
        {R"({"self": "yes"})", &JurvanShop::selfFetchEnabled, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shopWithParams(c.params).get()->*c.flag, c.expected) << c.params;
    EXPECT_EQ(shopWithParams(R"({"minAmount": 12.5})")->toHomeMinAmount, Money::fromCents(1250));
    EXPECT_TRUE(shopWithParams(R"({"minAmount": "1e999"})")->toHomeMinAmount.isZero());
}

TEST(JurvanShop, FormValuesOnlyFromAJsonDictionary)
{
    for (const char *data : {R"("")", R"("not json")", R"("[1, 2]")", R"("5")", R"({"tel": "1"})", "7"}) {
        const auto s = shop(QByteArray(R"({"itemId": 1, "data": )") + data + "}");
        EXPECT_FALSE(s->data.has_value()) << data;
        EXPECT_TRUE(s->phone().isNull()) << data;
    }
}

TEST(JurvanShop, ColumnFallsBackToTheClipDictionary)
{
    const auto s = shop(R"({"itemId": 1, "clipId": "12", "clip": {"id": 7, "name": "美食"}})");
    EXPECT_EQ(s->clipId, QStringLiteral("7"));
    EXPECT_EQ(s->clipName, QStringLiteral("美食"));
    const auto kept = shop(R"({"itemId": 1, "clipId": "12", "clipName": "N", "clip": {"id": 7}})");
    EXPECT_EQ(kept->clipId, QStringLiteral("12"));
    const auto emptyClip = shop(R"({"itemId": 1, "clipId": "12", "clip": {}})");
    EXPECT_EQ(emptyClip->clipId, QStringLiteral("12"));
    EXPECT_TRUE(emptyClip->clipName.isNull());
}

TEST(JurvanShop, PicturesTagsAndRevision)
{
    EXPECT_TRUE(shop(R"({"itemId": 1, "pics": []})")->pics.isEmpty());
    const auto emptyTags = shop(R"({"itemId": 1, "tags": [], "rev": {"a": 1}})");
    ASSERT_TRUE(emptyTags->tags.has_value());
    EXPECT_TRUE(emptyTags->tags->isEmpty());
    EXPECT_EQ(emptyTags->rev, QStringLiteral(R"({"a":1})"));
    EXPECT_EQ(shop(R"({"itemId": 1, "rev": "r2"})")->rev, QStringLiteral("r2"));
}

TEST(JurvanShop, SharesItsPicturesWithoutRepeats)
{
    EXPECT_EQ(shop(fullShop)->sharableImageIds(), (QStringList{QStringLiteral("main"), QStringLiteral("b")}));
    EXPECT_FALSE(shop(R"({"itemId": 1})")->sharableImageIds().has_value());
    const auto s = shop(fullShop);
    EXPECT_EQ(s->sharableEntityId(), QStringLiteral("9"));
    EXPECT_EQ(s->sharableItemId(), QStringLiteral("9"));
    EXPECT_EQ(s->shareType(), 2);

    auto &manager = WelmAppInfoManager::defaultManager();
    const QString previous = manager.switcherAppName();
    manager.setSwitcherAppName(QStringLiteral("本地"));
    const JurvanSharableEntity &entity = *s;
    EXPECT_EQ(entity.sharableText(), s->shareText(QStringLiteral("本地"))) << "shared under the app's display name";
    manager.setSwitcherAppName(previous);
}

TEST(JurvanShop, ShareTextKeepsTheLinkWhole)
{
    const auto s = shop(R"({"itemId": 1, "title": "小店", "memo": "好吃", "welmURL": "http://s/1"})");
    EXPECT_EQ(s->shareText(QStringLiteral("本地")), QStringLiteral("分享店铺:小店 好吃 http://s/1 (分享自{本地})"));
    EXPECT_EQ(shop(R"({"itemId": 1, "title": "T"})")->shareText(QStringLiteral("A")),
              QStringLiteral("分享店铺:T   (分享自{A})"));

    // Emoji are two UTF-16 units each: a cut never splits one.
    s->memo = QString(200, QLatin1Char('x'));
    s->title = QString::fromUtf8("😀😀😀");
    for (int pad = 0; pad < 4; ++pad) {
        s->welmUrl = QStringLiteral("http://s/") + QString(pad, QLatin1Char('9'));
        const QString text = s->shareText(QStringLiteral("本地"));
        EXPECT_LE(text.size(), 140);
        EXPECT_GE(text.size(), 139);
        EXPECT_TRUE(text.endsWith(s->welmUrl + QStringLiteral(" (分享自{本地})")));
        EXPECT_TRUE(text.contains(QStringLiteral("x...http://s/")));
    }
    s->memo.clear();
    s->title = QString::fromUtf8("😀").repeated(70);
    s->welmUrl = QStringLiteral("http://s/1");
    const QString cut = s->shareText(QStringLiteral("本地"));
    EXPECT_LE(cut.size(), 140);
    const qsizetype ellipsis = cut.indexOf(QStringLiteral("..."));
    ASSERT_GT(ellipsis, 0);
    EXPECT_FALSE(cut.at(ellipsis - 1).isHighSurrogate());

    s->welmUrl = QString(150, QLatin1Char('u'));
    EXPECT_EQ(s->shareText(QStringLiteral("A")), s->welmUrl + QStringLiteral(" (分享自{A})"));
}

TEST(JurvanShop, OrderInformationLeavesNilOut)
{
    const QVariantMap info = JurvanShop::orderInfoWithPhone(QString(), QStringLiteral("A"), QString());
    EXPECT_EQ(info, (QVariantMap{{QStringLiteral("addr"), QStringLiteral("A")}}));
}

TEST(JurvanShop, CopyKeepsEverySwitch)
{
    const auto original = shop(fullShop);
    original->tagId = QStringLiteral("t9");
    const auto copy = original->copy();
    EXPECT_NE(copy, original);
    EXPECT_TRUE(copy->toHomeEnabled);
    EXPECT_EQ(copy->toHomeMinAmount, Money::fromCents(1250));
    EXPECT_TRUE(copy->isCashPaymentEnabled);
    EXPECT_EQ(copy->tagId, QStringLiteral("t9"));
    EXPECT_EQ(copy->owner, original->owner);
    EXPECT_EQ(archived(copy), archived(original));
}

TEST(JurvanShop, ArchiveKeepsItsKeyTable)
{
    const auto original = shop(fullShop);
    EXPECT_EQ(archivedKeys(original),
              sorted({"formId", "title", "createTime", "owner", "memo", "status", "type", "fields", "data",
                      "imageId", "clipId", "clipName", "tags", "rev", "openTime", "closeTime", "msg", "pics", "times",
                      "lat", "lng", "welmURL", "openMember", "coupon_disabled", "memberIntro", "comments"}));
    const auto back = roundTrip(original);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(archived(back), archived(original));
    EXPECT_EQ(back->phone(), QStringLiteral("123"));
    EXPECT_FALSE(back->couponFunctionOpened);
    EXPECT_FALSE(back->msg);
    EXPECT_TRUE(back->memberFunctionOpened);
    // Not archived: back at their zero defaults.
    EXPECT_FALSE(back->toHomeEnabled);
    EXPECT_EQ(back->imageInfo, nullptr);
    EXPECT_EQ(back->sold, 0);

    const auto opened = roundTrip(shop(R"({"itemId": 1})"));
    EXPECT_TRUE(opened->couponFunctionOpened);
    EXPECT_TRUE(opened->msg);
}

TEST(JurvanFormField, ReadsNumbersOnlyAsNumbers)
{
    const auto text = JurvanFormField::fromDictionary(json(R"({"type": "1", "optional": "1", "size": "5", "fix": "1"})"));
    EXPECT_EQ(text->fieldType, 0);
    EXPECT_FALSE(text->optional);
    EXPECT_EQ(text->size, 0);
    EXPECT_FALSE(text->fixed);
    const auto mixed = JurvanFormField::fromDictionary(json(R"({"options": ["a", 2, {"x": 1}, null, 1.5]})"));
    EXPECT_EQ(mixed->options, (QStringList{QStringLiteral("a"), QStringLiteral("2"), QStringLiteral("1.5")}));
    for (const char *notADictionary : {"null", "[]", "\"f\""}) {
        const auto field = JurvanFormField::fromDictionary(json(notADictionary));
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->options.isEmpty());
    }
}

TEST(JurvanFormField, WireFormAndArchive)
{
    const auto field = JurvanFormField::fromDictionary(json(R"({"name": "tel", "fix": 1})"));
    const QVariantMap wire = field->dictionaryDesc();
    EXPECT_EQ(wire.value(QStringLiteral("name")), QStringLiteral("tel"));
    EXPECT_EQ(wire.value(QStringLiteral("optional")), false);
    EXPECT_EQ(wire.value(QStringLiteral("size")), 0);
    EXPECT_EQ(wire.value(QStringLiteral("type")), 0);
    EXPECT_EQ(wire.value(QStringLiteral("fix")), true);
    EXPECT_EQ(wire.value(QStringLiteral("options")).toStringList(), QStringList());
    EXPECT_FALSE(wire.contains(QStringLiteral("title")));
    EXPECT_FALSE(wire.contains(QStringLiteral("memo")));

    EXPECT_EQ(archivedKeys(field), sorted({"name", "optional", "size", "type", "options", "fixed"}));
    const auto back = roundTrip(field);
    EXPECT_TRUE(back->fixed);
    EXPECT_EQ(archived(back), archived(field));
}

TEST(JurvanFormContact, CardAndItsWireForm)
{
    EXPECT_EQ(JurvanFormContact::fromDictionary(json("{}")), nullptr);
    EXPECT_EQ(shop(R"({"itemId": 1, "owner": {}})")->owner, nullptr);
    const auto contact = JurvanFormContact::fromDictionary(
        json(R"({"name": "Li", "tel": 139, "email": "a@b.cn", "address": "路", "memo": "m", "user": {"userId": "u"}})"));
    const QVariantMap wire = contact->dictionaryDesc();
    EXPECT_EQ(wire.value(QStringLiteral("tel")), QStringLiteral("139"));
    EXPECT_FALSE(wire.contains(QStringLiteral("qq")));
    EXPECT_FALSE(wire.contains(QStringLiteral("user")));
    EXPECT_EQ(archivedKeys(contact), sorted({"name", "memo", "tel", "address", "email", "user"}));
    const auto back = roundTrip(contact);
    EXPECT_EQ(archived(back), archived(contact));
    EXPECT_NE(back->user, nullptr);
}

TEST(JurvanShopMember, JoinDateInWholeSeconds)
{
    const auto member = JurvanShopMember::fromDictionary(
        json(R"({"avatar": "av", "name": "N", "userId": 5, "phone": 139, "time": 1500000000999})"));
    EXPECT_EQ(member->joinDate.toSecsSinceEpoch(), 1500000000);
    EXPECT_EQ(member->userId, QStringLiteral("5"));
    EXPECT_EQ(archivedKeys(member), sorted({"avatar", "name", "userId", "phone", "time"}));
    EXPECT_EQ(archived(roundTrip(member)), archived(member));
    EXPECT_FALSE(JurvanShopMember::fromDictionary(json(R"({"time": "1500000000999"})"))->joinDate.isValid());
    EXPECT_NE(JurvanShopMember::fromDictionary(json("null")), nullptr);
}

TEST(JurvanFormType, NeedsIdAndName)
{
    EXPECT_EQ(JurvanFormType::fromDictionary(json(R"({"id": 3})")), nullptr);
    EXPECT_EQ(JurvanFormType::fromDictionary(json(R"([{"id": 3, "name": "X"}])")), nullptr);
    const auto textId = JurvanFormType::fromDictionary(json(R"({"id": "3", "name": "X"})"));
    ASSERT_NE(textId, nullptr);
    EXPECT_EQ(textId->typeId, 0);
    EXPECT_EQ(textId->typeName, QStringLiteral("X"));
    EXPECT_EQ(JurvanFormType::fromDictionary(json(R"({"id": 2, "name": null})"))->typeId, 2);
}

} // namespace
