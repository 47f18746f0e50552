#pragma once

#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/UiTestSupport.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/ScreenHandOffs/UserHomeOpening.h"
#include "support/ScopedScreenRegistrations.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace chatgrouptest {

// A screen of another area that the group and discovery lists open by name: it keeps what they
// set on it or hand it.
class OpenedScreen : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString taskId MEMBER taskId)
    Q_PROPERTY(int taskType MEMBER taskType)
    Q_PROPERTY(bool isMember MEMBER isMember)

public:
    QString className;
    QString userId;
    QString taskId;
    int taskType = -1;
    bool isMember = false;

    Q_INVOKABLE void takeHandOff(const UserHomeOpening &opening) { userId = opening.userId; }
};

// The lists against the sample portal, pushed over a first screen of the root stack; the
// conversation, the user home and the group detail stand in and are recorded.
class ChatListScreenTest : public articletest::ArticleScreenTest
{
protected:
    ChatListScreenTest()
    {
        for (const char *name : {"PublicViewController", "OtherUserHomeViewController", "JurvanGroupDetailViewController"}) {
            const QString className = QString::fromLatin1(name);
            registrations.registerClass(className, [this, className](const ScreenRequest &) {
                auto screen = std::make_unique<OpenedScreen>();
                screen->className = className;
                opened.append(screen.get());
                return screen;
            });
        }
    }
    ~ChatListScreenTest() override { JVSDUtilitiesToast::removeToastFromParentView(); }

    // Pushes the screen over a first screen and lets its view load.
    template <class Screen>
    Screen *push(Screen *screen)
    {
        stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(stack);
        stack->pushViewController(screen, false);
        uitest::settle();
        return screen;
    }
    OpenedScreen *lastOpened() const { return opened.isEmpty() ? nullptr : opened.last().data(); }
    pf::ViewController *top() const { return stack ? stack->topViewController() : nullptr; }
    QList<sample::RecordedRequest> requestsTo(const QString &path) { return server.requests().to(QStringLiteral("/api/") + path); }
    // Waits until the table shows `rows` rows and the busy toast has gone.
    static ::testing::AssertionResult rowsShown(pf::TableView *table, int rows)
    {
        const bool shown = waitUntil([&] {
            uitest::settle();
            return table->numberOfRowsInSection(table->numberOfSections() - 1) == rows;
        });
        uitest::settle();
        if (shown)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "rows: " << table->numberOfRowsInSection(table->numberOfSections() - 1);
    }
    void shoot(const QString &name)
    {
        ASSERT_TRUE(uitest::waitForRest(&window()));
        writeShot(name);
        EXPECT_EQ(window().bounds().size(), QSizeF(320, 568));
    }

    // Pushes and pops end at once, so a tap lands on the screen the test expects.
    uitest::ImmediateAnimations immediate;
    ScopedScreenRegistrations registrations;
    QList<QPointer<OpenedScreen>> opened;
    QPointer<JurvanNavigationController> stack;
};

} // namespace chatgrouptest
