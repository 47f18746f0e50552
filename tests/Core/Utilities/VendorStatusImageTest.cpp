/*
 * Compares the status image of a vendor with the picture file it should come from, using the real
 * resources folder. Each case builds a vendor from a JSON dictionary, asks it for its image and
 * compares the pixels. The result must also equal what VendorAppearance gives for the same vendor
 * and selection. Cases without a file expect a null image.
 */
#include "Core/Model/Support/VendorAppearance.h"

#include "Core/Model/JurvanVendor.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "support/ResourceFolder.h"

#include <QDir>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct IconCase
{
    // Becomes the suffix of the test name, so it has to be unique and made of letters, digits or
    // underscores.
    const char *name;
    const char *vendorId;
    // Sent as "binded" 1 or 0, and it selects between the plain and the "un" file.
    bool selected;
    const char *file; // nullptr: no icon
};

void PrintTo(const IconCase &c, std::ostream *os)
{
    *os << c.name;
}

// The shipped resources as the application's images.
class VendorStatusImageTest : public ::testing::TestWithParam<IconCase>
{
protected:
    VendorStatusImageTest() : m_previousFolders(pf::ImageCatalog::shared().searchFolders())
    {
        pf::ImageCatalog::shared().setSearchFolders({testsupport::resourcesFolder()});
        // Sets a known theme, so the images do not depend on one chosen earlier in the process.
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
    }
    ~VendorStatusImageTest() override { pf::ImageCatalog::shared().setSearchFolders(m_previousFolders); }

private:
    QStringList m_previousFolders;
};

TEST_P(VendorStatusImageTest, StatusImageIsThePlatformsIconInItsBindingForm)
{
    const auto vendor = JurvanVendor::fromDictionary(
        QJsonObject{{"id", QString::fromLatin1(GetParam().vendorId)}, {"binded", GetParam().selected ? 1 : 0}});
    // Stops here if the dictionary gave no vendor, as the pointer is used next.
    ASSERT_TRUE(vendor);

    const pf::Image icon = vendor->statusImage();

    if (!GetParam().file) {
        EXPECT_TRUE(icon.isNull());
        return;
    }
    const QString path = QDir(testsupport::resourcesFolder()).filePath(QString::fromLatin1(GetParam().file));
    ASSERT_FALSE(icon.isNull()) << path.toStdString();
    EXPECT_EQ(icon.scale(), 2.0);
    // The scale is passed by hand to match the "@2x" in the file name.
    EXPECT_EQ(icon.bitmap(), pf::Image::fromFile(path, 2.0).bitmap());
    // Both routes have to agree: the vendor's own binding state and the selection passed in.
    EXPECT_EQ(VendorAppearance::iconForVendor(vendor, GetParam().selected).bitmap(), icon.bitmap());
}

// The id "11x" counts as 11, since its leading number decides. An empty id has no number and gets
// no icon, like 13 and 16, which have none for either of their bound cases here.
INSTANTIATE_TEST_SUITE_P(
    Vendors, VendorStatusImageTest,
    ::testing::Values(IconCase{"SinaBound", "11", true, "icon_shareweibo_sina@2x.png"},
                      IconCase{"SinaUnbound", "11", false, "icon_shareweibo_unsina@2x.png"},
                      IconCase{"TencentBound", "12", true, "icon_shareweibo_tencent@2x.png"},
                      IconCase{"TencentUnbound", "12", false, "icon_shareweibo_untencent@2x.png"},
                      IconCase{"RenrenBound", "14", true, "icon_shareweibo_RenRen@2x.png"},
                      IconCase{"RenrenUnbound", "14", false, "icon_shareweibo_unRenRen@2x.png"},
                      IconCase{"QQBound", "15", true, "icon_shareweibo_QQ@2x.png"},
                      IconCase{"QQUnbound", "15", false, "icon_shareweibo_unQQ@2x.png"},
                      IconCase{"LeadingNumberOfTheId", "11x", true, "icon_shareweibo_sina@2x.png"},
                      IconCase{"DoubanHasNone", "13", true, nullptr}, IconCase{"WeChatHasNone", "16", true, nullptr},
                      IconCase{"NoId", "", true, nullptr}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

} // namespace
