#include "Platform/Foundation/PropertyList.h"

#include "support/TempDataRoot.h"

#include <QDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

const QByteArray SampleXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>APPID</key><string>1024</string>
  <key>LOGINREQUIRED</key><string>4</string>
  <key>empty</key><string></string>
  <key>count</key><integer>-3</integer>
  <key>ratio</key><real>0.5</real>
  <key>push</key><true/>
  <key>built</key><date>2014-03-05T00:00:00Z</date>
  <key>blob</key><data>AAEC</data>
  <key>tabs</key><array><string>首页</string><dict/></array>
</dict>
</plist>
)";

} // namespace

TEST(PropertyList, ReadsXmlIntoVariants)
{
    const QVariantMap map = pf::PropertyList::read(SampleXml).toMap();
    EXPECT_EQ(map.value("APPID").toString(), "1024");
    EXPECT_EQ(map.value("LOGINREQUIRED").toString(), "4");
    EXPECT_FALSE(map.value("empty").toString().isNull());
    EXPECT_EQ(map.value("count").toLongLong(), -3);
    EXPECT_DOUBLE_EQ(map.value("ratio").toDouble(), 0.5);
    EXPECT_EQ(map.value("push").typeId(), QMetaType::Bool);
    EXPECT_TRUE(map.value("push").toBool());
    EXPECT_EQ(map.value("built").toDateTime(), QDateTime(QDate(2014, 3, 5), QTime(0, 0), QTimeZone::utc()));
    EXPECT_EQ(map.value("blob").toByteArray(), QByteArray("\x00\x01\x02", 3));
    const QVariantList tabs = map.value("tabs").toList();
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_EQ(tabs[0].toString(), "首页");
    EXPECT_EQ(tabs[1].typeId(), QMetaType::QVariantMap);
}

TEST(PropertyList, XmlFileRoundTripAndBinaryInput)
{
    const TempDataRoot root;
    const QString path = QDir(root.path()).filePath("WelmAppInfo.plist");
    const QVariant value = pf::PropertyList::read(SampleXml);
    ASSERT_TRUE(pf::PropertyList::writeXmlFile(value, path));
    EXPECT_EQ(pf::PropertyList::readFile(path), value);

    // {"APPID": "1024", "count": -3, "names": ["首页", true, 2.5], "blob": <00 01>} as a binary
    // property list written by another producer.
    const QVariantMap binary = pf::PropertyList::read(QByteArray::fromHex(
        "62706c6973743030d4010203040506070855415050494454626c6f6255636f756e74556e616d6573543130323442000113ffff"
        "fffffffffffda3090a0b6299969875092340040000000000000811171c22282d30393d42430000000000000101000000000000"
        "000c0000000000000000000000000000004c")).toMap();
    EXPECT_EQ(binary.value("APPID").toString(), "1024");
    EXPECT_EQ(binary.value("count").toLongLong(), -3);
    EXPECT_EQ(binary.value("blob").toByteArray(), QByteArray("\x00\x01", 2));
    EXPECT_EQ(binary.value("names").toList(), (QVariantList{QString("首页"), true, 2.5}));
}

TEST(PropertyList, UnreadableInputAndUnwritableValues)
{
    for (const QByteArray &data : {QByteArray(), QByteArray("not a plist"), SampleXml.left(SampleXml.size() / 2),
                                   QByteArray("bplist00\xff\xff\xff", 11)})
        EXPECT_FALSE(pf::PropertyList::read(data).isValid()) << data.constData();
    EXPECT_FALSE(pf::PropertyList::readFile("/no/such/file").isValid());
    EXPECT_TRUE(pf::PropertyList::xmlData(QVariant()).isEmpty());
    EXPECT_TRUE(pf::PropertyList::xmlData(QVariantMap{{"k", QVariant::fromValue(nullptr)}}).isEmpty());
    EXPECT_TRUE(pf::PropertyList::xmlData(QVariantList{QString()}).isEmpty());
}
