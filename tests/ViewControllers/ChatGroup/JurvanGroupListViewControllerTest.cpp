/*
 * Drives the group list screen against the sample server, from its first page to its last and on
 * to the detail of a tapped group. The type id of the entry picks the sample reply: one complete
 * page, two pages joined by a cursor, or a page without a cursor. Paging is checked from both
 * ends, by the state of the list and by the offsets that reached the server. The later tests cover
 * failed pages, the newer copy of a group arriving by notification, and a page abandoned on
 * leaving.
 */
#include "ViewControllers/ChatGroup/ChatGroupTestSupport.h"

#include "Core/Model/JurvanDiscover.h"
#include "Core/Model/JurvanGroup.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/TableViewCell.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/ChatGroup/JurvanGroupListViewController.h"
#include "ViewControllers/Shared/Chat/JurvanGroupDetailNotifications.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsViewCell.h"
#include "sample/ReplyHold.h"

namespace {

using Screen = JurvanGroupListViewController;

// The sample groups as aming stands in them: g601 a member, g602 applied, g603 refused, g604 none.
class JurvanGroupListViewControllerTest : public chatgrouptest::ChatListScreenTest
{
protected:
    Screen *open(const QString &typeId, int rows)
    {
        // The entry supplies the type sent with each page request and the title; the caller states
        // how many rows the first page must bring before the test goes on.
        auto entry = std::make_shared<JurvanDiscover>();
        entry->typeId = typeId;
        entry->name = QStringLiteral("同城群组");
        entry->entity = 1;
        auto *list = new Screen(entry);
        list->setTitle(entry->name);
        push(list);
        EXPECT_TRUE(rowsShown(list->tableView(), rows));
        return list;
    }
    // Shows the last row, as scrolling to the end does, then lets the footer ask for a page.
    static void pullMore(Screen *list)
    {
        pf::TableView *table = list->tableView();
        table->scrollToRowAtIndexPath(pf::IndexPath(0, list->list().count() - 1), pf::TableView::ScrollPosition::Bottom,
                                      false);
        uitest::settle();
        // Calls the footer's callback directly, so it reaches the screen even when no footer is
        // attached to the table.
        list->refreshFooterDidTriggerRefresh(list->tableFooterView());
    }
    QStringList pageOffsets()
    {
        QStringList offsets;
        // A request without an offset is recorded as "(none)", which keeps it apart from one that
        // sends an empty offset.
        for (const auto &request : requestsTo(QStringLiteral("discover/groups")))
            offsets << (request.hasParam("offset") ? request.param("offset") : QStringLiteral("(none)"));
        return offsets;
    }
};

} // namespace

TEST_F(JurvanGroupListViewControllerTest, ShowsTheEntrysGroupsInOnePage)
{
    Screen *list = open(QStringLiteral("3"), 4);
    shoot(QStringLiteral("chat-group-list"));
    const auto requests = requestsTo(QStringLiteral("discover/groups"));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].param("type"), QStringLiteral("3"));
    EXPECT_EQ(requests[0].param("size"), QStringLiteral("20"));
    // The first page is asked for without an offset, as there is no cursor yet.
    EXPECT_FALSE(requests[0].hasParam("offset"));

    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("同城群组"), QStringLiteral("云溪新闻爆料群"),
                                               QStringLiteral("身边新鲜事，第一时间告诉小编。"),
                                               QStringLiteral("美食探店小分队"), QStringLiteral("南山骑行群")}));
    EXPECT_EQ(list->navigationBar()->frame(), QRectF(0, 0, 320, 64));
    EXPECT_EQ(list->view()->backgroundColor(), skinColor(SkinPalette::l));
    EXPECT_EQ(list->tableView()->separatorColor(), skinColor(SkinPalette::k));
    EXPECT_EQ(list->tableView()->separatorInset().left(), Screen::kSeparatorLeft);
    auto *cell = qobject_cast<JVSDSettingsViewCell *>(list->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 1)));
    ASSERT_NE(cell, nullptr);
    // The second row starts below the first row's 65 points and the section header. The tolerance
    // absorbs rounding in the floating-point layout.
    EXPECT_NEAR(cell->frame().top(), 65 + Screen::kHeaderHeight, 1e-6);
    EXPECT_EQ(cell->frame().size(), QSizeF(320, 65));
    EXPECT_EQ(cell->cellStyle(), JVSDSettingsViewCell::IconSubtitle);
    EXPECT_EQ(cell->backgroundColor(), QColor(Qt::white));
    EXPECT_TRUE(list->list().paging().isNoMore()) << "next -1";
    // With no further page to ask for, the footer is taken off the table.
    EXPECT_EQ(list->tableView()->tableFooterView(), nullptr);
}

// The first page brings two rows and the cursor 2, which comes back as the offset of the second
// request. That page adds two more rows and ends the list, so g604 stands at row 3.
TEST_F(JurvanGroupListViewControllerTest, PagesWithTheCursorUntilTheEnd)
{
    Screen *list = open(QStringLiteral("8"), 2);
    list->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, 1), pf::TableView::ScrollPosition::Bottom, false);
    uitest::settle();
    EXPECT_EQ(list->tableView()->tableFooterView(), list->tableFooterView()) << "more to come";
    pullMore(list);
    // The fetching state is set as soon as the footer asks, before the reply, and the footer reads
    // its busy state from the same screen.
    EXPECT_TRUE(list->list().paging().isFetchingMore());
    EXPECT_TRUE(list->refreshFooterDataSourceIsLoading(list->tableFooterView()));
    ASSERT_TRUE(rowsShown(list->tableView(), 4));
    EXPECT_FALSE(list->list().paging().isFetchingMore());
    EXPECT_TRUE(list->list().paging().isNoMore());
    EXPECT_EQ(list->tableView()->tableFooterView(), nullptr);
    EXPECT_EQ(pageOffsets(), (QStringList{"(none)", "2"}));
    EXPECT_EQ(list->list().groupAt(3)->groupId, QStringLiteral("g604"));
}

// A reply without "next" ends the list: a further request would carry no offset and append the
// first page again.
TEST_F(JurvanGroupListViewControllerTest, APageWithoutACursorEndsTheList)
{
    Screen *list = open(QStringLiteral("9"), 2);
    EXPECT_TRUE(list->list().paging().isNoMore());
    // The callback is called although the footer is gone, so it is the screen that has to decline
    // the request.
    pullMore(list);
    EXPECT_EQ(list->activeOperation(), nullptr) << "no page asked for";
    EXPECT_FALSE(list->list().paging().isFetchingMore());
    EXPECT_EQ(pageOffsets(), QStringList{"(none)"});
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 2);
    EXPECT_EQ(list->tableView()->tableFooterView(), nullptr);
}

// Fails the second page twice in different ways, then lets it succeed. The rows and the cursor
// must come through both failures.
TEST_F(JurvanGroupListViewControllerTest, AFailedPageKeepsTheRowsAndTheFooterReady)
{
    Screen *list = open(QStringLiteral("8"), 2);
    server.faults().inject("/api/discover/groups", sample::Fault::of(sample::Fault::Kind::ServerError));
    pullMore(list);
    EXPECT_TRUE(waitUntil([&] { return toastText() == Screen::FailedText; }));
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 2);
    EXPECT_TRUE(list->list().paging().canFetchMore());

    server.faults().inject("/api/discover/groups", sample::Fault::of(sample::Fault::Kind::MalformedJson));
    pullMore(list);
    // Waits for the fetch to end rather than for the toast, because the toast of the failure
    // before has the same text and may still be showing.
    EXPECT_TRUE(waitUntil([&] { return !list->list().paging().isFetchingMore(); }));
    EXPECT_EQ(toastText(), Screen::FailedText);

    server.faults().clearAll();
    pullMore(list);
    ASSERT_TRUE(rowsShown(list->tableView(), 4));
    // The cursor does not move on a failure: two failed attempts and the successful one all ask
    // for offset 2.
    EXPECT_EQ(pageOffsets(), (QStringList{"(none)", "2", "2", "2"}));
}

TEST_F(JurvanGroupListViewControllerTest, WithoutAnEntryNothingIsAsked)
{
    // Without an entry there is no type to ask for, so the failure toast is there right after the
    // push and no request is started.
    Screen *list = push(new Screen);
    EXPECT_EQ(toastText(), Screen::FailedText);
    EXPECT_EQ(list->activeOperation(), nullptr);
}

// A tap opens the group's detail; the detail's newer copy of the group replaces that row once.
TEST_F(JurvanGroupListViewControllerTest, ATappedGroupOpensItsDetailAndTakesItsNewerCopy)
{
    Screen *list = open(QStringLiteral("3"), 4);
    // One group the user belongs to and one not, so the membership passed to the detail is seen
    // with both values.
    const struct {
        int row;
        QString taskId;
        bool isMember;
    } taps[] = {{0, "g601", true}, {3, "g604", false}};
    for (const auto &tap : taps) {
        list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, tap.row));
        uitest::settle();
        chatgrouptest::OpenedScreen *detail = lastOpened();
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->className, QStringLiteral("JurvanGroupDetailViewController"));
        EXPECT_EQ(detail->taskId, tap.taskId);
        EXPECT_EQ(detail->isMember, tap.isMember);
        EXPECT_EQ(detail->leftNaviButtonType(), 1);
        EXPECT_EQ(detail->title(), QStringLiteral("群简介"));
        EXPECT_EQ(top(), detail);
        // Coming back does not forget the tapped row. After the loop that is row 3, the one the
        // notification below replaces.
        stack->popViewController(false);
        uitest::settle();
    }

    // Changes a copy, so the list's own group stays as it was and the pointer comparison below
    // proves a replacement rather than an edit in place.
    auto joined = std::make_shared<JurvanGroup>(*list->list().groupAt(3));
    joined->isVisible = true;
    joined->name = QStringLiteral("南山骑行群（已加入）");
    auto &center = pf::NotificationCenter::defaultCenter();
    // The group travels as a CodingPtr inside the QVariant, the type the detail's notification
    // carries, and the list has to get the group back out of it.
    center.post(JurvanGroupDetailVisibleStateChangedNotification, QVariant::fromValue(pf::CodingPtr(joined)));
    uitest::settle();
    EXPECT_EQ(list->list().groupAt(3), joined);
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("南山骑行群（已加入）")}));

    auto again = std::make_shared<JurvanGroup>(*joined);
    again->isVisible = false;
    center.post(JurvanGroupDetailVisibleStateChangedNotification, QVariant::fromValue(pf::CodingPtr(again)));
    EXPECT_EQ(list->list().groupAt(3), joined) << "only the first change of a visit reaches the list";

    // A new tap starts a new visit and hands the detail the group now standing in the row.
    list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, 3));
    uitest::settle();
    ASSERT_NE(lastOpened(), nullptr);
    EXPECT_TRUE(lastOpened()->isMember) << "the next tap uses the newer copy";
}

TEST_F(JurvanGroupListViewControllerTest, LeavingCancelsThePageAndDropsItsAnswer)
{
    // Holds the reply so that the screen is left while its first page is still outstanding.
    sample::ReplyHold held(server, QStringLiteral("/api/discover/groups"));
    auto entry = std::make_shared<JurvanDiscover>();
    entry->typeId = QStringLiteral("3");
    // Leaving may delete the screen, so the checks below go through a pointer that turns null with
    // it.
    QPointer<Screen> list = push(new Screen(entry));
    ASSERT_TRUE(waitUntil([&] { return requestsTo(QStringLiteral("discover/groups")).size() == 1; }));
    list->navigationLeftButtonTapped();
    EXPECT_TRUE(toastText().isNull()) << "the busy toast goes with the screen";
    held.release();
    // The cancelled page answers once; nothing of it reaches the screen, which may still be on its way out.
    EXPECT_TRUE(waitUntil([&] { return !list || !list->activeOperation(); }));
    uitest::settle();
    EXPECT_TRUE(toastText().isNull()) << "no failure toast for a page the screen gave up";
    // If the screen still exists, the dropped page must not have filled it: the count stays at 0
    // although this type has four groups.
    if (list)
        EXPECT_EQ(list->list().count(), 0);
}
