#include "Core/API/Feeds/ClipPageReply.h"
#include "Core/API/Feeds/JurvanSDLibraryContentMarkup.h"
#include "Core/Model/DomRecordReader.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanHeadline.h"
#include "Platform/Foundation/JsonReader.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/Timer.h"
#include "support/LocalServer.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every field a record keeps (its archive, nested records included), and the few it does not
// archive.
QByteArray domFields(const std::shared_ptr<pf::Coding> &record)
{
    return record ? pf::KeyedArchiver::archivedData(record) : QByteArray("nil");
}

QString domText(const QString &text)
{
    return text.isNull() ? QStringLiteral("<nil>") : text;
}

void expectSameArticles(const std::shared_ptr<JurvanArticle> &fromDom, const std::shared_ptr<JurvanArticle> &fromQt,
                        const std::string &where)
{
    ASSERT_EQ(bool(fromDom), bool(fromQt)) << where;
    if (!fromDom)
        return;
    EXPECT_EQ(domFields(fromDom), domFields(fromQt)) << where;
    EXPECT_EQ(fromDom->hasRead, fromQt->hasRead) << where;
    EXPECT_EQ(fromDom->hasCommented, fromQt->hasCommented) << where;
    EXPECT_EQ(domText(fromDom->adID), domText(fromQt->adID)) << where;
    EXPECT_EQ(domFields(fromDom->coupon), domFields(fromQt->coupon)) << where;
}

template <class T>
void expectSameLists(const std::optional<QList<std::shared_ptr<T>>> &fromDom,
                     const std::optional<QList<std::shared_ptr<T>>> &fromQt, const std::string &where)
{
    ASSERT_EQ(fromDom.has_value(), fromQt.has_value()) << where;
    if (!fromDom)
        return;
    ASSERT_EQ(fromDom->size(), fromQt->size()) << where;
    for (qsizetype i = 0; i < fromDom->size(); ++i) {
        if constexpr (std::is_same_v<T, JurvanArticle>)
            expectSameArticles(fromDom->at(i), fromQt->at(i), where);
        else
            EXPECT_EQ(domFields(fromDom->at(i)), domFields(fromQt->at(i))) << where;
    }
}

void expectSamePages(const ClipPageReply &fromDom, const ClipPageReply &fromQt, const std::string &where)
{
    EXPECT_EQ(domText(fromDom.updateTime), domText(fromQt.updateTime)) << where;
    EXPECT_EQ(domFields(fromDom.clip), domFields(fromQt.clip)) << where;
    expectSameLists(fromDom.articles, fromQt.articles, where);
    EXPECT_EQ(fromDom.newestItemId, fromQt.newestItemId) << where;
    EXPECT_EQ(fromDom.newestItemId.type(), fromQt.newestItemId.type()) << where;
    expectSameLists(fromDom.headlines, fromQt.headlines, where);
    EXPECT_EQ(fromDom.next, fromQt.next) << where;
    EXPECT_EQ(fromDom.replyWithoutArticles, fromQt.replyWithoutArticles) << where;
}

// The text read both ways: the same verdict (the same reason for a refusal), then the same
// page of records at either strictness. Answers whether the records came from the document.
bool expectSameReadings(const QByteArray &text, const std::string &where)
{
    QString domError;
    QString qtError;
    const auto dom = pf::JsonReader::readDom(text, pf::JsonReader::Top::AnyValue, &domError);
    const auto value = pf::JsonReader::read(text, pf::JsonReader::Top::AnyValue, &qtError);
    EXPECT_EQ(dom.has_value(), value.has_value()) << where;
    EXPECT_EQ(domError, qtError) << where;
    if (!dom || !value)
        return false;
    for (const auto strictness : {ClipPageReply::Strictness::ArraysMayBeEmpty, ClipPageReply::Strictness::ArraysMustHaveEntries})
        expectSamePages(ClipPageReply::read(*dom, strictness), ClipPageReply::read(*value, strictness), where);
    return dom->document() != nullptr;
}

// Each element of an array read as every record a feed page makes of it.
void expectSameElementRecords(const QJsonArray &array, const std::string &where)
{
    const QByteArray text = QJsonDocument(array).toJson(QJsonDocument::Compact);
    const auto dom = pf::JsonReader::readDom(text);
    ASSERT_TRUE(dom && dom->document()) << where;
    qsizetype i = 0;
    for (const DomValue element : DomValue(dom->document()->root())) {
        const QJsonValue value = array.at(i++);
        auto fromDom = JurvanArticle::fromDictionary(element);
        auto fromQt = JurvanArticle::fromDictionary(value);
        if (fromDom && fromQt) {
            JurvanSDLibraryContentMarkup::readArticleDetailInfo(*fromDom, DomRecordReader(element));
            JurvanSDLibraryContentMarkup::loadArticleDetailInfo(*fromQt, value.toObject());
        }
        expectSameArticles(fromDom, fromQt, where);
        EXPECT_EQ(domFields(JurvanHeadline::fromDictionary(element)), domFields(JurvanHeadline::fromDictionary(value)))
            << where;
        EXPECT_EQ(domFields(JurvanClip::fromDictionary(element)), domFields(JurvanClip::fromDictionary(value))) << where;
    }
}

// Every array of dictionaries, and every dictionary, below a value.
void forEachPart(const QJsonValue &value, const std::function<void(const QJsonValue &)> &visit)
{
    visit(value);
    if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            forEachPart(element, visit);
    } else if (value.isObject()) {
        for (const QJsonValue &member : value.toObject())
            forEachPart(member, visit);
    }
}

// A token's expiry counts from now: the clock stands still while both readings run.
class DomRecordReaderTest : public ::testing::Test
{
protected:
    DomRecordReaderTest() { pf::Timer::setManualTime(true); }
    ~DomRecordReaderTest() override { pf::Timer::setManualTime(false); }
};

TEST_F(DomRecordReaderTest, TheSampleServersFeedItemsReadAsFromQtsValue)
{
    int arrays = 0;
    QDirIterator files(LocalServer::bundledData(), {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        const std::string where = file.fileName().toStdString();
        expectSameReadings(text, where);
        forEachPart(pf::JsonReader::read(text, pf::JsonReader::Top::AnyValue).value_or(QJsonValue()),
                    [&](const QJsonValue &part) {
                        if (part.isObject() && part.toObject().contains(QStringLiteral("articles"))) {
                            expectSameReadings(QJsonDocument(part.toObject()).toJson(QJsonDocument::Compact), where);
                        } else if (part.isArray() && !part.toArray().isEmpty() && part.toArray().first().isObject()) {
                            ++arrays;
                            expectSameElementRecords(part.toArray(), where);
                        }
                    });
    }
    EXPECT_GT(arrays, 0) << "the sample data was found";
}

// A page with every field the feed records read, each of a kind the server sends.
const QByteArray hostileBasePage = R"({"code": 0,
  "clip": {"clipId": 101, "name": "便民服务", "type": 0, "template": 2, "updateTime": 1717189800, "showOrder": 3,
           "creator": {"id": 7, "name": "编辑"}, "tags": [{"tagId": 1, "name": "全部"}], "params": {"streetType": "2"},
           "editable": 1, "vip": 0, "role": "admin", "url": "http://x", "hpos": 1, "sub": 0, "contrib": 1},
  "articles": [{"id": 3003, "itemId": 13003, "welmURL": "http://portal/a/3003", "title": "标题", "content": "<p>正文</p>",
    "imageId": "img.640.480", "href": 1, "imgRatio": "1.333", "imgDim": "640x480", "imageIds": ["a1", "a2"],
    "articleTime": 1717189800, "updateTime": 1717189900.5, "like": 1, "read": 0, "commented": 1, "note": "备注",
    "noteUser": {"id": 8, "name": "读者", "stat": {"clips": 2, "likes": 3}, "expire": 3600, "level": "4"},
    "topic": {"id": "t1", "name": "话题", "star": 1}, "source": {"id": 3, "name": "来源", "desc": "http://s"},
    "pin": 0, "closed": 0, "stat": {"comments": 4, "likes": 5, "shares": 6, "views": 7},
    "videos": [{"image": "http://poster", "mp4": "http://v/1.mp4", "title": "视频"}], "showType": 2,
    "sellItem": {"itemId": "s9", "type": 3}, "creator": {"id": 42, "name": "作者", "avatar": "av", "vip": 1},
    "direct": "1", "orgUrl": "http://org", "cat": "2", "entity": "e1", "clipId": "101",
    "coupon": {"id": 5, "name": "券"}, "ad": {"ios": "ad-1"}, "share": 1, "cmtAble": 1, "likeAble": 1, "action": 0,
    "images": [{"imageId": "a1", "width": 640, "height": 480, "links": [{"url": "http://l"}]}],
    "shareText": "分享", "url": "http://u", "topics": [{"id": "t2", "name": "另一个"}], "type": 0,
    "related": [{"title": "相关", "items": []}], "users": [{"id": 9, "name": "用户"}],
    "comments": [{"id": 1, "text": "好", "userId": 2001, "duration": 3}]}],
  "headlines": [{"imageId": "h1", "itemId": 13003, "title": "头条", "article": {"id": 3003}}],
  "next": 10})";

const QByteArray hostileMark = "\"@@hostile@@\"";

// Values of every kind and of the edges of each: wrong types, huge and tiny numbers, texts that
// look like numbers, nulls inside containers, escapes, bytes that are no UTF-8, deep nesting.
QList<QByteArray> hostileValues()
{
    QList<QByteArray> values = {"null", "true", "false", "0", "-0", "1", "-1", "0.0", "1.5", "-3.7", "1e308",
                                "-1e308", "1e-400", "1e400", "4.9e-324", "9223372036854775807",
                                "9223372036854775808", "18446744073709551615", "123456789012345678901234567890",
                                "9.1e18", "-9.3e18", "\"\"", "\"x\"", "\" 12abc\"", "\"NaN\"", "\"Infinity\"",
                                "\"-1e999\"", "\"1.5e3\"", "\"\\u0000\"", "\"\\ud800\"", "\"\\ud83d\\ude00\"",
                                "\"\xff\xfe\"", "\"\xed\xa0\x80\"", "\"\xef\xbf\xbf\"", "\"é\\n\"", "[]", "{}", "[null]",
                                "{\"id\": null, \"name\": null}", "[[[[[[[[1]]]]]]]]", "[{}]", "-2.", "\"a\tb\""};
    values.append(QByteArray(600, '[') + QByteArray(600, ']'));
    return values;
}

// The text of a page with the value at one place of the base page replaced by a mark.
void forEachPlace(const QJsonValue &value, const std::function<QJsonValue(const QJsonValue &)> &rebuild,
                  const std::function<void(const QByteArray &, const QString &)> &visit)
{
    const auto text = [](const QJsonValue &page) { return QJsonDocument(page.toObject()).toJson(QJsonDocument::Compact); };
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString key = it.key();
            const auto withMember = [object, key, rebuild](const QJsonValue &member) {
                QJsonObject changed = object;
                changed.insert(key, member);
                return rebuild(changed);
            };
            visit(text(withMember(QJsonValue(QStringLiteral("@@hostile@@")))), key);
            forEachPlace(it.value(), withMember, visit);
        }
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            const auto withElement = [array, i, rebuild](const QJsonValue &element) {
                QJsonArray changed = array;
                changed.replace(i, element);
                return rebuild(changed);
            };
            visit(text(withElement(QJsonValue(QStringLiteral("@@hostile@@")))), QString());
            forEachPlace(array.at(i), withElement, visit);
        }
    }
}

// Keys are found by their whole text, in a small dictionary and in a large one alike: none for a
// text that shares only its ends, its first bytes or its UTF-8 bytes read as other characters.
TEST_F(DomRecordReaderTest, KeysAreFoundAsInQtsObject)
{
    const QStringList present = {QString(), QStringLiteral("a"), QStringLiteral("id"), QStringLiteral("é"),
                                 QStringLiteral("aé"), QStringLiteral("éa"), QStringLiteral("imageIds"),
                                 QStringLiteral("imageIdsOfTheDay"), QStringLiteral("a\0b")};
    const QStringList absent = {QStringLiteral("b"), QStringLiteral("ad"), QStringLiteral("iid"), QStringLiteral("Ã©"),
                                QStringLiteral("e"), QStringLiteral("imageId"), QStringLiteral("imageIdsOfTheDax"),
                                QStringLiteral("a\0c"), QStringLiteral("ab")};
    for (const int filler : {0, 20}) {
        QJsonObject object;
        for (int i = 0; i < filler; ++i)
            object.insert(QStringLiteral("filler%1").arg(i), i);
        for (qsizetype i = 0; i < present.size(); ++i)
            object.insert(present.at(i), int(i));
        const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
        const auto dom = pf::JsonReader::readDom(text);
        ASSERT_TRUE(dom && dom->document());
        const DomRecordReader reader{DomValue(dom->document()->root())};
        const RecordReader qtReader(object);
        for (const bool isPresent : {true, false}) {
            for (const QString &key : isPresent ? present : absent) {
                EXPECT_EQ(reader.raw(key).toJson(), qtReader.raw(key)) << key.toStdString() << " among " << filler;
                EXPECT_EQ(reader.contains(key), isPresent) << key.toStdString() << " among " << filler;
            }
        }
    }
}

// A headline takes the ad of the last article whose item id reads as its own, in any form the
// id is sent; an id that is no number matches only articles without a readable one.
TEST_F(DomRecordReaderTest, HeadlinesTakeTheAdOfTheArticleWithTheirItemId)
{
    const struct
    {
        const char *articleItemId;
        const char *headlineItemId;
        bool matches;
    } cases[] = {{"13003", "13003", true},     {"\"13003\"", "13003", true}, {"\"1300\"", "13003", false},
                 {"-5", "-5", true},           {"13003.0", "13003", true},   {"true", "1", true},
                 {"\"13003 \"", "13003", false}, {"null", "\"x\"", true},    {"\"\"", "\"x\"", false},
                 {"{}", "\"x\"", true},        {"\"é\"", "13003", false}};
    for (const auto &c : cases) {
        const QByteArray text = QByteArray(R"({"articles": [{"id": 1, "itemId": )") + c.articleItemId
                              + R"(, "ad": "a"}], "headlines": [{"imageId": "h", "itemId": )" + c.headlineItemId + "}]}";
        const std::string where = text.toStdString();
        ASSERT_TRUE(expectSameReadings(text, where)) << where;
        const auto dom = pf::JsonReader::readDom(text);
        const ClipPageReply page = ClipPageReply::read(*dom, ClipPageReply::Strictness::ArraysMayBeEmpty);
        ASSERT_TRUE(page.headlines && page.headlines->size() == 1) << where;
        EXPECT_EQ(page.headlines->first()->ad, c.matches ? QStringLiteral("a") : QString()) << where;
    }
}

// A record keeps some arrays as Qt values: numbers past 64 bits, a key given twice and nested
// containers come out as Qt's own reader makes them.
TEST_F(DomRecordReaderTest, ArraysBecomeQtsValuesAsQtReadsThem)
{
    const QList<QByteArray> arrays = {
        "[]",
        "[1, -0, -1, 9223372036854775807, 9223372036854775808, 18446744073709551615, 9.1e18, 1.5, 1e308, 4.9e-324]",
        "[true, false, null, \"\", \"x\", \"\u00e9\\n\", \"\\ud83d\\ude00\", \"\\u0000\"]",
        "[1, -0, -9223372036854775808, 9223372036854775807, \"a\", \"\u00e9\", \"\", \"\x7f\", true, false, null]",
        "[\"a\", \"b\\\"c\", 2]",
        "[\"a\", 2.5]",
        "[[1], 2]",
        "[1, {\"a\": [2, null], \"a\": 3}]",
        "[{}, []]",
    };
    for (const QByteArray &text : arrays) {
        const auto dom = pf::JsonReader::readDom(text, pf::JsonReader::Top::AnyValue);
        const auto value = pf::JsonReader::read(text, pf::JsonReader::Top::AnyValue);
        ASSERT_TRUE(dom && dom->document() && value) << text.toStdString();
        EXPECT_EQ(DomValue(dom->document()->root()).toJson(), *value) << text.toStdString();
    }
}

TEST_F(DomRecordReaderTest, HostileValuesAtEveryPlaceReadAsFromQtsValue)
{
    ASSERT_TRUE(expectSameReadings(hostileBasePage, "base page")) << "the base page is read from the document";
    const QJsonValue base = pf::JsonReader::read(hostileBasePage).value_or(QJsonValue());
    ASSERT_TRUE(base.isObject());
    const QList<QByteArray> values = hostileValues();
    int fromDocument = 0;
    int cases = 0;
    forEachPlace(base, [](const QJsonValue &page) { return page; }, [&](const QByteArray &marked, const QString &key) {
        QList<QByteArray> replacements = values;
        // The key given twice: the last value counts.
        if (!key.isEmpty())
            replacements.append("1, \"" + key.toUtf8() + "\": \"twice\"");
        for (const QByteArray &value : replacements) {
            QByteArray text = marked;
            text.replace(hostileMark, value);
            ++cases;
            if (expectSameReadings(text, text.toStdString()))
                ++fromDocument;
        }
    });
    EXPECT_GT(fromDocument, cases / 2) << "most hostile pages are read from simdjson's document";
}

} // namespace
