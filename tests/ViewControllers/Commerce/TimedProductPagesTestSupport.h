/*
 * Gives tests of the timed-sale pages a running local server, a signed-in buyer, an image loader
 * and a way to open a page by id. The constructor points the client's hosts at the server before a
 * page can ask for anything, and the destructor undoes the shared state. open() pushes a page and
 * waits for its product; the other helpers press a button, draw the window, or read what the
 * server recorded and what the window shows.
 */
#pragma once

#include "ViewControllers/FrameTestSupport.h"
#include "ViewControllers/Coupon/CouponTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/UI/ViewRenderer.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Commerce/TimeLimitedBuyingProductDetailBaseViewController.h"
#include "UICommon/Countdown/JurvanCountdownTimer.h"
#include "UICommon/Flow/JurvanFlowView.h"
#include "ViewControllers/Commerce/BuyerProductDetailConfirmView.h"
#include "support/LocalServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

namespace timedtest {

// The product pages of flash sales and group buys against the sample server, signed in as aming
// (2001), with the server's clock stopped at its origin so that every sale is in its data's phase.
class TimedProductPagesTest : public frametest::FrameTest
{
protected:
    TimedProductPagesTest()
    {
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        server.clock().setSecondsAfterOrigin(0);
        coupontest::signInWithPhone(server);
        JurvanHttpClient::setAPIHost(server.host());
        WelmAppHostInfo::info().setImageHost(server.host());
        WelmAppHostInfo::info().setMainHost(server.host());
        pf::ImageLoader::Settings settings;
        settings.cacheFolder = QDir(pf::AppFolders::cachesPath()).filePath(QStringLiteral("timed-product-images"));
        loader = std::make_unique<pf::ImageLoader>(settings);
        // The shared pointer is a plain one, so the loader must outlive its use; the destructor
        // clears it before the loader goes.
        pf::ImageLoader::setShared(loader.get());
    }
    ~TimedProductPagesTest() override
    {
        // Tasks are held by a shared timer, so one left by a page would otherwise run on into the
        // next test.
        JurvanCountdownTimer::sharedInstance().removeAllTasks();
        JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
        JurvanHttpClient::sharedClient().clearConnectionCache();
        pf::ImageLoader::setShared(nullptr);
        loader.reset(); // its connections close before the server stops
        WelmClientContext::install(nullptr);
    }

    // Opens the page of the class by id in a fresh stack and waits for the product.
    template <class Page>
    Page *open(const QString &className, const QString &productId)
    {
        ScreenRequest request;
        request.className = className;
        request.initializer = ScreenRequest::Initializer::WithProductId;
        request.argument = productId;
        auto made = ViewControllerRegistry::make({request});
        // Ownership stays with made until the cast has succeeded, so a page of the wrong class is
        // destroyed on the early return.
        auto *page = qobject_cast<Page *>(made.get());
        // ASSERT_TRUE cannot be used in a function that returns a value, hence the check and the
        // null for the caller to assert on.
        EXPECT_TRUE(page) << className.toStdString();
        if (!page)
            return nullptr;
        made.release();
        stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(stack);
        stack->pushViewController(page, false);
        EXPECT_TRUE(waitUntil([page] { return page->product() && !page->cellViews().isEmpty(); }, 5000));
        uitest::settle();
        return page;
    }

    QString toastText()
    {
        uitest::settle();
        const auto *label = qobject_cast<pf::Label *>(window().viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
        return label && label->isVisible() ? label->text() : QString();
    }
    QStringList alertMessages()
    {
        uitest::settle();
        QStringList messages;
        for (const pf::AlertView *alert : window().findChildren<pf::AlertView *>()) {
            if (alert->isPresented())
                messages.append(alert->message());
        }
        return messages;
    }
    int countTo(const QString &path) { return int(server.requests().to(path).size()); }
    QString lastParam(const QString &path, const QString &name)
    {
        // With no request to the path the answer is an empty string, so wait with countTo() first.
        const auto request = server.requests().lastTo(path);
        return request ? request->param(name) : QString();
    }
    void tap(pf::Button *button)
    {
        // Sends the event straight to the button's actions; no touch passes through the window, so
        // the button may be scrolled out of view.
        button->sendActionsForControlEvents(pf::Control::TouchUpInside);
        uitest::settle();
    }

    // Draws the window to build/tests/screenshots/<name>.png.
    void writeShot(const QString &name)
    {
        EXPECT_TRUE(uitest::waitForRest(&window()));
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(pf::ViewRenderer::writePng(&window(), path));
        // Reading the file back proves it was written; 320 × 568 points at a scale of 2 give 640 ×
        // 1136.
        EXPECT_EQ(QImage(path).size(), QSize(640, 1136));
    }

    // Members are destroyed in reverse order, so the server, declared before the loader, goes
    // after it.
    LocalServer server;
    std::unique_ptr<pf::ImageLoader> loader;
    JurvanNavigationController *stack = nullptr;
};

} // namespace timedtest
