#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Window.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/UtilHelperToasts.h"

#include <gtest/gtest.h>

namespace {

class UtilHelperToastsTest : public ::testing::Test
{
protected:
    void SetUp() override { window.makeKeyAndVisible(); }
    void TearDown() override { JVSDUtilitiesToast::removeToastFromParentView(); }

    QString toastText()
    {
        const auto *label = qobject_cast<pf::Label *>(window.viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
        return label ? label->text() : QStringLiteral("<no toast>");
    }

    pf::Window window;
};

TEST_F(UtilHelperToastsTest, TitleAndMessageMakeOneCentredToastInTheKeyWindow)
{
    struct Case
    {
        QString title, msg, shown;
    };
    const Case cases[] = {
        {"标题", "内容", "标题\n内容"},
        {"", "只有内容", "只有内容"},
        {"只有标题", QString(), "只有标题\n"},
    };
    for (const Case &c : cases) {
        UtilHelperToasts::alertWithTitle(c.title, c.msg);
        EXPECT_EQ(toastText(), c.shown) << c.title.toStdString();
        EXPECT_EQ(window.viewWithTag(JVSDUtilitiesToast::kToastLabelTag)->superview()->frame(),
                  JVSDUtilitiesToast::toastFrameForGravity(JVSDUtilitiesToast::kGravityCenter));
    }
}

TEST_F(UtilHelperToastsTest, ShareResultNamesTheSceneAndTheOutcome)
{
    UtilHelperToasts::sharedWXchecked(0, true);
    EXPECT_EQ(toastText(), "[朋友圈]\n分享成功");
    UtilHelperToasts::sharedWXchecked(-2, false);
    EXPECT_EQ(toastText(), "[会话]\n分享失败");
}

} // namespace
