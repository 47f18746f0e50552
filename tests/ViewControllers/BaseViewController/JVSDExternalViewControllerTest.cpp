#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanPlugin.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "ViewControllers/BaseViewController/JVSDExternalViewController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The drawer and the More tab make the plug-in page by name and hand it its column.
TEST(JVSDExternalViewControllerTest, ThePlugInPageOpensItsColumnsPage)
{
    auto page = ScreenByName::make(QStringLiteral("JVSDExternalViewController"));
    auto *external = qobject_cast<JVSDExternalViewController *>(page.get());
    ASSERT_NE(external, nullptr);
    EXPECT_TRUE(external->nibName().startsWith(QStringLiteral("JVSDExternalViewController")));
    const auto clip = JurvanClip::fromDictionary(
        QJsonObject{{"clipId", 109}, {"name", "公交查询"}, {"type", 1}, {"url", "bus.example/line"}});
    EXPECT_TRUE(ScreenByName::set(external, "itemId", clip->clipId));
    EXPECT_TRUE(ScreenByName::set(external, "clip", QVariant::fromValue(pf::CodingPtr(clip))));
    EXPECT_EQ(external->itemId(), QStringLiteral("109"));
    EXPECT_EQ(external->url(), QUrl(QStringLiteral("http://bus.example/line")));
    ASSERT_NE(external->plugin(), nullptr);
    EXPECT_EQ(external->plugin()->sharableText(), QStringLiteral("公交查询 bus.example/line"));
}

} // namespace
