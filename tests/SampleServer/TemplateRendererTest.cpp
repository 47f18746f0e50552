#include "sample/Collections.h"
#include "sample/RecordedRequest.h"
#include "sample/ServerClock.h"
#include "sample/TemplateRenderer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

QJsonValue parsed(const char *json)
{
    return QJsonDocument::fromJson(json).object().value("t");
}

class TemplateRendererTest : public ::testing::Test {
protected:
    TemplateRendererTest()
    {
        request.query = {{"articleId", "3001"}, {"images", "a;b;;c"}, {"empty", ""}, {"productId", "11,12,,13"}};
        request.form = {{"text", "你好"},
                        {"data", R"({"tel":"13800002001","self":"1"})"},
                        {"posted", "桥头\n\n[image=forum.640.480.0.1]\n\n[image=up1a2b.300.400.0.2]\n\n[form=7|茶]"}};
        renderer.bind("user", QJsonObject{{"userId", 2001}, {"name", "阿明"}});
    }

    std::optional<QJsonValue> render(const char *json) const { return renderer.render(parsed(json)); }

    sample::RecordedRequest request;
    sample::Collections collections;
    sample::ServerClock clock;
    sample::TemplateRenderer renderer{request, collections, clock};
};

TEST_F(TemplateRendererTest, LeavesOutWhatHasNoValue)
{
    const auto rendered = render(R"({"t": {"a": "$param.articleId", "b": "$param.missing", "c": "$nobody.name",
                                           "d": ["$param.text", "$param.missing"], "e": "$param.empty"}})");

    const QJsonObject expected{{"a", "3001"}, {"d", QJsonArray{"你好"}}, {"e", ""}};
    EXPECT_EQ(rendered, QJsonValue(expected));
}

TEST_F(TemplateRendererTest, ConvertsNumbersAndLists)
{
    EXPECT_EQ(render(R"({"t": "$int:param.articleId"})"), QJsonValue(3001));
    EXPECT_EQ(render(R"({"t": "$int:param.text"})"), std::nullopt);
    EXPECT_EQ(render(R"({"t": "$split:param.images"})"), QJsonValue(QJsonArray{"a", "b", "c"}));
    EXPECT_EQ(render(R"({"t": "$split:param.empty"})"), std::nullopt);
    EXPECT_EQ(render(R"({"t": "$ids:param.productId"})"), QJsonValue(QJsonArray{"11", "12", "13"}));
    EXPECT_EQ(render(R"({"t": "$ids:param.empty"})"), std::nullopt);
    EXPECT_EQ(render(R"({"t": "$json:param.data"})"), QJsonValue(QJsonObject{{"tel", "13800002001"}, {"self", "1"}}));
    EXPECT_EQ(render(R"({"t": "$json:param.text"})"), std::nullopt) << "only a JSON object or list";
    EXPECT_EQ(render(R"({"t": "$jsonText:user"})"), QJsonValue(R"({"name":"阿明","userId":2001})"));
    EXPECT_EQ(render(R"({"t": "$jsonText:user.name"})"), std::nullopt);
}

// A posted text's picture lines become content markers; its pictures are listed with the sizes
// their ids announce. Other lines stay as they are.
TEST_F(TemplateRendererTest, TurnsThePicturesOfAPostedTextIntoMarkersAndAList)
{
    const QString marker = QStringLiteral("##jurvanImageTag##");
    EXPECT_EQ(render(R"({"t": "$markedText:param.posted"})"),
              QJsonValue(QStringLiteral("桥头\n\n") + marker + "forum.640.480.0.1" + marker + "\n\n" + marker
                         + "up1a2b.300.400.0.2" + marker + "\n\n[form=7|茶]"));
    EXPECT_EQ(render(R"({"t": "$pictures:param.posted"})"),
              QJsonValue(QJsonArray{QJsonObject{{"imageId", "forum.640.480.0.1"}, {"width", 640}, {"height", 480}},
                                    QJsonObject{{"imageId", "up1a2b.300.400.0.2"}, {"width", 300}, {"height", 400}}}));
    EXPECT_EQ(render(R"({"t": "$pictures:param.text"})"), std::nullopt) << "a text without pictures lists none";
    EXPECT_EQ(render(R"({"t": "$markedText:param.text"})"), QJsonValue("你好"));
}

TEST_F(TemplateRendererTest, BuildsOnABaseAndPicksTheFirstPresent)
{
    const auto merged = render(R"({"t": {"$base": "$user", "name": "改名", "token": "x"}})");
    const auto fallback = render(R"({"t": {"$first": ["$nobody", "$user.name", "游客"]}})");
    const auto noBase = render(R"({"t": {"$base": "$nobody", "name": "x"}})");

    const QJsonObject expected{{"userId", 2001}, {"name", "改名"}, {"token", "x"}};
    EXPECT_EQ(merged, QJsonValue(expected));
    EXPECT_EQ(fallback, QJsonValue("阿明"));
    EXPECT_EQ(noBase, std::nullopt);
}

TEST_F(TemplateRendererTest, ReadsAFieldOfEveryListElement)
{
    renderer.bind("page", QJsonArray{QJsonObject{{"creator", 1}}, QJsonObject{}, QJsonObject{{"creator", 3}}});

    EXPECT_EQ(render(R"({"t": "$page.creator"})"), QJsonValue(QJsonArray{1, 3}));
}

TEST_F(TemplateRendererTest, RendersAnItemForEveryListElement)
{
    const auto pictures = render(R"({"t": {"$each": "$split:param.images", "item": {"imageId": "$self", "by": "$user.userId"}}})");
    const auto none = render(R"({"t": {"$first": [{"$each": "$split:param.empty", "item": {"imageId": "$self"}}, []]}})");

    const QJsonArray expected{QJsonObject{{"imageId", "a"}, {"by", 2001}}, QJsonObject{{"imageId", "b"}, {"by", 2001}},
                              QJsonObject{{"imageId", "c"}, {"by", 2001}}};
    EXPECT_EQ(pictures, QJsonValue(expected));
    EXPECT_EQ(none, QJsonValue(QJsonArray()));
    EXPECT_EQ(render(R"({"t": "$self"})"), std::nullopt) << "the element is bound only inside the item";
}

// The unread counts of a user's conversations, keyed by conversation.
TEST_F(TemplateRendererTest, TurnsAListOfRecordsIntoAnObjectByOneOfTheirFields)
{
    renderer.bind("tasks", QJsonArray{QJsonObject{{"taskId", "t1"}, {"unread", 2}}, QJsonObject{{"taskId", "t2"}},
                                      QJsonObject{{"unread", 4}}, QJsonObject{{"taskId", 7}, {"unread", 0}}});

    EXPECT_EQ(render(R"({"t": {"$object": "$tasks", "key": "taskId", "value": "unread"}})"),
              QJsonValue(QJsonObject{{"t1", 2}, {"7", 0}}))
        << "a record without the key or the value is left out";
    EXPECT_EQ(render(R"({"t": {"$object": "$nobody", "key": "taskId", "value": "unread"}})"), std::nullopt);
}

TEST_F(TemplateRendererTest, AddsWholeNumbersAndRendersOnlyWhatItsConditionAllows)
{
    EXPECT_EQ(render(R"({"t": {"$sum": ["$param.articleId", 1, "$user.userId"]}})"), QJsonValue(3001 + 1 + 2001));
    EXPECT_EQ(render(R"({"t": {"$sum": ["$param.text", 1]}})"), std::nullopt) << "a part that is no number";
    EXPECT_EQ(render(R"({"t": {"$sum": ["$param.missing", 1]}})"), std::nullopt);

    EXPECT_EQ(render(R"({"t": {"$if": "$user.userId", "then": {"star": 2}}})"), QJsonValue(QJsonObject{{"star", 2}}));
    EXPECT_EQ(render(R"({"t": {"$if": "$nobody.userId", "then": {"star": 2}}})"), std::nullopt);
}

TEST_F(TemplateRendererTest, WritesADoubledDollarAsText)
{
    EXPECT_EQ(render(R"({"t": "$$param.text"})"), QJsonValue("$param.text"));
}

TEST_F(TemplateRendererTest, ReadsTheTimeOffTheSetClock)
{
    clock.restart();
    clock.setSecondsAfterOrigin(100);
    renderer.bind("sale", QJsonObject{{"start", 160}, {"end", "40"}, {"text", "soon"}});

    EXPECT_EQ(render(R"({"t": "$now"})"), QJsonValue(clock.origin() + 100));
    EXPECT_EQ(render(R"({"t": "$nowMs"})"), QJsonValue((clock.origin() + 100) * 1000));
    EXPECT_EQ(render(R"({"t": {"$secondsUntil": "$sale.start"}})"), QJsonValue(60));
    EXPECT_EQ(render(R"({"t": {"$secondsUntil": "$sale.end"}})"), QJsonValue(0));
    EXPECT_EQ(render(R"({"t": {"$secondsUntil": "$sale.missing"}})"), std::nullopt);
    EXPECT_EQ(render(R"({"t": {"$secondsUntil": "$sale.text"}})"), std::nullopt);

    clock.advance(30);
    EXPECT_EQ(render(R"({"t": {"$secondsUntil": "$sale.start"}})"), QJsonValue(30));
}

TEST_F(TemplateRendererTest, SalePhaseFollowsTheClockThroughTheWindow)
{
    renderer.bind("sale", QJsonObject{{"start", 60}, {"end", "120"}});
    const char *phase = R"({"t": {"$salePhase": {"start": "$sale.start", "end": "$sale.end"}}})";
    const std::pair<qint64, int> cases[] = {{0, 1}, {59, 1}, {60, 2}, {119, 2}, {120, 3}, {5000, 3}};
    for (const auto &[at, expected] : cases) {
        clock.setSecondsAfterOrigin(at);
        EXPECT_EQ(render(phase), QJsonValue(expected)) << at;
    }
    EXPECT_EQ(render(R"({"t": {"$salePhase": {"start": "$sale.start"}}})"), std::nullopt) << "no end, no phase";
}

TEST_F(TemplateRendererTest, CountsWithWholeNumbers)
{
    renderer.bind("coupon", QJsonObject{{"picked", "36"}, {"left", 164}, {"none", 0}, {"unlimited", -1}, {"text", "多"}});

    EXPECT_EQ(render(R"({"t": {"$sum": ["$coupon.picked", 1]}})"), QJsonValue(37));
    EXPECT_EQ(render(R"({"t": {"$sum": ["$coupon.picked", "$coupon.missing"]}})"), std::nullopt);
    EXPECT_EQ(render(R"({"t": {"$sum": ["$coupon.text", 1]}})"), std::nullopt);
    const std::pair<const char *, qint64> stocks[] = {{"left", 163}, {"none", 0}, {"unlimited", -1}};
    for (const auto &[field, after] : stocks) {
        const std::string json = std::string(R"({"t": {"$takeOne": "$coupon.)") + field + R"("}})";
        EXPECT_EQ(render(json.c_str()), QJsonValue(after)) << field;
    }
    EXPECT_EQ(render(R"({"t": {"$takeOne": "$coupon.text"}})"), std::nullopt);
}

} // namespace
