#include "Platform/Foundation/DeviceIdentifier.h"
#include "Platform/Foundation/Digest.h"

#include "support/TempDataRoot.h"

#include <QUuid>

#include <gtest/gtest.h>

TEST(Digest, Md5HexOfBytesAndUtf8Text)
{
    EXPECT_EQ(pf::Digest::md5Hex(QByteArray()), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(pf::Digest::md5Hex(QString("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(pf::Digest::md5Hex(QString("中文")), pf::Digest::md5Hex(QString("中文").toUtf8()));
    EXPECT_EQ(pf::Digest::md5Hex(QString("中文")).size(), 32);
}

TEST(Digest, Base64BothWaysAndInvalidText)
{
    EXPECT_EQ(pf::Digest::base64("hello"), "aGVsbG8=");
    EXPECT_EQ(pf::Digest::fromBase64("aGVsbG8="), "hello");
    EXPECT_FALSE(pf::Digest::fromBase64("").isNull());
    EXPECT_TRUE(pf::Digest::fromBase64("").isEmpty());
    EXPECT_TRUE(pf::Digest::fromBase64("a$b=").isNull());
    EXPECT_TRUE(pf::Digest::fromBase64("aGVsbG8=中").isNull());
}

TEST(DeviceIdentifier, MadeOnceAndKeptAcrossLaunches)
{
    QString first;
    {
        const TempDataRoot root;
        first = pf::DeviceIdentifier::value();
        EXPECT_FALSE(QUuid::fromString(first).isNull());
        EXPECT_EQ(pf::DeviceIdentifier::value(), first);
    }
    const TempDataRoot otherDevice;
    EXPECT_NE(pf::DeviceIdentifier::value(), first);
}
