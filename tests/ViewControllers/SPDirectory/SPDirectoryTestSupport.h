/*
 * Provides the fixture that the directory's screen tests share: it shows a screen on a fresh
 * navigation stack, records the screens opened by name and waits for rows to arrive. The
 * registered factories append to opened, which lastOpened() reads, while top() reads the current
 * stack. Screens and stack are held by QPointer, which owns nothing and turns null when the object
 * is destroyed.
 */
#pragma once

#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/UiTestSupport.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "support/ScopedScreenRegistrations.h"

#include <QPointer>
#include <QString>
#include <QVariantList>

namespace spdirectorytest {

// A screen of another area that the directory opens by name: it keeps what was set on it.
class OpenedScreen : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr serviceProvider MEMBER serviceProvider)
    Q_PROPERTY(QVariantList spArray MEMBER spArray)

public:
    QString className;
    ScreenRequest request;
    // Exposed as a property, like spArray, so the opener can set it by name without knowing this
    // class.
    pf::CodingPtr serviceProvider;
    QVariantList spArray;
};

// The directory's screens against the sample portal, pushed over a first screen of the root
// stack; the detail map, the provider comments and the shop list stand in and are recorded.
// aming (2001) is signed in where a screen needs it; 901, 904 and 907 are the favourites.
class SPDirectoryScreenTest : public articletest::ArticleScreenTest
{
protected:
    SPDirectoryScreenTest()
    {
        // The theme is shared by the whole process, so the destructor puts the fallback back.
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        for (const char *name : {"JurvanSPDetailMapViewController", "SpCommentsListViewController", "ShopListViewController"}) {
            const QString className = QString::fromLatin1(name);
            // The name is captured by copy because the loop variable is gone when the factory
            // runs. It also captures the fixture, so it may run only while that lives.
            registrations.registerClass(className, [this, className](const ScreenRequest &request) {
                auto screen = std::make_unique<OpenedScreen>();
                screen->className = className;
                screen->request = request;
                // Noted before the return, which gives the ownership away.
                opened.append(screen.get());
                return screen;
            });
        }
    }

    ~SPDirectoryScreenTest() override
    {
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
    }

    template <class Screen>
    Screen *push(Screen *screen)
    {
        // Each push replaces the stack. The plain root keeps the screen under test from being the
        // bottom one.
        stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(stack);
        stack->pushViewController(screen, false);
        uitest::settle();
        return screen;
    }
    // Null when nothing was opened, and also when the last opened screen has since been destroyed.
    OpenedScreen *lastOpened() const { return opened.isEmpty() ? nullptr : opened.last().data(); }
    pf::ViewController *top() const { return stack ? stack->topViewController() : nullptr; }
    QList<sample::RecordedRequest> requestsTo(const QString &path)
    {
        return server.requests().to(QStringLiteral("/api/") + path);
    }
    static ::testing::AssertionResult rowsShown(pf::TableView *table, int rows, int section = 0)
    {
        const bool shown = waitUntil([&] {
            uitest::settle();
            // The section is checked first, as a table still loading may not have it; the failure
            // message shows -1 in that case.
            return table->numberOfSections() > section && table->numberOfRowsInSection(section) == rows;
        });
        uitest::settle();
        if (shown)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "rows: "
                                             << (table->numberOfSections() > section ? table->numberOfRowsInSection(section) : -1);
    }
    void shoot(const QString &name)
    {
        // Animations must come to rest before the picture is written, or it would catch a screen
        // in motion.
        ASSERT_TRUE(uitest::waitForRest(&window()));
        writeShot(name);
        EXPECT_EQ(window().bounds().size(), QSizeF(320, 568));
    }

    uitest::ImmediateAnimations immediate;
    ScopedScreenRegistrations registrations;
    QList<QPointer<OpenedScreen>> opened;
    QPointer<JurvanNavigationController> stack;
};

} // namespace spdirectorytest
