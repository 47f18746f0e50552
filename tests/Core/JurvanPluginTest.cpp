/*
 * Checks that a clip turned into a plug-in fills the sharing interface: text, picture list, share
 * kind and upload task.
 */
#include "Core/API/Uploads/JurvanSharePluginUploadTask.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanPlugin.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TEST(JurvanPluginTest, APlugInPageSharesAsTheApplicationsOwnKind)
{
    auto clip = JurvanClip::fromDictionary(QJsonObject{{"clipId", 109}, {"name", "公交查询"}, {"type", 1},
                                                       {"url", "bus.example/line"}, {"image", "portal.120.120.0.309"}});
    const auto plugin = JurvanPlugin::fromClip(*clip);
    // The text is the clip's name and url joined by one space.
    EXPECT_EQ(plugin->sharableText(), QStringLiteral("公交查询 bus.example/line"));
    EXPECT_EQ(plugin->sharableImageIds(), QStringList{"portal.120.120.0.309"});
    EXPECT_TRUE(plugin->sharableEntityId().isNull());
    EXPECT_TRUE(plugin->sharableItemId().isNull());
    EXPECT_EQ(plugin->shareType(), JurvanSharableEntity::ShareApplication);
    auto task = std::dynamic_pointer_cast<JurvanSharePluginUploadTask>(plugin->shareUploadTask());
    ASSERT_TRUE(task);
    // The clip's type 1 does not reach the task: a plug-in page is uploaded with item type 0 and a
    // null entity id.
    EXPECT_EQ(task->itemType, 0);
    EXPECT_TRUE(task->entityId.isNull());

    JurvanPlugin bare;
    EXPECT_EQ(bare.sharableImageIds(), std::nullopt) << "no picture: no list, rather than a list holding nothing";
}

} // namespace
