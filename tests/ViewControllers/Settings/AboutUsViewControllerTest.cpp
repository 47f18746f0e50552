/*
 * Checks the about page: the line that joins the version to a portal number, and the layout with
 * and without an about text. Both inputs are application-wide settings, so they have to be set
 * before the page is opened and are emptied again when a test ends.
 */
#include "ViewControllers/Share/ShareTestSupport.h"

#include "Core/Config/BuildSettings.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Settings/AboutUsViewController.h"

namespace {

class AboutUsViewControllerTest : public sharetest::ShareTest
{
protected:
    ~AboutUsViewControllerTest() override
    {
        // Reset here rather than in the tests, so that a later test does not inherit portal 7 or
        // the sample text, even after a failed check.
        BuildSettings::setPortalId(QString());
        WelmAppInfoManager::defaultManager().settings().appAbout = QString();
    }
    AboutUsViewController *open()
    {
        auto made = ScreenByName::make(QStringLiteral("AboutUsViewController"));
        auto *about = qobject_cast<AboutUsViewController *>(made.release());
        window().rootViewController()->presentViewController(about, false);
        uitest::settle();
        return about;
    }
};

} // namespace

TEST_F(AboutUsViewControllerTest, VersionLineNamesThePortalInPortalMode)
{
    const QString version = UtilHelper::versionAndBuildString();
    // With no portal id set the line ends in 12; portal 7 replaces that ending and leaves the
    // version as it was.
    EXPECT_EQ(AboutUsViewController::versionLine(), QStringLiteral("v %1 - 12").arg(version));
    BuildSettings::setPortalId(QStringLiteral("7"));
    EXPECT_EQ(AboutUsViewController::versionLine(), QStringLiteral("v %1 - 7").arg(version));
}

TEST_F(AboutUsViewControllerTest, ShowsTheIconVersionAndAboutTextWithoutRows)
{
    WelmAppInfoManager::defaultManager().settings().appAbout = QString();
    AboutUsViewController *bare = open();
    // An empty text folds the label to no height at all.
    EXPECT_EQ(bare->abstractLabel()->frame().height(), 0);
    EXPECT_TRUE(bare->tableView()->isHidden());
    EXPECT_TRUE(bare->navigationBar()->title().startsWith(QStringLiteral("关于")));
    // The bare page goes away first, because open() presents from the same root controller.
    window().rootViewController()->dismissViewController(false);
    uitest::settle();

    WelmAppInfoManager::defaultManager().settings().appAbout =
        QStringLiteral("云溪社区是本地居民的生活平台：资讯、论坛、商家与优惠，一个应用就够了。");
    AboutUsViewController *about = open();
    EXPECT_GT(about->abstractLabel()->frame().height(), 20);
    EXPECT_EQ(about->imageView()->frame(), QRectF(110, 89, 100, 100));
    shoot(QStringLiteral("settings_about.png"));
}
