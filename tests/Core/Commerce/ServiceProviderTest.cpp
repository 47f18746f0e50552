#include <gtest/gtest.h>

#include "Core/Commerce/CommerceTestSupport.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanSPCategory.h"
#include "Core/Model/JurvanServiceProvider.h"

using coretest::json;
using namespace commercetest;

namespace {

std::shared_ptr<JurvanServiceProvider> provider(const QByteArray &text)
{
    return JurvanServiceProvider::fromDictionary(json(text));
}

std::shared_ptr<JurvanSPCategory> category(const QByteArray &text)
{
    return JurvanSPCategory::fromDictionary(json(text));
}

TEST(JurvanServiceProvider, ReadsItsFieldsAndComments)
{
    const auto p = provider(R"({"address": "路", "id": 5, "image": {"imageId": "i"}, "lat": 31, "lng": "121",
        "memo": "m", "name": "修锁", "tel": "110", "times": 12, "stat": {"comments": 3}})");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->spId, QStringLiteral("5"));
    EXPECT_EQ(p->image->imageId, QStringLiteral("i"));
    EXPECT_EQ(p->lat, QStringLiteral("31"));
    EXPECT_EQ(p->spTimes, QStringLiteral("12"));
    EXPECT_EQ(p->comments, 3);
    for (const char *stat : {R"({})", R"({"comments": "5"})", R"("3")"})
        EXPECT_EQ(provider(QByteArray(R"({"id": 1, "stat": )") + stat + "}")->comments, 0) << stat;

    const auto empty = provider("{}");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->spId.isNull());
    EXPECT_EQ(provider("[]"), nullptr);
}

TEST(JurvanServiceProvider, EqualByIdAndAlwaysToItself)
{
    EXPECT_EQ(*provider(R"({"id": 1, "name": "a"})"), *provider(R"({"id": "1", "name": "b"})"));
    const auto anonymous = provider(R"({"name": "a"})");
    EXPECT_EQ(*anonymous, *anonymous);
    EXPECT_FALSE(*anonymous == *provider(R"({"name": "a"})"));
    EXPECT_FALSE(*provider(R"({"id": 1})") == *anonymous);
}

TEST(JurvanServiceProvider, CopyHasItsOwnPicture)
{
    const auto original = provider(R"({"id": 1, "image": {"imageId": "i", "width": 4}, "stat": {"comments": 2}})");
    const auto copy = original->copy();
    ASSERT_NE(copy->image, nullptr);
    copy->image->width = 9;
    EXPECT_EQ(original->image->width, 4);
    EXPECT_EQ(copy->comments, 2);
}

TEST(JurvanServiceProvider, ArchiveKeepsItsKeyTable)
{
    const auto original = provider(R"({"address": "路", "id": 5, "image": {}, "lat": "1", "lng": "2", "memo": "m",
        "name": "n", "tel": "t", "times": "3", "stat": {"comments": 1}})");
    EXPECT_EQ(archivedKeys(original),
              sorted({"id", "name", "address", "tel", "image", "lat", "lng", "memo", "times", "comments"}));
    const auto back = roundTrip(original);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(*back, *original);
    EXPECT_EQ(archived(back), archived(original));
}

TEST(JurvanSPCategory, ReadsAndCompares)
{
    const auto top = category(R"({"id": 2, "parent": "0", "name": "家政", "lbs": 1})");
    EXPECT_EQ(top->catId, QStringLiteral("2"));
    EXPECT_TRUE(top->lbs);
    EXPECT_FALSE(top->subCats.has_value());
    EXPECT_FALSE(category(R"({"lbs": "1"})")->lbs);
    EXPECT_NE(category("{}"), nullptr);
    EXPECT_EQ(category("\"c\""), nullptr);

    const auto same = category(R"({"id": "2", "parent": 0, "name": "家政", "lbs": 5})");
    EXPECT_EQ(*top, *same);
    same->subCats = QList<std::shared_ptr<JurvanSPCategory>>();
    EXPECT_FALSE(*top == *same);
    top->subCats = QList<std::shared_ptr<JurvanSPCategory>>{category(R"({"id": 3})")};
    same->subCats = QList<std::shared_ptr<JurvanSPCategory>>{category(R"({"id": "3"})")};
    EXPECT_EQ(*top, *same);
}

TEST(JurvanSPCategory, ArchiveKeepsTheTree)
{
    const auto top = category(R"({"id": 2, "parent": "0", "name": "家政", "lbs": 1})");
    top->subCats = QList<std::shared_ptr<JurvanSPCategory>>{category(R"({"id": 3, "parent": 2, "name": "保洁"})")};
    EXPECT_EQ(archivedKeys(top), sorted({"id", "parent", "name", "lbs", "subCats"}));
    const auto back = roundTrip(top);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(*back, *top);
    ASSERT_TRUE(back->subCats.has_value());
    EXPECT_EQ(back->subCats->first()->catName, QStringLiteral("保洁"));
    EXPECT_FALSE(roundTrip(category(R"({"id": 4})"))->subCats.has_value());
}

TEST(JurvanSPCategory, Description)
{
    const auto c = category(R"({"id": 2, "name": "家政"})");
    EXPECT_TRUE(c->description().endsWith(QStringLiteral("; id = 2; parentId = (null); name = 家政; lbs = NO; subs = 0>")));
}

TEST(JurvanSPCategory, FromAServiceProviderColumn)
{
    const auto column = [](const QByteArray &params, qint32 sub) {
        JurvanClip clip;
        clip.clipId = QStringLiteral("77");
        clip.name = QStringLiteral("服务");
        clip.sub = sub;
        clip.params = coretest::object(params);
        return clip;
    };
    EXPECT_EQ(JurvanSPCategory::fromClip(column(R"({"lbs": 1})", 1)), nullptr);
    const auto byText = JurvanSPCategory::fromClip(column(R"({"lbs": "1"})", 2));
    ASSERT_NE(byText, nullptr);
    EXPECT_EQ(byText->catId, QStringLiteral("77"));
    EXPECT_EQ(byText->catName, QStringLiteral("服务"));
    EXPECT_TRUE(byText->lbs);
    EXPECT_TRUE(byText->parentId.isNull());
    EXPECT_FALSE(JurvanSPCategory::fromClip(column(R"({"lbs": 0})", 2))->lbs);
    JurvanClip noParams = column("{}", 2);
    noParams.params.reset();
    EXPECT_FALSE(JurvanSPCategory::fromClip(noParams)->lbs);
}

} // namespace
