/*
 * Checks which name, share icon and image belong to a vendor id. Names are compared as text, while
 * pictures are told apart by their width, from a temporary folder that the fixture fills and sets
 * as the only search folder of the shared image catalog. A missing picture shows as a null image,
 * or as width 0.
 */
#include "Core/CoreTestSupport.h"

#include "Core/Model/JurvanVendor.h"
#include "Core/Model/Support/VendorAppearance.h"
#include "Platform/UI/Images/ImageCatalog.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(VendorAppearanceTest, NamesComeFromTextIdsOnly)
{
    const std::pair<const char *, const char *> names[] = {
        {"11", "新浪微博"}, {"12", "腾讯微博"}, {"13", "豆瓣"}, {"14", "人人网"},
        {"15", "QQ"},       {"16", "微信"},     {"17", ""},   {"", ""},
    };
    for (const auto &[id, name] : names)
        EXPECT_EQ(VendorAppearance::stringFromVendorId(QString::fromLatin1(id)), QString::fromUtf8(name)) << id;
    // The JSON number 11 has no name; the id must be a string, as in the next line.
    EXPECT_EQ(VendorAppearance::stringFromVendorId(coretest::json("11")), QString());
    EXPECT_EQ(VendorAppearance::stringFromVendorId(coretest::json(R"("15")")), QStringLiteral("QQ"));
}

// The resources folder of the test: one distinct picture per file name.
class VendorIconsTest : public ::testing::Test
{
protected:
    VendorIconsTest() : m_previous(pf::ImageCatalog::shared().searchFolders())
    {
        // The position gives the width: sina is 1, unsina 2, QQ 3, unQQ 4, douban 5 and tencent_qq
        // 6. Changing the order changes the numbers the test expects.
        const char *files[] = {"icon_shareweibo_sina", "icon_shareweibo_unsina", "icon_shareweibo_QQ",
                               "icon_shareweibo_unQQ", "image_douban", "image_tencent_qq"};
        int width = 1;
        for (const char *file : files) {
            QImage picture(width++, 1, QImage::Format_RGB32);
            picture.fill(Qt::red);
            picture.save(QDir(m_folder.path()).filePath(QString::fromLatin1(file) + ".png"));
        }
        pf::ImageCatalog::shared().setSearchFolders({m_folder.path()});
    }
    // The catalog is shared by the whole process, so the former folders return before the
    // temporary one is deleted.
    ~VendorIconsTest() override { pf::ImageCatalog::shared().setSearchFolders(m_previous); }

    // Which picture it is: the pictures differ by width.
    static int widthOf(const pf::Image &image) { return image.isNull() ? 0 : image.bitmap().width(); }

private:
    QTemporaryDir m_folder;
    QStringList m_previous;
};

TEST_F(VendorIconsTest, IconsAndImagesFollowTheVendorAndSelection)
{
    EXPECT_EQ(widthOf(VendorAppearance::iconForVendorType(11, true)), 1);
    EXPECT_EQ(widthOf(VendorAppearance::iconForVendorType(11, false)), 2);
    // Without a second argument the selected form is used, here the picture of width 3 and not 4.
    EXPECT_EQ(widthOf(VendorAppearance::iconForVendorType(15)), 3);
    EXPECT_EQ(widthOf(VendorAppearance::imageForVendorType(13)), 5);
    EXPECT_EQ(widthOf(VendorAppearance::imageForVendorType(15)), 6);
    // Vendor 13 has an image, found above, but no share icon.
    EXPECT_TRUE(VendorAppearance::iconForVendorType(13, true).isNull()) << "no share icon";
    EXPECT_TRUE(VendorAppearance::iconForVendorType(16, true).isNull());
    EXPECT_TRUE(VendorAppearance::imageForVendorType(16).isNull());
    EXPECT_TRUE(VendorAppearance::imageForVendorType(99).isNull());

    auto qq = std::make_shared<JurvanVendor>();
    qq->vendorId = QStringLiteral("15");
    EXPECT_EQ(widthOf(VendorAppearance::iconForVendor(qq, false)), 4);
    EXPECT_EQ(widthOf(VendorAppearance::iconForVendor(qq)), 3);
    // A null vendor is allowed and gives a null image.
    EXPECT_TRUE(VendorAppearance::iconForVendor(nullptr).isNull());
}

} // namespace
