/*
 * Opens the group detail once for each standing, saves a picture of it and checks its layout in
 * points. The expected footer comes from the same rules the screen is built on, looked up by the
 * loaded group's state, so one test body serves all the standings. Where quitting is offered, the
 * table is scrolled to its end and drawn a second time. The theme is shared by the whole process,
 * so the fixture sets it before a screen exists and puts the fallback back afterwards.
 */
#include "ViewControllers/ChatGroup/GroupDetailTestSupport.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Shared/Chat/JurvanUBTHGroupView.h"

namespace {

using Rules = GroupDetailRules;

// One run of the test. The shot serves both as the end of the picture's file name and as the name
// of the test case, so it must be unique and made of letters, digits or underscores. The texts are
// those expected besides the members section title.
struct Standing
{
    const char *groupId;
    const char *shot;
    QStringList texts;
};

// The four standings of aming in the sample groups, drawn to screenshots/group-detail-*.png
// beside the test program, 320 × 568, in the blue theme.
class JurvanGroupDetailScreenshotTest : public groupdetailtest::GroupDetailTest,
                                        public ::testing::WithParamInterface<Standing>
{
protected:
    JurvanGroupDetailScreenshotTest()
    {
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        signIn(QStringLiteral("aming"));
    }
    ~JurvanGroupDetailScreenshotTest() override
    {
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
    }
};

TEST_P(JurvanGroupDetailScreenshotTest, ShowsTheGroupAndWhatTheUserMayDo)
{
    const Standing &standing = GetParam();
    JurvanGroupDetailViewController *detail = open(QString::fromLatin1(standing.groupId));
    // The push has to finish first, or the picture and the frames below would catch the screen in
    // motion.
    ASSERT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("group-detail-") + QString::fromLatin1(standing.shot));

    EXPECT_TRUE(uitest::showsTexts(&window(), QStringList{Rules::MembersSectionText} + standing.texts));
    EXPECT_EQ(detail->navigationBar()->frame(), QRectF(0, 0, 320, 64));
    EXPECT_EQ(detail->navigationBar()->titleLabel()->text(), JurvanGroupDetailViewController::TitleText);
    EXPECT_EQ(detail->view()->backgroundColor(), skinColor(SkinPalette::l));
    // The table starts under the 64-point bar and reaches the bottom of the window: 64 + 504 =
    // 568.
    EXPECT_EQ(detail->tableView()->frame(), QRectF(0, 64, 320, 504));

    const int state = detail->group()->visibleState();
    const Rules::Footer expected = Rules::footerFor(state);
    JurvanGroupDetailFooterView *shown = footer(detail);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->frame().size(), QSizeF(320, expected.height));
    // A button's frame is relative to its footer, so its bounds are converted to the screen's view
    // before being compared with the window height of 568.
    const auto bottomInView = [detail](pf::View *part) {
        return part->convertRectTo(part->bounds(), detail->view()).bottom();
    };
    EXPECT_LE(bottomInView(shown->primaryButton()), 568) << "the first button shows without scrolling";
    EXPECT_EQ(shown->primaryButton()->frame(), QRectF(10, 30, 300, 45));
    EXPECT_EQ(shown->primaryButton()->currentTitle(), expected.primaryTitle);
    EXPECT_EQ(shown->primaryButton()->backgroundColor(), skinColor(SkinPalette::f));
    if (expected.offersQuit) {
        ASSERT_NE(shown->quitButton(), nullptr);
        // The first button ends at 30 + 45 = 75; a gap of 20 puts the quit button at 95, and it
        // ends at 140.
        EXPECT_EQ(shown->quitButton()->frame(), QRectF(10, 95, 300, 45));
        EXPECT_EQ(shown->quitButton()->backgroundColor(), skinColor(SkinPalette::e));
        pf::TableView *table = detail->tableView();
        // The furthest scroll position is the content height plus the bottom inset, less the
        // visible height. A content of 600 with an inset of 20 in the 504-point table would give
        // 116.
        table->setContentOffset(
            QPointF(0, table->contentSize().height() + table->contentInset().bottom() - table->bounds().height()));
        ASSERT_TRUE(uitest::waitForRest(&window()));
        writeShot(QStringLiteral("group-detail-") + QString::fromLatin1(standing.shot) + QStringLiteral("-end"));
        EXPECT_LE(bottomInView(shown->quitButton()) + JurvanGroupDetailViewController::kTableBottomInset, 568)
            << "scrolled to the end, the quit button stands above the bottom inset";
    } else {
        EXPECT_EQ(shown->quitButton(), nullptr);
    }
    // Without a status text the label is not created at all, rather than left empty.
    if (expected.statusText.isEmpty()) {
        EXPECT_EQ(shown->statusLabel(), nullptr);
    } else {
        ASSERT_NE(shown->statusLabel(), nullptr);
        // The label begins where the first button ends, at 75, and takes the rest of the footer's
        // height.
        EXPECT_EQ(shown->statusLabel()->frame(), QRectF(0, 75, 320, expected.height - 75));
        EXPECT_EQ(shown->statusLabel()->textColor(), skinColor(SkinPalette::b));
    }
    // The header sits above the sections and names the group.
    EXPECT_EQ(detail->tableView()->tableHeaderView(), detail->headerView());
    // Compared with the first row of the first section, so a header laid over the rows would fail
    // here.
    EXPECT_LE(detail->headerView()->frame().bottom(), detail->tableView()->rectForRowAtIndexPath(pf::IndexPath(0, 0)).top());
}

INSTANTIATE_TEST_SUITE_P(
    FourStandings, JurvanGroupDetailScreenshotTest,
    ::testing::Values(
        Standing{"g601", "member",
                 {QStringLiteral("云溪新闻爆料群"), QStringLiteral("成员列表 4/200"), Rules::SettingsSectionText,
                  Rules::PushRowText, Rules::EnterText, Rules::QuitText}},
        Standing{"g602", "applied",
                 {QStringLiteral("美食探店小分队"), QStringLiteral("成员列表 2/100"), Rules::JoinText, Rules::WaitingText}},
        Standing{"g603", "refused",
                 {QStringLiteral("二手闲置交流"), QStringLiteral("成员列表 2/300"), Rules::JoinText, Rules::RefusedText}},
        Standing{"g604", "none", {QStringLiteral("南山骑行群"), QStringLiteral("成员列表 2/50"), Rules::JoinText}}),
    [](const ::testing::TestParamInfo<Standing> &testInfo) { return std::string(testInfo.param.shot); });

} // namespace
