/*
 * Opens the member list of a chat group as other screens do and checks what it asks the sample
 * server, how its rows look and where they lead. The tests go through open(), which signs in,
 * makes the screen by name, hands it a group id and pushes it. The rows depend on the answer to
 * mp/members, so a test first waits for rows or for a toast and only then reads the table. Screens
 * opened from a row are collected in a list, whose last entry shows what the row passed on.
 */
#include "ViewControllers/ChatGroup/ChatGroupTestSupport.h"

#include "Core/Model/JurvanUser.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/ChatGroup/JurvanGroupMemberListViewController.h"
#include "ViewControllers/Shared/Chat/SendMessageAccessory.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsViewCell.h"

namespace {

using MemberListScreen = JurvanGroupMemberListViewController;

// g601 云溪新闻爆料群, in the server's order: aming (2001, signed in), 老街茶客 (2003), 南山骑行者 (2004),
// 云溪小编 (2009).
class JurvanGroupMemberListViewControllerTest : public chatgrouptest::ChatListScreenTest
{
protected:
    // Made by name, as the group detail and the group conversation open it.
    MemberListScreen *open(const QString &groupId)
    {
        // Signing in comes before the screen exists, because the signed-in user decides which row
        // counts as one's own.
        signIn(QStringLiteral("aming"));
        auto made = ScreenByName::make(QStringLiteral("JurvanGroupMemberListViewController"));
        auto *members = qobject_cast<MemberListScreen *>(made.get());
        // The cast gives null when nothing was made and also when another class answers to the
        // name; the tests assert on that null.
        if (!members)
            return nullptr;
        // An EXPECT, because gtest's ASSERT macros return without a value and so do not compile in
        // a function that returns a pointer.
        EXPECT_TRUE(ScreenByName::set(members, "groupId", groupId));
        members->setTitle(QStringLiteral("云溪新闻爆料群"));
        // The earlier cast already proved the class of this same object, so static_cast is enough;
        // release() gives up ownership so that the screen is not destroyed when open() returns.
        return push(static_cast<MemberListScreen *>(made.release()));
    }
    // Null when the table has no cell for the row or one of another class. Rows are counted from 0
    // in the table's section 0.
    JVSDSettingsViewCell *cell(MemberListScreen *members, int row)
    {
        return qobject_cast<JVSDSettingsViewCell *>(members->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, row)));
    }
};

} // namespace

TEST_F(JurvanGroupMemberListViewControllerTest, ListsTheMembersWithAMessageButtonButOnOnesOwnRow)
{
    MemberListScreen *members = open(QStringLiteral("g601"));
    ASSERT_NE(members, nullptr);
    ASSERT_TRUE(rowsShown(members->tableView(), 4));
    shoot(QStringLiteral("chat-group-members"));
    // The count is asserted before the first entry is read; it also shows that opening the screen
    // loads the list once and not twice.
    const auto requests = requestsTo(QStringLiteral("mp/members"));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].param("groupId"), QStringLiteral("g601"));

    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("云溪新闻爆料群"), QStringLiteral("云溪小编"),
                                               QStringLiteral("溪畔阿明"), QStringLiteral("老街茶客"),
                                               QStringLiteral("南山骑行者"), QStringLiteral("发消息")}));
    EXPECT_EQ(members->navigationBar()->frame(), QRectF(0, 0, 320, 64));
    EXPECT_EQ(members->view()->backgroundColor(), skinColor(SkinPalette::l));
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        JVSDSettingsViewCell *member = cell(members, row);
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member->frame().height(), 65);
        auto *button = qobject_cast<pf::Button *>(member->accessoryView());
        // One's own row is found by user id and not by position, so this test holds in whatever
        // order the rows come.
        if (members->memberAt(row)->userId == QStringLiteral("2001")) {
            EXPECT_EQ(member->accessoryView(), nullptr) << "no button on one's own row";
            // A button would begin at x = 305 - 80 = 225, so a label wider than 240 cannot fit
            // beside one: the text has taken over the button's space.
            EXPECT_GT(member->subtitleLabel()->frame().width(), 240);
            continue;
        }
        // Checked only after one's own row has been skipped, since a missing button is right there
        // and wrong here.
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isHidden());
        EXPECT_EQ(button->frame().size(), QSizeF(80, 61));
        // QRectF::right() is x + width, so the button spans 225 to 305 and ends 15 short of the
        // 320 wide screen.
        EXPECT_EQ(button->frame().right(), 305);
        EXPECT_EQ(button->titleLabel()->textColor(), SendMessageAccessory::TitleColor);
    }
}

// A row opens its member's home, "发消息" a conversation; one's own row opens nothing.
TEST_F(JurvanGroupMemberListViewControllerTest, RowsOpenTheHomeAndTheButtonAConversation)
{
    MemberListScreen *members = open(QStringLiteral("g601"));
    ASSERT_NE(members, nullptr);
    ASSERT_TRUE(rowsShown(members->tableView(), 4));
    // The steps below pick rows by number and rely on the server's order: 0 is the signed-in user,
    // 1 is 2003 and 2 is 2004.
    ASSERT_EQ(members->memberAt(0)->userId, QStringLiteral("2001"));
    members->tableViewDidSelectRowAtIndexPath(members->tableView(), pf::IndexPath(0, 0));
    // Lets a pending push come through first; without it the check for no opened screen could pass
    // too early.
    uitest::settle();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(top(), members);

    members->tableViewDidSelectRowAtIndexPath(members->tableView(), pf::IndexPath(0, 1));
    uitest::settle();
    ASSERT_NE(lastOpened(), nullptr);
    EXPECT_EQ(lastOpened()->className, QStringLiteral("OtherUserHomeViewController"));
    EXPECT_EQ(lastOpened()->userId, QStringLiteral("2003"));
    EXPECT_TRUE(lastOpened()->hidesBottomBarWhenPushed());
    // Back to the member list, so that the button tapped next is on screen.
    stack->popViewController(false);
    uitest::settle();

    auto *button = qobject_cast<pf::Button *>(cell(members, 2)->accessoryView());
    ASSERT_NE(button, nullptr);
    // The button's centre is mapped to window coordinates and touched there, so the tap has to
    // find the button through whatever lies over it.
    uitest::Finger(window()).tap(button->mapTo(&window(), button->rect().center()));
    uitest::settle();
    chatgrouptest::OpenedScreen *conversation = lastOpened();
    ASSERT_NE(conversation, nullptr);
    EXPECT_EQ(conversation->className, QStringLiteral("PublicViewController"));
    EXPECT_EQ(conversation->taskId, QStringLiteral("2004"));
    EXPECT_EQ(conversation->taskType, 1);
    EXPECT_EQ(conversation->leftNaviButtonType(), 1);
    EXPECT_EQ(conversation->title(), QStringLiteral("南山骑行者"));
    EXPECT_EQ(top(), conversation);

    // Off screen the list no longer answers its buttons.
    const int before = int(opened.size());
    // Triggered on the cell itself, because the conversation now covers the list. The count is
    // compared with the one before, as the home and the conversation are already in it.
    cell(members, 1)->customInteractionDidTrigger();
    EXPECT_EQ(opened.size(), before);
}

TEST_F(JurvanGroupMemberListViewControllerTest, AFailureOrAnErrorEnvelopeSaysSo)
{
    // The first case needs no fault, as the server itself refuses the unknown group. The other two
    // ask for g601, which lists four members otherwise, so only the injected fault can make them
    // fail.
    const struct {
        QString groupId;
        std::optional<sample::Fault::Kind> fault;
        QString toast;
    } cases[] = {
        {QStringLiteral("g699"), std::nullopt, MemberListScreen::FailedText}, // the error envelope "群组不存在"
        {QStringLiteral("g601"), sample::Fault::Kind::ServerError, MemberListScreen::FailedText},
        {QStringLiteral("g601"), sample::Fault::Kind::MalformedJson, MemberListScreen::FailedText},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.groupId.toStdString());
        // Clears what the case before injected, then sets this case's fault before open(), because
        // the screen sends its request once it is shown.
        server.faults().clearAll();
        if (c.fault)
            server.faults().inject("/api/mp/members", sample::Fault::of(*c.fault));
        MemberListScreen *members = open(c.groupId);
        ASSERT_NE(members, nullptr);
        EXPECT_TRUE(waitUntil([&] { return toastText() == c.toast; }));
        EXPECT_EQ(members->tableView()->numberOfRowsInSection(0), 0);
    }
}
