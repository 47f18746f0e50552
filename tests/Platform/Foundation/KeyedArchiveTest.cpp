#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

#include "support/TempDataRoot.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointF>
#include <QTimeZone>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// A record with a field of every kind the archives carry.
class SampleRecord : public pf::Coding
{
public:
    QString title;
    QString note;
    qint32 count = 0;
    qint64 stamp = 0;
    bool flag = false;
    float ratio = 0;
    double price = 0;
    QSizeF size;
    QDateTime date;
    QByteArray blob;
    QVariant extra;
    std::shared_ptr<SampleRecord> child;
    QList<std::shared_ptr<SampleRecord>> children;

    QString codingClassName() const override { return QStringLiteral("SampleRecord"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override
    {
        coder.encodeString("title", title);
        coder.encodeString("note", note);
        coder.encodeInt32("count", count);
        coder.encodeInteger("stamp", stamp);
        coder.encodeBool("flag", flag);
        coder.encodeFloat("ratio", ratio);
        coder.encodeDouble("price", price);
        coder.encodeSize("size", size);
        coder.encodeDate("date", date);
        coder.encodeData("blob", blob);
        coder.encodeValue("extra", extra);
        coder.encodeObject("child", child);
        coder.encodeObjects("children", children);
    }
    void initWithCoder(const pf::KeyedUnarchiver &coder) override
    {
        title = coder.decodeString("title");
        note = coder.decodeString("note");
        count = coder.decodeInt32("count");
        stamp = coder.decodeInteger("stamp");
        flag = coder.decodeBool("flag");
        ratio = coder.decodeFloat("ratio");
        price = coder.decodeDouble("price");
        size = coder.decodeSize("size");
        date = coder.decodeDate("date");
        blob = coder.decodeData("blob");
        extra = coder.decodeValue("extra");
        child = coder.decodeObject<SampleRecord>("child");
        children = coder.decodeObjects<SampleRecord>("children");
    }
};

class SampleSubRecord : public SampleRecord
{
public:
    QString subtitle;

    QString codingClassName() const override { return QStringLiteral("SampleSubRecord"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override
    {
        SampleRecord::encodeWithCoder(coder);
        coder.encodeString("subtitle", subtitle);
    }
    void initWithCoder(const pf::KeyedUnarchiver &coder) override
    {
        SampleRecord::initWithCoder(coder);
        subtitle = coder.decodeString("subtitle");
    }
};

// Never registered: stands for a class this build does not know.
class UnknownRecord : public SampleRecord
{
public:
    QString codingClassName() const override { return QStringLiteral("UnknownRecord"); }
};

// Answers what initWithCoder saw, so a test can look at one key table directly.
class KeyProbe : public pf::Coding
{
public:
    std::function<void(const pf::KeyedUnarchiver &)> inspect;
    static inline std::function<void(const pf::KeyedUnarchiver &)> nextInspection;

    QString codingClassName() const override { return QStringLiteral("KeyProbe"); }
    void encodeWithCoder(pf::KeyedArchiver &) const override {}
    void initWithCoder(const pf::KeyedUnarchiver &coder) override
    {
        if (nextInspection)
            nextInspection(coder);
    }
};

} // namespace

PF_REGISTER_CODING(SampleRecord)
PF_REGISTER_CODING(SampleSubRecord)
PF_REGISTER_CODING(KeyProbe)

namespace {

QByteArray framed(const QCborMap &header)
{
    return QCborValue(QCborKnownTags::Signature, header).toCbor();
}

QByteArray archiveWithRoot(const QCborValue &root, qint64 version = 1)
{
    return framed({{QStringLiteral("format"), QStringLiteral("pf.KeyedArchive")},
                   {QStringLiteral("version"), version},
                   {QStringLiteral("root"), root}});
}

// Reads a hand-made key table through the probe record.
void inspectFields(const QCborMap &fields, const std::function<void(const pf::KeyedUnarchiver &)> &check)
{
    KeyProbe::nextInspection = check;
    const QCborValue probe(QCborTag(27), QCborArray{QStringLiteral("KeyProbe"), fields});
    EXPECT_TRUE(pf::KeyedUnarchiver::unarchivedObject<KeyProbe>(archiveWithRoot(probe)));
    KeyProbe::nextInspection = nullptr;
}

std::shared_ptr<SampleRecord> fullRecord()
{
    auto record = std::make_shared<SampleRecord>();
    record->title = QStringLiteral("标题 title");
    record->count = -42;
    record->stamp = 1'400'000'000'123;
    record->flag = true;
    record->ratio = 0.5f;
    record->price = 12.25;
    record->size = QSizeF(320, 568);
    record->date = QDateTime(QDate(2014, 3, 5), QTime(8, 9, 10, 250), QTimeZone("Asia/Shanghai"));
    record->blob = QByteArray("\x00\x01\xff", 3);
    record->extra = QVariantMap{{"list", QVariantList{1, "two", 3.5, true}},
                                {"nested", QVariantMap{{"empty", QString("")}}}};
    record->child = std::make_shared<SampleRecord>();
    record->child->title = QStringLiteral("child");
    return record;
}

} // namespace

TEST(KeyedArchive, RecordRoundTripKeepsEveryFieldKind)
{
    const auto record = fullRecord();
    const auto back = pf::KeyedUnarchiver::unarchivedObject<SampleRecord>(pf::KeyedArchiver::archivedData(record));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title, record->title);
    EXPECT_EQ(back->count, record->count);
    EXPECT_EQ(back->stamp, record->stamp);
    EXPECT_EQ(back->flag, record->flag);
    EXPECT_FLOAT_EQ(back->ratio, record->ratio);
    EXPECT_DOUBLE_EQ(back->price, record->price);
    EXPECT_EQ(back->size, record->size);
    EXPECT_EQ(back->date, record->date);
    EXPECT_EQ(back->blob, record->blob);
    EXPECT_EQ(back->extra.toMap().value("list").toList(), (QVariantList{1, "two", 3.5, true}));
    EXPECT_EQ(back->extra.toMap().value("nested").toMap().value("empty").toString(), "");
    ASSERT_TRUE(back->child);
    EXPECT_EQ(back->child->title, "child");
}

TEST(KeyedArchive, NilIsAbsentAndEmptyIsKept)
{
    auto record = std::make_shared<SampleRecord>();
    record->title = QStringLiteral("");
    record->blob = QByteArray("", 0);
    const auto back = pf::KeyedUnarchiver::unarchivedObject<SampleRecord>(pf::KeyedArchiver::archivedData(record));
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->title.isNull());
    EXPECT_TRUE(back->title.isEmpty());
    EXPECT_TRUE(back->note.isNull());
    EXPECT_FALSE(back->blob.isNull());
    EXPECT_TRUE(back->blob.isEmpty());
    EXPECT_FALSE(back->date.isValid());
    EXPECT_FALSE(back->extra.isValid());
    EXPECT_FALSE(back->child);

    inspectFields(QCborMap{{QStringLiteral("empty"), QStringLiteral("")}}, [](const pf::KeyedUnarchiver &coder) {
        EXPECT_TRUE(coder.containsValueForKey("empty"));
        EXPECT_FALSE(coder.containsValueForKey("missing"));
        EXPECT_TRUE(coder.decodeString("missing").isNull());
        EXPECT_TRUE(coder.decodeData("missing").isNull());
        EXPECT_EQ(coder.decodeSize("missing"), QSizeF(0, 0));
        EXPECT_TRUE(coder.decodeObjects<SampleRecord>("missing").isEmpty());
    });
}

TEST(KeyedArchive, SubclassComesBackAsItsClass)
{
    auto sub = std::make_shared<SampleSubRecord>();
    sub->title = QStringLiteral("base part");
    sub->subtitle = QStringLiteral("sub part");
    auto holder = std::make_shared<SampleRecord>();
    holder->children = {std::make_shared<SampleRecord>(), sub};

    const auto back = pf::KeyedUnarchiver::unarchivedObject<SampleRecord>(pf::KeyedArchiver::archivedData(holder));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->children.size(), 2);
    EXPECT_FALSE(std::dynamic_pointer_cast<SampleSubRecord>(back->children[0]));
    const auto subBack = std::dynamic_pointer_cast<SampleSubRecord>(back->children[1]);
    ASSERT_TRUE(subBack);
    EXPECT_EQ(subBack->title, "base part");
    EXPECT_EQ(subBack->subtitle, "sub part");

    const QByteArray baseArchive = pf::KeyedArchiver::archivedData(std::make_shared<SampleRecord>());
    EXPECT_FALSE(pf::KeyedUnarchiver::unarchivedObject<SampleSubRecord>(baseArchive));
}

TEST(KeyedArchive, UnknownClassReadsAsNilAndIsDroppedFromLists)
{
    auto holder = std::make_shared<SampleRecord>();
    holder->child = std::make_shared<UnknownRecord>();
    holder->children = {std::make_shared<UnknownRecord>(), std::make_shared<SampleRecord>()};
    const auto back = pf::KeyedUnarchiver::unarchivedObject<SampleRecord>(pf::KeyedArchiver::archivedData(holder));
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->child);
    EXPECT_EQ(back->children.size(), 1);
    EXPECT_FALSE(pf::KeyedUnarchiver::unarchivedValue(pf::KeyedArchiver::archivedData(std::make_shared<UnknownRecord>())).isValid());
}

TEST(KeyedArchive, PlainAndContainerRoots)
{
    const QVariantList list{QString("a"), 2, QVariant::fromValue(pf::CodingPtr(fullRecord()))};
    const QVariantList listBack = pf::KeyedUnarchiver::unarchivedValue(pf::KeyedArchiver::archivedData(list)).toList();
    ASSERT_EQ(listBack.size(), 3);
    EXPECT_EQ(listBack[0].toString(), "a");
    EXPECT_EQ(listBack[1].toInt(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<SampleRecord>(listBack[2].value<pf::CodingPtr>()));

    const QJsonObject json{{"id", 7}, {"tags", QJsonArray{"x", QJsonValue()}}, {"none", QJsonValue()}};
    const QVariant jsonBack = pf::KeyedUnarchiver::unarchivedValue(pf::KeyedArchiver::archivedData(QVariant(json)));
    EXPECT_EQ(QJsonObject::fromVariantMap(jsonBack.toMap()), json);

    EXPECT_EQ(pf::KeyedUnarchiver::unarchivedValue(pf::KeyedArchiver::archivedData(QVariant(QString("text")))).toString(), "text");
    EXPECT_EQ(pf::KeyedUnarchiver::unarchivedValue(pf::KeyedArchiver::archivedData(QStringList{"a", "b"})).toStringList(),
              (QStringList{"a", "b"}));
}

TEST(KeyedArchive, NilRootIsAnArchiveOfNothing)
{
    const QByteArray data = pf::KeyedArchiver::archivedData(QVariant());
    EXPECT_FALSE(data.isEmpty());
    EXPECT_FALSE(pf::KeyedUnarchiver::unarchivedValue(data).isValid());
    EXPECT_FALSE(pf::KeyedUnarchiver::unarchivedValue(pf::KeyedArchiver::archivedData(pf::CodingPtr())).isValid());
}

TEST(KeyedArchive, UnarchivableValuesGiveNoBytes)
{
    EXPECT_TRUE(pf::KeyedArchiver::archivedData(QVariant(QPointF(1, 2))).isEmpty());
    auto record = fullRecord();
    record->extra = QVariantList{QVariant(QUrl("http://example.com"))};
    EXPECT_TRUE(pf::KeyedArchiver::archivedData(record).isEmpty());

    auto loop = std::make_shared<SampleRecord>();
    loop->children = {loop};
    EXPECT_TRUE(pf::KeyedArchiver::archivedData(loop).isEmpty());
    loop->children.clear();
}

TEST(KeyedArchive, NumbersReadAcrossKindsAndOutOfRangeIsZero)
{
    const QCborMap fields{{QStringLiteral("big"), qint64(1) << 40},
                          {QStringLiteral("real"), 3.75},
                          {QStringLiteral("yes"), true},
                          {QStringLiteral("text"), QStringLiteral("12")},
                          {QStringLiteral("huge"), 1e300}};
    inspectFields(fields, [](const pf::KeyedUnarchiver &coder) {
        EXPECT_EQ(coder.decodeInt32("big"), 0);
        EXPECT_EQ(coder.decodeInteger("big"), qint64(1) << 40);
        EXPECT_EQ(coder.decodeInteger("real"), 3);
        EXPECT_DOUBLE_EQ(coder.decodeDouble("yes"), 1.0);
        EXPECT_TRUE(coder.decodeBool("real"));
        EXPECT_EQ(coder.decodeInteger("text"), 0);
        EXPECT_EQ(coder.decodeInteger("huge"), 0);
        EXPECT_TRUE(coder.decodeString("real").isNull());
        EXPECT_TRUE(coder.decodeData("text").isNull());
        EXPECT_FALSE(coder.decodeDate("text").isValid());
        EXPECT_FALSE(coder.decodeObject<SampleRecord>("text"));
    });
}

TEST(KeyedArchive, EveryTruncationReadsAsNil)
{
    const QByteArray data = pf::KeyedArchiver::archivedData(fullRecord());
    ASSERT_TRUE(pf::KeyedUnarchiver::unarchivedObject<SampleRecord>(data));
    for (qsizetype length = 0; length < data.size(); ++length)
        EXPECT_FALSE(pf::KeyedUnarchiver::unarchivedValue(data.left(length)).isValid()) << "length " << length;
}

TEST(KeyedArchive, ForeignAndCorruptDataReadsAsNil)
{
    const QByteArray good = pf::KeyedArchiver::archivedData(QVariant(QString("x")));
    QByteArray flipped = good;
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x5a);
    const struct
    {
        const char *name;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("hello, world")},
        {"json", QByteArray(R"({"format":"pf.KeyedArchive","version":1,"root":1})")},
        {"trailing bytes", good + QByteArray(1, '\0')},
        {"bit flip", flipped},
        {"unframed map", QCborValue(QCborMap{{QStringLiteral("root"), 1}}).toCbor()},
        {"other format", framed({{QStringLiteral("format"), QStringLiteral("other")}, {QStringLiteral("version"), 1}})},
        {"newer version", archiveWithRoot(QCborValue(1), 2)},
        {"object without fields", archiveWithRoot(QCborValue(QCborTag(27), QCborArray{QStringLiteral("SampleRecord")}))},
        {"object with number name", archiveWithRoot(QCborValue(QCborTag(27), QCborArray{5, QCborMap()}))},
        {"huge declared length", QByteArray::fromHex("d9d9f7a1647465787479ffffffffffffffff")},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(pf::KeyedUnarchiver::unarchivedValue(c.data).isValid()) << c.name;
}

TEST(KeyedArchive, DeepNestingIsCutOffNotOverflowed)
{
    QCborValue deep(1);
    for (int i = 0; i < 600; ++i)
        deep = QCborArray{deep};
    const QVariant back = pf::KeyedUnarchiver::unarchivedValue(archiveWithRoot(deep));
    int depth = 0;
    for (QVariant level = back; level.typeId() == QMetaType::QVariantList && !level.toList().isEmpty();
         level = level.toList().first())
        ++depth;
    EXPECT_LT(depth, 600);

    auto record = std::make_shared<SampleRecord>();
    for (int i = 0; i < 600; ++i) {
        auto parent = std::make_shared<SampleRecord>();
        parent->child = record;
        record = parent;
    }
    EXPECT_TRUE(pf::KeyedArchiver::archivedData(record).isEmpty());
}

TEST(KeyedArchive, FileRoundTripAndUnreadableFiles)
{
    const TempDataRoot root;
    const QString path = QDir(root.path()).filePath("record");
    ASSERT_TRUE(pf::KeyedArchiver::archiveRootObject(fullRecord(), path));
    const auto back = std::dynamic_pointer_cast<SampleRecord>(
        pf::KeyedUnarchiver::unarchiveObjectWithFile(path).value<pf::CodingPtr>());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title, fullRecord()->title);

    EXPECT_FALSE(pf::KeyedUnarchiver::unarchiveObjectWithFile(QDir(root.path()).filePath("missing")).isValid());
    EXPECT_FALSE(pf::KeyedUnarchiver::unarchiveObjectWithFile(root.path()).isValid());
    EXPECT_FALSE(pf::KeyedArchiver::archiveRootObject(QVariant(QPointF()), path));
    EXPECT_TRUE(pf::KeyedUnarchiver::unarchiveObjectWithFile(path).isValid());
}
