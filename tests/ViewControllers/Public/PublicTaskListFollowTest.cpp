// The conversation list and the conversations it opens, both real, against the sample portal as
// aming: the row of a conversation follows what is sent in it (a refresh included), a first
// message to someone adds a row, and a conversation read loses its unread mark for good.
#include "ViewControllers/Public/PublicViewControllerTestSupport.h"

#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Config/VIPStatus.h"
#include "Platform/UI/Controls/ImageView.h"
#include "ViewControllers/Public/PublicTaskListCell.h"
#include "ViewControllers/Public/PublicTaskListViewController.h"

#include <QJsonObject>

namespace {

using List = PublicTaskListViewController;

class PublicTaskListFollowTest : public publictest::PublicViewControllerTest
{
protected:
    List *openList()
    {
        auto made = ScreenByName::make(QStringLiteral("PublicTaskListViewController"));
        made->setTitle(QStringLiteral("私信"));
        auto *list = push(qobject_cast<List *>(made.release()));
        waitForList(list);
        return list;
    }
    static void waitForList(List *list)
    {
        EXPECT_TRUE(waitUntil([list] { return !list->isListRequestRunning() && !list->rules().userTasks().isEmpty(); }));
        uitest::settle();
    }
    static PublicTaskListCell *cellOf(List *list, const QString &taskId)
    {
        const pf::IndexPath path = list->rules().indexPathOfTask(taskId);
        if (!path.isValid())
            return nullptr;
        list->tableView()->scrollToRowAtIndexPath(path, pf::TableView::ScrollPosition::Middle, false);
        uitest::settle();
        return qobject_cast<PublicTaskListCell *>(list->tableView()->cellForRowAtIndexPath(path));
    }
    // The row tapped: the conversation it opens, shown.
    PublicViewController *openConversation(List *list, const QString &taskId)
    {
        PublicTaskListCell *cell = cellOf(list, taskId);
        if (!cell)
            return nullptr;
        uitest::Finger(window()).tap(cell->mapTo(&window(), QPointF(150, 32)));
        uitest::settle();
        auto *conversation = qobject_cast<PublicViewController *>(stack()->topViewController());
        if (conversation)
            waitUntilIdle(conversation);
        return conversation;
    }
    static void send(PublicViewController *conversation, const QString &text)
    {
        conversation->inputBar()->textView()->setText(text);
        conversation->inputBar()->sendButtonTapped();
        ASSERT_TRUE(waitUntil([conversation, text] {
            const auto stored = conversation->storedMessages();
            return conversation->pendingMessages().isEmpty() && !stored.isEmpty() && stored.last()->message == text;
        })) << "confirmed by the server";
    }
    void back()
    {
        stack()->popViewController(false);
        uitest::settle();
    }
    void refresh(List *list)
    {
        const int asked = requestsTo(QStringLiteral("/api/mp/list"));
        pf::NotificationCenter::defaultCenter().post(ClipCountsDidChangeNotification);
        ASSERT_TRUE(waitUntil([&] { return requestsTo(QStringLiteral("/api/mp/list")) > asked && !list->isListRequestRunning(); }));
        uitest::settle();
    }

    uitest::ImmediateAnimations immediate;
};

// The row shows the message sent and its time, and keeps them when the list is asked again.
TEST_F(PublicTaskListFollowTest, TheRowFollowsWhatIsSentThroughARefresh)
{
    List *list = openList();
    ASSERT_TRUE(cellOf(list, QStringLiteral("2003")));
    const QString oldTime = cellOf(list, QStringLiteral("2003"))->timeLabel()->text();
    PublicViewController *conversation = openConversation(list, QStringLiteral("2003"));
    ASSERT_NE(conversation, nullptr);
    EXPECT_NE(conversation->navigationBar()->rightButton(), nullptr) << "a person conversation has its settings";
    send(conversation, QStringLiteral("我到茶馆了"));
    back();

    PublicTaskListCell *row = cellOf(list, QStringLiteral("2003"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->messageLabel()->text(), QStringLiteral("我到茶馆了"));
    const QString newTime = row->timeLabel()->text();
    EXPECT_NE(newTime, oldTime);

    refresh(list);
    row = cellOf(list, QStringLiteral("2003"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->messageLabel()->text(), QStringLiteral("我到茶馆了")) << "the server's list holds it too";
    EXPECT_EQ(row->timeLabel()->text(), newTime);
    EXPECT_EQ(list->rules().indexPathOfTask(QStringLiteral("2003")), pf::IndexPath(PublicTaskListRules::PeopleSection, 0));
    ASSERT_TRUE(uitest::waitForRest(list->view()));
    writeShot(QStringLiteral("conversation-list-after-sending"));
    EXPECT_TRUE(uitest::showsTexts(row, {QStringLiteral("老街茶客"), QStringLiteral("我到茶馆了"), newTime}));
}

// "发消息" to someone without a conversation: the first message sent puts the conversation in the
// list below, without waiting for the next poll.
TEST_F(PublicTaskListFollowTest, AFirstMessageToSomeoneAddsTheirRow)
{
    List *list = openList();
    ASSERT_FALSE(list->rules().indexPathOfTask(QStringLiteral("2005")).isValid());
    PublicViewController *conversation = push(made(QStringLiteral("2005"), PublicConversationRules::Person,
                                                   QStringLiteral("绿萝妈妈")));
    waitUntilIdle(conversation);
    send(conversation, QStringLiteral("你好，想问问绿萝怎么养"));
    ASSERT_TRUE(waitUntil([list] {
        return list->rules().indexPathOfTask(QStringLiteral("2005")).isValid() && !list->isListRequestRunning();
    }));
    back();

    PublicTaskListCell *row = cellOf(list, QStringLiteral("2005"));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(uitest::showsTexts(row, {QStringLiteral("绿萝妈妈"), QStringLiteral("你好，想问问绿萝怎么养")}));
}

// "发消息" on a person's home opens the conversation the list holds with him: its messages show,
// and what is sent there keeps him on one row.
TEST_F(PublicTaskListFollowTest, MessagingFromAPersonsHomeContinuesTheListedConversation)
{
    List *list = openList();
    const auto rowsOfTeaFriend = [list] {
        int rows = 0;
        for (const auto &task : list->rules().userTasks())
            rows += task->title == QStringLiteral("老街茶客");
        return rows;
    };
    ASSERT_EQ(rowsOfTeaFriend(), 1);
    auto *home = new OtherUserHomeViewController;
    home->takeHandOff({.userId = QStringLiteral("2003")});
    push(home);
    ASSERT_TRUE(waitUntil([home] { return home->footerButton(0) && home->footerButton(0)->isEnabled(); }));
    home->sendMessage();
    uitest::settle();
    auto *conversation = qobject_cast<PublicViewController *>(stack()->topViewController());
    ASSERT_NE(conversation, nullptr);
    waitUntilIdle(conversation);
    EXPECT_NE(messageOf(conversation, QStringLiteral("9503")), nullptr) << "the listed conversation's messages";

    send(conversation, QStringLiteral("周六见"));
    back();
    back();
    refresh(list);
    EXPECT_EQ(rowsOfTeaFriend(), 1);
    const auto tasks = list->rules().userTasks();
    ASSERT_FALSE(tasks.isEmpty());
    EXPECT_EQ(tasks.first()->title, QStringLiteral("老街茶客"));
    EXPECT_EQ(tasks.first()->message, QStringLiteral("周六见"));
}

// The server's counts come again every few minutes: a conversation read, a person's or a
// group's, must not come back unread with them.
TEST_F(PublicTaskListFollowTest, AConversationReadStaysReadWhenTheCountsComeAgain)
{
    auto &counts = JurvanNotificationCenter::defaultCenter();
    // As a sign-in does: the first counts reply is the base, the second the latest.
    pf::NotificationCenter::defaultCenter().post(VIPStatus::ChangedNotification);
    counts.getLatestServerInfo();
    ASSERT_TRUE(waitUntil([&counts] { return !counts.baseCountsInfo().isEmpty(); }));
    counts.getLatestServerInfo();
    ASSERT_TRUE(waitUntil([&counts] { return counts.hasNewMessageOfTask(QStringLiteral("g601")); }));
    List *list = openList();

    for (const char *id : {"g601", "2003"}) {
        const QString taskId = QString::fromLatin1(id);
        SCOPED_TRACE(id);
        ASSERT_TRUE(cellOf(list, taskId));
        EXPECT_FALSE(cellOf(list, taskId)->indicatorView()->isHidden());
        ASSERT_NE(openConversation(list, taskId), nullptr);
        back();
        EXPECT_TRUE(cellOf(list, taskId)->indicatorView()->isHidden());

        counts.getLatestServerInfo();
        ASSERT_TRUE(waitUntil([&] {
            return counts.latestCountsInfo().value(QStringLiteral("tasks")).toObject().contains(taskId);
        })) << "the counts came again";
        ASSERT_TRUE(waitUntil([list] { return !list->isListRequestRunning(); }));
        uitest::settle();
        EXPECT_FALSE(counts.hasNewMessageOfTask(taskId));
        EXPECT_TRUE(cellOf(list, taskId)->indicatorView()->isHidden());
    }
}

} // namespace
