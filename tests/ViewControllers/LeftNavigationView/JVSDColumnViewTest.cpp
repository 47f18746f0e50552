/*
 * Puts a column list into the test window, feeds it columns through the shared app status, and
 * checks its selection, its row texts and its post button. The columns go into the singleton
 * before the view is built and are cleared when the fixture goes, so they don't leak into later
 * tests. Row taps are made through the list's own table callback and seen twice: in the row that
 * stays selected and in the clip ids the delegate collects.
 */
#include "ViewControllers/FrameTestSupport.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/ScreenTexts.h"
#include "ViewControllers/LeftNavigationView/JVSDColumnCell.h"
#include "ViewControllers/LeftNavigationView/JVSDColumnView.h"
#include "ViewControllers/LeftNavigationView/JVSDColumnViewDelegate.h"

#include <QJsonObject>

namespace {

using frametest::FrameTest;

class ChosenColumns : public JVSDColumnViewDelegate
{
public:
    QStringList chosen;
    void personalTitleViewTapped() override {}
    void settingsButtonTapped() override {}
    void feedPostArticleButtonTapped() override {}
    void cellDidSelectedWithClip(const std::shared_ptr<JurvanClip> &clip) override { chosen.append(clip->clipId); }
};

class JVSDColumnViewTest : public FrameTest
{
protected:
    JVSDColumnViewTest()
    {
        JurvanAppStatus::ClipList columns;
        // The id is raised before each use, so row n holds clip 101 + n: rows 0 to 5 are 101 to
        // 106 in the order of the types below, row 6 is the described column 107, and 108 is the
        // settings column.
        int id = 100;
        for (qint32 type : {0, 4, 2, 3, 11, 16})
            columns.append(JurvanClip::fromDictionary(QJsonObject{{"clipId", ++id}, {"name", "栏目"}, {"type", type}}));
        columns.append(JurvanClip::fromDictionary(
            QJsonObject{{"clipId", ++id}, {"name", "图说云溪"}, {"type", 0}, {"desc", "摄影爱好者镜头里的云溪。"}}));
        columns.append(JurvanClip::fromDictionary(QJsonObject{{"clipId", ++id}, {"name", "设置"}, {"type", 13}}));
        JurvanAppStatus::sharedInstance().userColumns = columns;
        list = new JVSDColumnView(QRectF(0, 0, 250, 568));
        list->setDelegate(&delegate);
        window().addSubview(list);
        uitest::show(window());
        list->layoutIfNeeded();
    }
    ~JVSDColumnViewTest() override { JurvanAppStatus::sharedInstance().userColumns.clear(); }

    void choose(int row) { list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, row)); }

    ChosenColumns delegate;
    QPointer<JVSDColumnView> list;
};

TEST_F(JVSDColumnViewTest, OnlyFeedColumnsStaySelected)
{
    list->selectAndScrollToTop();
    EXPECT_TRUE(delegate.chosen.isEmpty()) << "selecting the top tells no one";
    EXPECT_EQ(list->selectedRow(), 0);
    // Rows 1 and 5 have types 4 and 16: their taps are reported, but the selection stays at 0 and
    // at 3. Row 5 comes before row 4 so that it is tried while another feed row is selected.
    for (int row : {1, 2, 3, 5, 4}) {
        const int before = list->selectedRow();
        choose(row);
        const qint32 type = JsonNumber::toInt32(JurvanAppStatus::sharedInstance().userColumns.at(row)->type.value_or(0));
        const bool feed = type == 0 || type == 2 || type == 3 || type == 11;
        EXPECT_EQ(list->selectedRow(), feed ? row : before) << "type " << type;
    }
    EXPECT_EQ(delegate.chosen, QStringList({"102", "103", "104", "106", "105"}));
}

// The toolbar holds 设置; the rows hold every column but the settings one, each text whole.
TEST_F(JVSDColumnViewTest, RowsShowTheirTextsWholeAndSettingsOnlyInTheToolbar)
{
    list->selectAndScrollToTop();
    list->layoutIfNeeded();
    // Eight columns were given, and the one of type 13 gets no row.
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 7);
    const QStringList texts = uitest::visibleTexts(list);
    EXPECT_EQ(texts.count(QStringLiteral("设置")), 1) << texts.join(' ').toStdString();
    auto *described = qobject_cast<JVSDColumnCell *>(list->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 6)));
    ASSERT_TRUE(described && described->subtitleLabel());
    const pf::Label *subtitle = described->subtitleLabel();
    EXPECT_TRUE(uitest::showsTexts(described, {"摄影爱好者镜头里的云溪。"}));
    EXPECT_GE(subtitle->frame().height(), pf::Font::lineHeight(subtitle->font())) << "the subtitle's line is cut";
    EXPECT_LE(subtitle->frame().bottom(), JVSDColumnCell::heightForAbstract());
}

TEST_F(JVSDColumnViewTest, ThePostButtonIsForPostingUsersOnly)
{
    auto user = std::make_shared<JurvanUser>();
    user->userName = QStringLiteral("溪畔阿明");
    user->role = 0;
    list->setUser(user);
    EXPECT_TRUE(list->postButton()->isHidden());
    EXPECT_EQ(list->userNameLabel()->text(), QStringLiteral("溪畔阿明"));
    // The role is changed on the same object, so the user is handed over again to have the button
    // follow it.
    user->role = 1;
    list->setUser(user);
    EXPECT_FALSE(list->postButton()->isHidden());
    list->setUser(nullptr);
    EXPECT_TRUE(list->postButton()->isHidden());
}

} // namespace
