#pragma once

#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/UiTestSupport.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "sample/ReplyHold.h"
#include "support/ScopedScreenRegistrations.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace shoplisttest {

// A screen of another area that the shop lists open by name: it keeps what they set on it and
// how it was asked for.
class OpenedShopScreen : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr form MEMBER form)
    Q_PROPERTY(pf::CodingPtr postClip MEMBER postClip)
    Q_PROPERTY(QString tagId MEMBER tagId)
    Q_PROPERTY(int flowType MEMBER flowType)

public:
    QString className;
    ScreenRequest request;
    pf::CodingPtr form;
    pf::CodingPtr postClip;
    QString tagId;
    int flowType = -1;
};

// The shop lists against the sample portal, pushed over a first screen of the root stack; the
// shop page, the shop editor and the management menu stand in and are recorded. laochen (2010)
// likes 41 shops of the shop street column and created 32 of them.
class ShopListScreenTest : public articletest::ArticleScreenTest
{
protected:
    ShopListScreenTest()
    {
        for (const char *name : {"ShopDetailViewController", "ShopEditViewController", "ShopManagementViewController"}) {
            const QString className = QString::fromLatin1(name);
            registrations.registerClass(className, [this, className](const ScreenRequest &request) {
                auto screen = std::make_unique<OpenedShopScreen>();
                screen->className = className;
                screen->request = request;
                opened.append(screen.get());
                return screen;
            });
        }
    }

    template <class Screen>
    Screen *push(Screen *screen)
    {
        stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(stack);
        stack->pushViewController(screen, false);
        uitest::settle();
        return screen;
    }
    // Signed in with a verified phone, as the shop editor's gate asks.
    void signInWithBoundPhone(const QString &username, const QString &phone)
    {
        auto user = std::make_shared<JurvanUser>(*signIn(username));
        user->phoneNumber = phone;
        JurvanSDLibraryAccount::setCurrentUser(user, false);
    }
    OpenedShopScreen *lastOpened() const { return opened.isEmpty() ? nullptr : opened.last().data(); }
    pf::ViewController *top() const { return stack ? stack->topViewController() : nullptr; }
    QList<sample::RecordedRequest> requestsTo(const QString &path)
    {
        return server.requests().to(QStringLiteral("/api/") + path);
    }
    QStringList offsetsOf(const QString &path)
    {
        QStringList offsets;
        for (const auto &request : requestsTo(path))
            offsets << (request.hasParam("offset") ? request.param("offset") : QStringLiteral("(none)"));
        return offsets;
    }
    static ::testing::AssertionResult rowsShown(pf::TableView *table, int rows)
    {
        const bool shown = waitUntil([&] {
            uitest::settle();
            return table->numberOfRowsInSection(0) == rows;
        });
        uitest::settle();
        if (shown)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "rows: " << table->numberOfRowsInSection(0);
    }
    // Shows the last row, as scrolling to the end does, then lets the footer ask for a page.
    template <class Screen>
    static void pullMore(Screen *list)
    {
        pf::TableView *table = list->tableView();
        table->scrollToRowAtIndexPath(pf::IndexPath(0, table->numberOfRowsInSection(0) - 1),
                                      pf::TableView::ScrollPosition::Bottom, false);
        uitest::settle();
        if (list->refreshFooterDataSourceIsLoading(list->tableFooterView()))
            return;
        list->refreshFooterDidTriggerRefresh(list->tableFooterView());
    }
    void shoot(const QString &name)
    {
        ASSERT_TRUE(uitest::waitForRest(&window()));
        writeShot(name);
        EXPECT_EQ(window().bounds().size(), QSizeF(320, 568));
    }

    uitest::ImmediateAnimations immediate;
    ScopedScreenRegistrations registrations;
    QList<QPointer<OpenedShopScreen>> opened;
    QPointer<JurvanNavigationController> stack;
};

} // namespace shoplisttest
