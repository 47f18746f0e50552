#include "TestHttpClient.h"
#include "support/LocalServer.h"
#include "support/ResidentMemory.h"

#include <QBuffer>
#include <QImage>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QByteArray jpegOf(const QSize &size, const QColor &colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 85);
    return data;
}

bool near(const QColor &left, const QColor &right)
{
    return qAbs(left.red() - right.red()) < 12 && qAbs(left.green() - right.green()) < 12
        && qAbs(left.blue() - right.blue()) < 12;
}

class UploadReceiverTest : public ::testing::Test {
protected:
    struct Grant {
        std::string token;
        std::string targetName;
    };

    Grant grant(int lifetime = 3600)
    {
        const QJsonObject reply = client.get("/api/upload/qiniu").object();
        EXPECT_EQ(reply.value("expireSeconds").toInt(), lifetime);
        return {reply.value("token").toString().toStdString(), reply.value("targetName").toString().toStdString()};
    }

    HttpResult upload(const std::string &key, const std::string &token, const QByteArray &file)
    {
        return client.postMultipart("/", {{"key", key, "", ""},
                                          {"token", token, "", ""},
                                          {"file", file.toStdString(), "fileName", "img/jpg"}});
    }

    LocalServer server;
    TestHttpClient client{server.port()};
    const QByteArray picture = jpegOf({200, 100}, QColor(200, 40, 40));
};

TEST_F(UploadReceiverTest, StoresThePictureUnderItsKeyForTheImageHost)
{
    const Grant granted = grant();
    const std::string key = granted.targetName + ".200.100.0.0";

    const HttpResult reply = upload(key, granted.token, picture);

    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.object().value("key").toString().toStdString(), key);
    const QImage served = QImage::fromData(client.get("/" + key + "?imageView2/2/w/50").body);
    EXPECT_EQ(served.size(), QSize(50, 25));
    EXPECT_TRUE(near(served.pixelColor(25, 12), QColor(200, 40, 40)));
}

// A picture posted to the API ("upload/image", the avatar) is kept like a cloud upload: each gets
// an id of its own, under which the image host serves what was sent. One without a picture is
// refused.
TEST_F(UploadReceiverTest, APicturePostedToTheApiIsServedUnderTheIdItAnswers)
{
    const QColor colours[] = {QColor(200, 40, 40), QColor(40, 160, 60)};
    QStringList ids;
    for (const QColor &colour : colours) {
        const QJsonObject reply =
            client.postMultipart("/api/upload/image", {{"file", jpegOf({150, 150}, colour).toStdString(), "aFileName", "img/jpg"}})
                .object();
        EXPECT_EQ(reply.value("result").toInt(-1), 0);
        const QString id = reply.value("message").toString();
        ids.append(id);
        const QImage served = QImage::fromData(client.get("/" + id.toStdString()).body);
        EXPECT_EQ(served.size(), QSize(150, 150)) << id.toStdString();
        EXPECT_TRUE(near(served.pixelColor(75, 75), colour)) << id.toStdString();
    }
    EXPECT_NE(ids.first(), ids.last());
    const QJsonObject refused = client.postMultipart("/api/upload/image", {{"file", "not a picture", "aFileName", "img/jpg"}}).object();
    EXPECT_EQ(refused.value("result").toInt(), 1);
}

TEST_F(UploadReceiverTest, ManyLargeUploadsLeaveTheServersMemoryAsItWas)
{
    // A small picture padded to a large upload; the padding follows the picture's end.
    const QByteArray large = jpegOf({64, 48}, QColor(40, 200, 40)) + QByteArray(4 * 1024 * 1024, 'x');
    const Grant granted = grant();
    const auto uploadNumber = [&](int index) {
        return upload(granted.targetName + ".64.48." + std::to_string(index) + ".0", granted.token, large).status;
    };
    for (int index = 0; index < 3; ++index)
        ASSERT_EQ(uploadNumber(index), 200);
    // The in-process server's memory is the test process's.
    const qint64 before = residentmemory::currentBytes();
    ASSERT_GT(before, 0);

    for (int index = 3; index < 20; ++index)
        ASSERT_EQ(uploadNumber(index), 200) << index;

    if (residentmemory::isMeaningful)
        EXPECT_LT(residentmemory::currentBytes() - before, 4 * large.size()) << "17 uploads of " << large.size() << " bytes";
    const QImage served = QImage::fromData(client.get("/" + granted.targetName + ".64.48.19.0").body);
    EXPECT_EQ(served.size(), QSize(64, 48));
}

// A large body the server reads into memory (one not in parts, which go to spool files) goes back
// to the system once it has been served: the allocator had kept one in the arena of each of the 32
// workers, and sixty bodies of 30 MB held 1.1 GB.
TEST_F(UploadReceiverTest, LargeBodiesLeaveTheServersMemoryNearWhereItStarted)
{
    const std::string body(30 * 1000 * 1000, 'x');
    const qint64 before = residentmemory::currentBytes();
    ASSERT_GT(before, 0);

    for (int index = 0; index < 20; ++index)
        client.postBody("/api/article/comment", body, "application/octet-stream");

    if (residentmemory::isMeaningful)
        EXPECT_LT(residentmemory::currentBytes() - before, 4 * qint64(body.size())) << "20 bodies of " << body.size() << " bytes";
}

TEST_F(UploadReceiverTest, GrantsADifferentScopeEachTime)
{
    const Grant first = grant();
    const Grant second = grant();

    EXPECT_NE(first.token, second.token);
    EXPECT_NE(first.targetName, second.targetName);
}

struct Refusal {
    const char *name;
    int status;
};

void PrintTo(const Refusal &refusal, std::ostream *out)
{
    *out << refusal.name;
}

class UploadReceiverRefusalTest : public UploadReceiverTest, public ::testing::WithParamInterface<Refusal> {
protected:
    HttpResult attempt(const std::string &name)
    {
        const Grant granted = grant();
        const std::string key = granted.targetName + ".200.100.0.0";
        if (name == "UnknownToken")
            return upload(key, "0123456789abcdef0123456789abcdef", picture);
        if (name == "KeyOutsideScope")
            return upload("someone.200.100.0.0", granted.token, picture);
        if (name == "KeyWithAPath")
            return upload(granted.targetName + "/../x", granted.token, picture);
        if (name == "NotAPicture")
            return upload(key, granted.token, "plain text");
        return client.postMultipart("/", {{"key", key, "", ""}, {"token", granted.token, "", ""}});
    }
};

TEST_P(UploadReceiverRefusalTest, RefusesAndStoresNothing)
{
    const HttpResult reply = attempt(GetParam().name);

    EXPECT_EQ(reply.status, GetParam().status);
    EXPECT_TRUE(reply.object().contains("error"));
    EXPECT_FALSE(reply.object().contains("key"));
}

INSTANTIATE_TEST_SUITE_P(Each, UploadReceiverRefusalTest,
    ::testing::Values(Refusal{"UnknownToken", 401}, Refusal{"KeyOutsideScope", 403}, Refusal{"KeyWithAPath", 400},
                      Refusal{"NotAPicture", 400}, Refusal{"MissingFile", 400}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(UploadReceiverTest, RefusesAnExpiredToken)
{
    server.setUploadTokenLifetime(std::chrono::seconds(0));
    const Grant granted = grant(0);

    const HttpResult reply = upload(granted.targetName + ".200.100.0.0", granted.token, picture);

    EXPECT_EQ(reply.status, 401);
    EXPECT_EQ(reply.object().value("error").toString(), "expired token");
}

} // namespace
