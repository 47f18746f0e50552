#include "UICategories/UIImageQRCodeGenerator.h"

#include "UICategories/QRDecoding.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <ostream>

namespace {

pf::Image filled(const QColor &color, const QSize &size)
{
    QImage bitmap(size, QImage::Format_ARGB32);
    bitmap.fill(color);
    return pf::Image(bitmap, 2.0);
}

struct RoundTrip
{
    const char *name;
    QString text;
};

void PrintTo(const RoundTrip &c, std::ostream *os)
{
    *os << c.name;
}

class UIImageQRCodeGeneratorRoundTripTest : public ::testing::TestWithParam<RoundTrip>
{
};

TEST_P(UIImageQRCodeGeneratorRoundTripTest, DecodesBackToTheText)
{
    const pf::Image image = UIImageQRCodeGenerator::qrImageWithString(GetParam().text, 240);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(qrtest::decoded(image), QStringList({GetParam().text}));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UIImageQRCodeGeneratorRoundTripTest,
    ::testing::Values(RoundTrip{"CouponLink", "coupon://A1B2C3D4"}, RoundTrip{"OrderNumber", "201405230001234567"},
                      RoundTrip{"Chinese", QString::fromUtf8("订单号：２０１４ 优惠券")},
                      RoundTrip{"Emoji", QString::fromUtf8("好评 😀👍")},
                      RoundTrip{"Long", QString("https://example.org/coupon?code=").append(QString(300, 'x'))}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(UIImageQRCodeGenerator, LargestSquareThatFitsTheSize)
{
    const pf::Image image = UIImageQRCodeGenerator::qrImageWithString("coupon://A1", QSizeF(240, 300));
    EXPECT_EQ(image.scale(), 2.0);
    EXPECT_NEAR(image.size().width(), 240, 0.5);
    EXPECT_EQ(image.size().width(), image.size().height());
    EXPECT_TRUE(image.bitmap().isGrayscale());
}

TEST(UIImageQRCodeGenerator, SizeZeroGivesOnePointPerModule)
{
    // Version 1 (21 modules) with the one-module margin on each side.
    const pf::Image image = UIImageQRCodeGenerator::qrImageWithString("hello", 0);
    EXPECT_EQ(image.size(), QSizeF(23, 23));
    const pf::Image empty = UIImageQRCodeGenerator::qrImageWithString(QString(), 0);
    EXPECT_EQ(empty.size(), QSizeF(23, 23));
}

TEST(UIImageQRCodeGenerator, ModuleEdgesStaySharp)
{
    const QImage bitmap = UIImageQRCodeGenerator::qrImageWithString("sharp", 100).bitmap();
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const int grey = qGray(bitmap.pixel(x, y));
            ASSERT_TRUE(grey == 0 || grey == 255) << x << "," << y << " " << grey;
        }
    }
}

TEST(UIImageQRCodeGenerator, CentredLogoStillDecodes)
{
    const pf::Image image = UIImageQRCodeGenerator::qrImageWithString(
        "201405230001234567", QSizeF(216, 216), filled(Qt::red, QSize(100, 100)), QSizeF(50, 50));
    EXPECT_EQ(image.size(), QSizeF(216, 216));
    const QImage bitmap = image.bitmap();
    EXPECT_EQ(bitmap.pixelColor(bitmap.width() / 2, bitmap.height() / 2), QColor(Qt::red));
    EXPECT_NE(bitmap.pixelColor(2 * 216 / 2 - 2 * 26, 2 * 216 / 2), QColor(Qt::red));
    EXPECT_EQ(qrtest::decoded(image), QStringList({"201405230001234567"}));

    const pf::Image plain = UIImageQRCodeGenerator::qrImageWithString("x", QSizeF(216, 216), pf::Image(), QSizeF(50, 50));
    EXPECT_EQ(qrtest::decoded(plain), QStringList({"x"}));
}

TEST(UIImageQRCodeGenerator, LogoLargerThanTheCodeCoversIt)
{
    const pf::Image code = UIImageQRCodeGenerator::qrImageWithString("x", 100);
    const pf::Image covered =
        UIImageQRCodeGenerator::centerLogoImage(filled(Qt::blue, QSize(4, 4)), QSizeF(140, 140), code, QSizeF(100, 100));
    EXPECT_EQ(covered.size(), QSizeF(100, 100));
    EXPECT_EQ(covered.bitmap().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(covered.bitmap().pixelColor(199, 199), QColor(Qt::blue));
}

} // namespace
