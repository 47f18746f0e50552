/*
 * Starts a local server for each test, fetches pictures and map tiles over HTTP and judges the
 * decoded pixels instead of the raw bytes. Two parameterised fixtures run one request per table
 * row and compare status and size; the plain tests build their own server and client and look at
 * colour, QR content and refusals. The tile tests also compare two neighbouring tiles along their
 * common edge. A server has to exist before its client, which takes the port from it.
 */
#include "TestHttpClient.h"
#include "UICategories/QRDecoding.h"
#include "support/LocalServer.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct SizedPicture {
    const char *url;
    QSize size;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SizedPicture. A failing row is then reported by its URL instead of a dump of its bytes.
void PrintTo(const SizedPicture &picture, std::ostream *out)
{
    *out << picture.url;
}

class ImageServiceTest : public ::testing::TestWithParam<SizedPicture> {
protected:
    // Members are built in declaration order, and the client's initialiser reads server.port(), so
    // the server must stay first.
    LocalServer server;
    TestHttpClient client{server.port()};
};

TEST_P(ImageServiceTest, ServesThePictureAtTheAskedSize)
{
    const HttpResult reply = client.get(GetParam().url);

    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.contentType, "image/jpeg");
    // A body that does not decode gives a null image of size 0x0, so it fails here as well.
    EXPECT_EQ(QImage::fromData(reply.body).size(), GetParam().size);
}

// The id carries the full size, and the query shrinks it with the proportions kept. With both w
// and h the picture fits inside the box: for 640x480 in 100x100 the smaller factor is 100/640,
// which gives 100x75. A width of 2000 leaves 640x480 as it is, so nothing is enlarged. An unknown
// id or a size of 0 falls back to 400x300. The rows are named by index because a test name cannot
// hold the slashes of a URL.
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
    // JPEG is lossy, so the three channel differences are summed and allowed to reach 29 in total.
    EXPECT_LT(qAbs(corner.red() - 0x2e) + qAbs(corner.green() - 0x86) + qAbs(corner.blue() - 0xab), 30);
}

// A picture the data does not describe (a product's, say) is plain colour, without its raw id
// written over it.
TEST(ImageServiceColours, PaintsAPictureWithoutARecordPlain)
{
    LocalServer server;
    TestHttpClient client(server.port());

    const QImage picture = QImage::fromData(client.get("/product.640.360.0.9702").body);

    ASSERT_EQ(picture.size(), QSize(640, 360));
    const QColor corner = picture.pixelColor(2, 2);
    int farthest = 0;
    // Every fourth pixel both ways is enough to meet drawn text: 160 by 90 samples for this
    // picture.
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4) {
            const QColor here = picture.pixelColor(x, y);
            farthest = std::max(farthest, qAbs(here.red() - corner.red()) + qAbs(here.green() - corner.green())
                                              + qAbs(here.blue() - corner.blue()));
        }
    EXPECT_LT(farthest, 30) << "something is drawn over the colour";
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

    // The rows cover a size that is no number, is negative or is too large, an unknown query, a
    // malformed size pair, a parent-directory step and a dotted name.
    for (const char *url : {"/portal.1.1.0.1?imageView2/2/w/abc", "/portal.1.1.0.1?imageView2/2/w/-5",
                            "/portal.1.1.0.1?other", "/img/x/12by9", "/img/../etc/0", "/.hidden",
                            "/portal.1.1.0.1?imageView2/2/w/99999"})
        EXPECT_EQ(client.get(url).status, 404) << url;
}

} // namespace

namespace {

struct TilePath {
    const char *path;
    int status;
};

void PrintTo(const TilePath &tile, std::ostream *out)
{
    *out << tile.path;
}

class MapTileRouteTest : public ::testing::TestWithParam<TilePath> {
protected:
    LocalServer server;
    TestHttpClient client{server.port()};
};

TEST_P(MapTileRouteTest, ServesTilesInsideTheGridOfTheirLevelOnly)
{
    const HttpResult reply = client.get(GetParam().path);

    EXPECT_EQ(reply.status, GetParam().status);
    if (GetParam().status == 200)
        EXPECT_EQ(QImage::fromData(reply.body).size(), QSize(512, 512));
}

// Level z has 2^z tiles along each side, so level 1 ends at column 1 and /tile/1/2/0 is refused.
// /tile/20/0/0 would lie inside its grid, so there it is the level itself that is refused. The
// .png ending is optional.
INSTANTIATE_TEST_SUITE_P(Paths, MapTileRouteTest,
    ::testing::Values(TilePath{"/tile/16/54634/26901", 200}, TilePath{"/tile/16/54634/26901.png", 200},
                      TilePath{"/tile/0/0/0", 200}, TilePath{"/tile/1/2/0", 404}, TilePath{"/tile/20/0/0", 404},
                      TilePath{"/tile/3/-1/0", 404}, TilePath{"/tile/3/1", 404}, TilePath{"/tile/a/b/c", 404}),
    [](const auto &testInfo) { return "Path" + std::to_string(testInfo.index); });

TEST(MapTileRoute, NeighbouringTilesJoinAlongTheirEdge)
{
    LocalServer server;
    TestHttpClient client(server.port());
    const QImage left = QImage::fromData(client.get("/tile/16/54634/26901").body);
    const QImage right = QImage::fromData(client.get("/tile/16/54635/26901").body);
    // Reading pixels from a null image is invalid, so the test must stop here if a tile did not
    // decode.
    ASSERT_FALSE(left.isNull());
    ASSERT_FALSE(right.isNull());

    // Streets and blocks run on across the seam: the last column of one matches the first of the
    // next far more closely than two unrelated columns do.
    int seam = 0;
    int apart = 0;
    for (int y = 0; y < 512; ++y) {
        seam += qAbs(qGray(left.pixel(511, y)) - qGray(right.pixel(0, y)));
        // The yardstick is a middle column shifted by 200 rows; the modulo wraps it inside the
        // tile, so row 400 is compared with row 88.
        apart += qAbs(qGray(left.pixel(511, y)) - qGray(right.pixel(255, (y + 200) % 512)));
    }
    // With apart at 40000, seam must stay below 10000. The strict comparison also fails two blank
    // tiles, where both sums are 0.
    EXPECT_LT(seam * 4, apart);
}

} // namespace
