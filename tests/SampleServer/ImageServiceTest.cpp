#include "TestHttpClient.h"
#include "UICategories/QRDecoding.h"
#include "support/LocalServer.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

struct SizedPicture {
    const char *url;
    QSize size;
};

void PrintTo(const SizedPicture &picture, std::ostream *out)
{
    *out << picture.url;
}

class ImageServiceTest : public ::testing::TestWithParam<SizedPicture> {
protected:
    LocalServer server;
    TestHttpClient client{server.port()};
};

TEST_P(ImageServiceTest, ServesThePictureAtTheAskedSize)
{
    const HttpResult reply = client.get(GetParam().url);

    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.contentType, "image/jpeg");
    EXPECT_EQ(QImage::fromData(reply.body).size(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(UrlForms, ImageServiceTest,
    ::testing::Values(SizedPicture{"/portal.640.480.0.1", {640, 480}},
                      SizedPicture{"/portal.640.480.0.1?imageView2/2/w/320", {320, 240}},
                      SizedPicture{"/portal.640.480.0.1?imageView2/2/h/120", {160, 120}},
                      SizedPicture{"/portal.640.480.0.1?imageView2/2/w/100/h/100", {100, 75}},
                      SizedPicture{"/portal.640.480.0.1?imageView2/2/w/2000", {640, 480}},
                      SizedPicture{"/unknown-id", {400, 300}},
                      SizedPicture{"/img/legacy@id/120x90", {120, 90}},
                      SizedPicture{"/img/legacy@id/0x0", {400, 300}},
                      SizedPicture{"/img/legacy@id/0", {400, 300}}),
    [](const auto &testInfo) { return "Form" + std::to_string(testInfo.index); });

TEST(ImageServiceColours, PaintsASamplePictureInItsOwnColour)
{
    LocalServer server;
    TestHttpClient client(server.port());

    const QImage avatar = QImage::fromData(client.get("/portal.200.200.0.201").body);

    const QColor corner = avatar.pixelColor(2, 2);
    EXPECT_LT(qAbs(corner.red() - 0x2e) + qAbs(corner.green() - 0x86) + qAbs(corner.blue() - 0xab), 30);
}

TEST(ImageServiceColours, DrawsThePortalsQRPictureAsAReadableCode)
{
    LocalServer server;
    TestHttpClient client(server.port());

    const QImage code = QImage::fromData(client.get("/portal.300.300.0.900").body);

    ASSERT_EQ(code.size(), QSize(300, 300));
    EXPECT_EQ(qrtest::decoded(code), QStringList{"http://example.com/yunxi/app"});
}

TEST(ImageServiceRefusals, AnswersMalformedImageUrlsWithNotFound)
{
    LocalServer server;
    TestHttpClient client(server.port());

    for (const char *url : {"/portal.1.1.0.1?imageView2/2/w/abc", "/portal.1.1.0.1?imageView2/2/w/-5",
                            "/portal.1.1.0.1?other", "/img/x/12by9", "/img/../etc/0", "/.hidden",
                            "/portal.1.1.0.1?imageView2/2/w/99999"})
        EXPECT_EQ(client.get(url).status, 404) << url;
}

} // namespace
