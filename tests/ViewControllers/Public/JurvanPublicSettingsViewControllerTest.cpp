/*
 * Checks the chat settings page: its do-not-disturb switch, its clear row, and the saving of the
 * push flag when the page is left. The switch shows the opposite of push, so push true means
 * switch off. A flip changes only the page's own value; popping the page writes it to the shared
 * task and sends it to /api/mp/setPush, and a failed request puts the task's flag back. The tests
 * follow this path with open(), flipSwitch() and leave(), then read the request log of the local
 * server and the task they still hold.
 */
#include "ViewControllers/PostDetail/PostDetailTestSupport.h"

#include "Core/Model/JurvanPublicTask.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Tables/JurvanSection.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Public/JurvanPublicSettingsViewController.h"
#include "ViewControllers/Shared/SettingsRows/ConversationPushSaver.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsViewCell.h"
#include "sample/ReplyHold.h"

namespace {

using Settings = JurvanPublicSettingsViewController;

// Keeps the callers in order with repeats, so a test sees both how often it was asked and by which
// page; the pointers are not owned.
class CleanupListener : public JurvanPublicSettingsViewControllerDelegate
{
public:
    void publicSettingsViewControllerPerformedCleanup(JurvanPublicSettingsViewController *controller) override
    {
        asked.append(controller);
    }
    QList<JurvanPublicSettingsViewController *> asked;
};

// The chat settings of a conversation of aming (2001), pushed over the conversation as it opens them.
class JurvanPublicSettingsViewControllerTest : public posttest::DetailPageTest
{
protected:
    JurvanPublicSettingsViewControllerTest() { signIn(QStringLiteral("aming")); }

    static std::shared_ptr<JurvanPublicTask> task(const QString &taskId, bool push)
    {
        auto made = std::make_shared<JurvanPublicTask>();
        made->taskId = taskId;
        made->title = QStringLiteral("老街茶客");
        made->type = 1;
        made->push = push;
        return made;
    }
    // Made by name, as the conversation screen makes it.
    Settings *open(const std::shared_ptr<JurvanPublicTask> &conversation)
    {
        // make() hands over ownership, and release() passes it on to push(); a wrong class would
        // come out of the cast as null.
        auto made = ScreenByName::make(QStringLiteral("JurvanPublicSettingsViewController"));
        // Set before the push, so the page has its task when it comes on screen.
        EXPECT_TRUE(ScreenByName::set(made.get(), "task", QVariant::fromValue(pf::CodingPtr(conversation))));
        return push(qobject_cast<Settings *>(made.release()));
    }
    static JVSDSettingsViewCell *cellAt(Settings *settings, int section)
    {
        // Row 0 is enough because each section holds one row; the result is null when no cell of
        // this class is there.
        return qobject_cast<JVSDSettingsViewCell *>(settings->tableView()->cellForRowAtIndexPath(pf::IndexPath(section, 0)));
    }
    static void flipSwitch(Settings *settings)
    {
        JVSDSettingsViewCell *cell = cellAt(settings, 0);
        ASSERT_TRUE(cell && cell->switcher());
        cell->switcher()->setOn(!cell->switcher()->isOn());
        // Sent by hand after the new state is set, so the handlers read the flipped value.
        cell->switcher()->sendActionsForControlEvents(pf::Control::ValueChanged);
    }
    void leave()
    {
        // Lets a running push animation end first; the pop itself is not animated, and settle()
        // gives the leaving work its turn.
        EXPECT_TRUE(uitest::waitForRest(&window()));
        stack()->popViewController(false);
        uitest::settle();
    }
    // Counts since the log was last cleared, so a caller clears it first or compares with an
    // earlier count.
    int setPushRequests() { return int(server.requests().to(QStringLiteral("/api/mp/setPush")).size()); }
    // Another request answered after the leaving: a setting that was sent has been answered too.
    void waitForQuiet()
    {
        // Gives an unwanted setPush time to show up: without this wait a count of 0 could merely
        // mean that it was read too early.
        bool answered = false;
        JurvanSDLibraryArticles::getArticleWithArticleId(QStringLiteral("1001"), [&answered](const auto &, const auto &) {
            answered = true;
        });
        ASSERT_TRUE(waitUntil([&answered] { return answered; }));
        uitest::settle();
    }
};

TEST_F(JurvanPublicSettingsViewControllerTest, ShowsTheSwitchAndTheClearRowFromTheTask)
{
    Settings *settings = open(task(QStringLiteral("2003"), true));
    EXPECT_EQ(settings->title(), Settings::TitleText);
    EXPECT_EQ(settings->leftNaviButtonType(), int(JVNavigationBar::Back));
    EXPECT_TRUE(settings->push());
    pf::TableView *table = settings->tableView();
    ASSERT_EQ(table->numberOfSections(), 2);
    for (int section = 0; section < 2; ++section) {
        EXPECT_EQ(table->numberOfRowsInSection(section), 1);
        EXPECT_EQ(settings->dataSource().at(section)->headerHeight, Settings::kSectionHeaderHeight);
        EXPECT_EQ(settings->dataSource().at(section)->footerHeight, Settings::kSectionFooterHeight);
    }
    JVSDSettingsViewCell *doNotDisturb = cellAt(settings, 0);
    ASSERT_TRUE(doNotDisturb && doNotDisturb->switcher());
    EXPECT_FALSE(doNotDisturb->switcher()->isOn()) << "pushes wanted: do-not-disturb is off";
    EXPECT_EQ(doNotDisturb->titleLabel()->text(), Settings::DoNotDisturbText);
    EXPECT_EQ(doNotDisturb->titleLabel()->textColor(), skinColor(SkinPalette::a));
    JVSDSettingsViewCell *cleanup = cellAt(settings, 1);
    ASSERT_NE(cleanup, nullptr);
    EXPECT_EQ(cleanup->titleLabel()->text(), Settings::CleanupText);
    EXPECT_EQ(cleanup->titleLabel()->textAlignment(), pf::TextAlignment::Center);
    EXPECT_EQ(cleanup->titleLabel()->textColor(), skinColor(SkinPalette::e));
    EXPECT_EQ(cleanup->switcher(), nullptr);

    // The opposite flag checks that the switch follows the task turned around and is not just off
    // by default.
    Settings *quiet = open(task(QStringLiteral("2009"), false));
    ASSERT_TRUE(cellAt(quiet, 0) && cellAt(quiet, 0)->switcher());
    EXPECT_TRUE(cellAt(quiet, 0)->switcher()->isOn());
}

TEST_F(JurvanPublicSettingsViewControllerTest, TheClearRowAsksTheDelegate)
{
    CleanupListener listener;
    Settings *settings = open(task(QStringLiteral("2003"), true));
    settings->tableView()->delegate()->tableViewDidSelectRowAtIndexPath(settings->tableView(), pf::IndexPath(0, 0));
    EXPECT_TRUE(listener.asked.isEmpty());
    // Section 1 is the clear row. With no delegate set the selection must pass quietly; once one
    // is set, a single selection gives a single call that names this page.
    settings->tableView()->delegate()->tableViewDidSelectRowAtIndexPath(settings->tableView(), pf::IndexPath(1, 0));
    EXPECT_TRUE(listener.asked.isEmpty()) << "no delegate yet";
    settings->setDelegate(&listener);
    settings->tableView()->delegate()->tableViewDidSelectRowAtIndexPath(settings->tableView(), pf::IndexPath(1, 0));
    EXPECT_EQ(listener.asked, QList<Settings *>{settings});
}

// The setting goes to the server once, as the screen leaves, and only when it changed.
TEST_F(JurvanPublicSettingsViewControllerTest, LeavingSendsAChangedSettingOnly)
{
    // push is the flag the task starts with, flips the number of switch changes, on the value
    // expected in the request.
    struct Case
    {
        const char *name;
        const char *taskId;
        bool push;
        int flips;
        const char *on; // null: nothing sent
    };
    // Push true and one flip gives push false, sent as "0"; push false and one flip gives "1". Two
    // flips end where they began, so nothing is sent. A changed page without a task id sends
    // nothing either.
    const Case cases[] = {
        {"do not disturb", "2003", true, 1, "0"},
        {"pushes again", "2009", false, 1, "1"},
        {"flipped back", "2003", true, 2, nullptr},
        {"no task id", "", true, 1, nullptr},
        {"untouched", "2003", true, 0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one server, so the log must be empty for the exact counts of 0 and 1
        // below.
        server.requests().clear();
        const auto conversation = task(QString::fromLatin1(c.taskId), c.push);
        Settings *settings = open(conversation);
        for (int i = 0; i < c.flips; ++i)
            flipSwitch(settings);
        // An odd number of flips inverts the flag, an even one restores it: true with 2 flips is
        // true again.
        EXPECT_EQ(settings->push(), c.flips % 2 ? !c.push : c.push);
        settings->tableView()->reloadData(); // cells made again take the flipped value
        uitest::settle();
        ASSERT_TRUE(cellAt(settings, 0) && cellAt(settings, 0)->switcher());
        EXPECT_EQ(cellAt(settings, 0)->switcher()->isOn(), !settings->push());
        EXPECT_EQ(conversation->push, c.push) << "the task keeps its flag while the screen shows";
        leave();
        waitForQuiet();
        if (!c.on) {
            EXPECT_EQ(setPushRequests(), 0);
            // Holds for the empty task id too: there the page's value did change, yet the task
            // keeps its flag.
            EXPECT_EQ(conversation->push, c.push);
            continue;
        }
        // The later request may overtake it on another connection.
        ASSERT_TRUE(waitUntil([this] { return setPushRequests() == 1; })) << setPushRequests();
        const auto request = server.requests().lastTo(QStringLiteral("/api/mp/setPush"));
        EXPECT_EQ(request->param(QStringLiteral("taskId")), QString::fromLatin1(c.taskId));
        EXPECT_EQ(request->param(QStringLiteral("on")), QString::fromLatin1(c.on));
        EXPECT_EQ(conversation->push, !c.push);
    }
}

// A refused setting used to stay in the task, so the list showed a do-not-disturb the server never took.
TEST_F(JurvanPublicSettingsViewControllerTest, ARefusedSettingPutsTheTasksFlagBackWithAToast)
{
    for (const auto kind : {sample::Fault::Kind::ServerError, sample::Fault::Kind::DropConnection}) {
        SCOPED_TRACE(int(kind));
        // A toast left from the first pass would satisfy the wait for the text below.
        JVSDUtilitiesToast::removeToastFromParentView();
        server.faults().inject(QStringLiteral("/api/mp/setPush"), sample::Fault::of(kind));
        const auto conversation = task(QStringLiteral("2003"), true);
        flipSwitch(open(conversation));
        {
            // Held, so the refusal cannot come before the look at the flag on a quick machine.
            sample::ReplyHold holding(server, QStringLiteral("/api/mp/setPush"));
            // The log is not cleared between the passes, so the second one starts with requests
            // already counted.
            const int before = setPushRequests();
            leave();
            ASSERT_TRUE(waitUntil([this, before] { return setPushRequests() == before + 1; }));
            EXPECT_FALSE(conversation->push) << "taken at once";
        }
        // The end of the block lets the held answer go; when the toast shows, the flag must
        // already be back.
        ASSERT_TRUE(waitUntil([this] { return toastText() == ConversationPushSaver::FailedText; }));
        EXPECT_TRUE(conversation->push);
    }
}

TEST_F(JurvanPublicSettingsViewControllerTest, Screenshot)
{
    JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
    Settings *settings = open(task(QStringLiteral("2003"), false));
    ASSERT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("chat-settings"));
    JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
    EXPECT_TRUE(uitest::showsTexts(&window(), {Settings::TitleText, Settings::DoNotDisturbText, Settings::CleanupText}));
    EXPECT_EQ(settings->navigationBar()->frame(), QRectF(0, 0, 320, 64));
    pf::TableView *table = settings->tableView();
    // Bar and table fill the window: 64 + 504 = 568.
    EXPECT_EQ(table->frame(), QRectF(0, 64, 320, 504));
    const QRectF first = table->rectForRowAtIndexPath(pf::IndexPath(0, 0));
    const QRectF second = table->rectForRowAtIndexPath(pf::IndexPath(1, 0));
    EXPECT_EQ(first.top(), Settings::kSectionHeaderHeight);
    // Between the rows lie the footer of section 0 and the header of section 1; the tolerance
    // takes up rounding.
    EXPECT_NEAR(second.top() - first.bottom(), Settings::kSectionHeaderHeight + Settings::kSectionFooterHeight, 0.01);
    JVSDSettingsViewCell *doNotDisturb = cellAt(settings, 0);
    ASSERT_TRUE(doNotDisturb && doNotDisturb->switcher());
    EXPECT_TRUE(doNotDisturb->switcher()->isOn());
    EXPECT_GT(doNotDisturb->switcher()->frame().left(), 200) << "the switch stands at the row's right end";
    EXPECT_EQ(doNotDisturb->backgroundColor(), QColor(Qt::white));
}

} // namespace
