/*
 * Opens the list of one user's posts against a test server and checks its toasts, the delete path
 * and the titles of the more sheet. The two sheet tests send kForumCellMore for a cell, let the UI
 * settle and read the sheet through shownSheet(). The delete test then answers it with choose(),
 * which needs the sheet still up, and confirms the alert before the request goes out.
 */
#include "ViewControllers/Forum/ForumTestSupport.h"

#include "Core/Model/JurvanUser.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Labels/JurvanTagLabel.h"
#include "ViewControllers/Forum/ForumCellNotifications.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;

class OtherUserForumViewControllerTest : public forumlisttest::ForumListTest
{
protected:
    // Presses the button by its title, so a test does not depend on the button order. A failed
    // ASSERT here returns only from this helper, not from the calling test.
    void choose(const QString &title)
    {
        pf::ActionSheet *sheet = shownSheet();
        ASSERT_TRUE(sheet);
        const int index = int(titlesOf(sheet).indexOf(title));
        ASSERT_GE(index, 0) << title.toStdString();
        sheet->dismissWithClickedButtonIndex(index, false);
        uitest::settle();
    }
};

TEST_F(OtherUserForumViewControllerTest, AUserWithoutPostsSaysSoAfterTheBusyToast)
{
    // The first reply is held for 500 ms so that the busy toast is still up when it is read; once
    // the list has settled, the toast must have turned into the empty message.
    server.faults().inject("/api/contrib/byUser", sample::Fault::delayed(500ms).limitedTo(1));
    OtherUserForumViewController *posts = openUser(QStringLiteral("2999"), false);
    EXPECT_EQ(toastText(), QStringLiteral("努力获取中…"));
    ASSERT_TRUE(waitUntil([posts] { return settled(posts); }));
    EXPECT_FALSE(posts->toastLabel()->isHidden());
    EXPECT_EQ(posts->toastLabel()->text(), QStringLiteral("还没有发布的帖子"));
    EXPECT_EQ(posts->navigationBar()->title(), QStringLiteral("我的发帖"));
    EXPECT_EQ(server.requests().lastTo("/api/contrib/byUser")->param("userId"), QStringLiteral("2999"));
}

// The cell that opened the sheet may show another post by the time an item is chosen: the
// item acts on the post it was opened for.
TEST_F(OtherUserForumViewControllerTest, ADeleteActsOnThePostTheSheetWasOpenedFor)
{
    signIn(QStringLiteral("aming"));
    OtherUserForumViewController *posts = openUser(QStringLiteral("2001"));
    ASSERT_EQ(ids(posts), (QStringList{"5004", "5013"}));
    ForumCell *cell = cellAt(posts, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->tagLabel()->text(), QStringLiteral("Lv.5")) << "the poster's level, never 0";
    send(kForumCellMore, cell);
    uitest::settle();
    EXPECT_EQ(titlesOf(shownSheet()), (QStringList{"删除", "举报", "取消"})) << "an own post offers no block";

    // Puts post 5013 into the cell whose sheet was opened for 5004, as reuse would. The request
    // must still name 5004, and 5013 must be the one left.
    cell->setPost(posts->list()->postAt(1));
    choose(QStringLiteral("删除"));
    ASSERT_TRUE(uitest::answerAlert(QStringLiteral("删除")));
    ASSERT_TRUE(waitUntil([posts] { return posts->list()->count() == 1; }));
    EXPECT_EQ(server.requests().lastTo("/api/contrib/destroy")->param("contribId"), QStringLiteral("5004"));
    EXPECT_EQ(ids(posts), QStringList{"5013"});
    EXPECT_EQ(toastText(), QStringLiteral("删除成功"));
}

TEST_F(OtherUserForumViewControllerTest, TheMoreSheetFollowsTheReadersRole)
{
    struct Case
    {
        int role;
        QString userId;
        bool anonymous;
        QStringList titles;
    };
    // The list belongs to user 2003. Reader 2009 with role 1 is offered the block item, while 2003
    // with the same role is not, being the author. An anonymous reader loses it too, and an empty
    // list means that no sheet comes up.
    const Case cases[] = {
        {0, "2002", false, {"举报", "屏蔽此作者", "取消"}},
        {0, "2002", true, {"举报", "取消"}},
        {1, "2009", false, {"删除", "发布到栏目", "屏蔽此作者", "取消"}},
        {1, "2003", false, {"删除", "发布到栏目", "取消"}},
        {2, "2009", false, {}},
    };
    OtherUserForumViewController *posts = openUser(QStringLiteral("2003"));
    ASSERT_GT(posts->list()->count(), 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.titles.join(',').toStdString());
        auto reader = std::make_shared<JurvanUser>();
        reader->userId = c.userId;
        reader->userName = QStringLiteral("读者");
        reader->role = c.role;
        reader->isAnoymous = c.anonymous;
        JurvanSDLibraryAccount::setCurrentUser(reader, false);
        send(kForumCellMore, cellAt(posts, 0));
        uitest::settle();
        pf::ActionSheet *sheet = shownSheet();
        EXPECT_EQ(sheet && sheet->isVisible() ? titlesOf(sheet) : QStringList(), c.titles);
        // The last button is 取消 in each case that shows a sheet, so this closes it without acting
        // on the post before the next reader is set.
        if (sheet && sheet->isVisible())
            sheet->dismissWithClickedButtonIndex(sheet->numberOfButtons() - 1, false);
        uitest::settle();
    }
}

} // namespace
