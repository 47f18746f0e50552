/*
 * Renders order and coupon codes and decodes them again with qrtest::decoded, so the checks are on
 * what a scanner would read. The order tests run on a fixture that points the shared image catalog
 * at the shipped resources, because the order code draws the application's icon in its middle. The
 * coupon tests need no such folder and run from a table of field combinations.
 */
#include "UICategories/JurvanCouponQRCode.h"
#include "UICategories/JurvanOrderQRCode.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "UICategories/QRDecoding.h"
#include "support/ResourceFolder.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The shipped resources, where the application's icon is.
class RecordQRCodesTest : public ::testing::Test
{
protected:
    // The catalog is shared by the whole process, so its folders are remembered before they are
    // replaced and put back in the destructor.
    RecordQRCodesTest() : m_previousFolders(pf::ImageCatalog::shared().searchFolders())
    {
        pf::ImageCatalog::shared().setSearchFolders({testsupport::resourcesFolder()});
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
    }
    ~RecordQRCodesTest() override { pf::ImageCatalog::shared().setSearchFolders(m_previousFolders); }

    // A null QString becomes an empty JSON text, so the num key is present in either case.
    static std::shared_ptr<JurvanOrder> orderNumbered(const QString &number)
    {
        return JurvanOrder::fromDictionary(QJsonObject{{"orderId", "9"}, {"num", number}});
    }

private:
    QStringList m_previousFolders;
};

TEST_F(RecordQRCodesTest, OrderCodeHoldsTheBareNumberUnderTheIcon)
{
    const pf::Image image = JurvanOrderQRCode::QRImage(*orderNumbered("201405230001234567"));

    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSizeF(216, 216));
    EXPECT_EQ(qrtest::decoded(image), QStringList({"201405230001234567"}));
    const QImage bitmap = image.bitmap();
    // The modules of the code are pure black or white, so a grey level between them in the centre
    // can come only from the icon.
    const QColor middle = bitmap.pixelColor(bitmap.width() / 2, bitmap.height() / 2);
    EXPECT_NE(qGray(middle.rgb()), 0) << "the icon covers the middle";
    EXPECT_NE(qGray(middle.rgb()), 255) << "the icon covers the middle";
}

TEST_F(RecordQRCodesTest, OrderWithoutNumberHasNoCode)
{
    EXPECT_TRUE(JurvanOrderQRCode::QRImage(*orderNumbered(QString())).isNull());
    EXPECT_TRUE(JurvanOrderQRCode::QRImage(*orderNumbered(QStringLiteral(""))).isNull());
}

TEST_F(RecordQRCodesTest, OrderCodeWithoutIconStillDecodes)
{
    // With no folder to search the icon is not found, and the code must be drawn without it.
    pf::ImageCatalog::shared().setSearchFolders({});
    EXPECT_EQ(qrtest::decoded(JurvanOrderQRCode::QRImage(*orderNumbered("88"))), QStringList({"88"}));
}

TEST(JurvanOrderQRCode, RoundedImageClearsOnlyItsCorners)
{
    QImage square(40, 40, QImage::Format_ARGB32);
    square.fill(Qt::blue);
    const pf::Image rounded = JurvanOrderQRCode::roundedImageOfImage(pf::Image(square, 2.0), 5.0);

    // 20 points at scale 2 give a 40-point bitmap at the screen's scale.
    EXPECT_EQ(rounded.size(), QSizeF(40, 40));
    const QImage bitmap = rounded.bitmap();
    // Taken from the bitmap and not from the 40 points, since the bitmap's pixel count depends on
    // the screen's scale.
    const int last = bitmap.width() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        EXPECT_EQ(bitmap.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
    EXPECT_EQ(bitmap.pixelColor(last / 2, last / 2), QColor(Qt::blue));
    EXPECT_EQ(bitmap.pixelColor(last / 2, 0), QColor(Qt::blue)) << "edges stay";
    EXPECT_TRUE(JurvanOrderQRCode::roundedImageOfImage(pf::Image(), 5.0).isNull());
}

// For qr and num, nullptr leaves the key out of the record while "" sends it empty; the two must
// lead to the same result.
struct CouponCase
{
    const char *name;
    const char *qr;
    const char *num;
    const char *content; // nullptr: no image
};

// Lets GoogleTest print a failing case by its name instead of its raw bytes.
void PrintTo(const CouponCase &c, std::ostream *os)
{
    *os << c.name;
}

class JurvanCouponQRCodeTest : public ::testing::TestWithParam<CouponCase>
{
};

// Builds the record from just the keys the case provides. A case without content must give a null
// image, and the others exactly one code with the expected link.
TEST_P(JurvanCouponQRCodeTest, HoldsTheCouponLink)
{
    QJsonObject fields{{"id", "5"}};
    if (GetParam().qr)
        fields.insert("qr", GetParam().qr);
    if (GetParam().num)
        fields.insert("num", GetParam().num);
    const auto coupon = JurvanCoupon::fromDictionary(fields);
    ASSERT_TRUE(coupon);

    const pf::Image image = JurvanCouponQRCode::qrImageOfCouponNumber(*coupon);

    if (!GetParam().content) {
        EXPECT_TRUE(image.isNull());
        return;
    }
    EXPECT_NEAR(image.size().width(), JurvanCouponQRCode::Dimension, 0.5);
    EXPECT_EQ(qrtest::decoded(image), QStringList({QString::fromUtf8(GetParam().content)}));
}

INSTANTIATE_TEST_SUITE_P(
    Coupons, JurvanCouponQRCodeTest,
    ::testing::Values(CouponCase{"QrTextFirst", "Q-77", "12345678", "coupon://Q-77"},
                      CouponCase{"NumberWithoutQrText", "", "12345678", "coupon://12345678"},
                      CouponCase{"NumberWhenQrTextMissing", nullptr, "12345678", "coupon://12345678"},
                      CouponCase{"Neither", "", "", nullptr}, CouponCase{"NothingSent", nullptr, nullptr, nullptr}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

} // namespace
