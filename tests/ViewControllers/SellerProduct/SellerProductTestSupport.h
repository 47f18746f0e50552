#pragma once

#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/UiTestSupport.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"

#include <QPointer>

namespace sellertest {

// The seller's product screens against the sample portal in the blue skin (pictures go to its
// cloud store), pushed over a first screen of the root stack, with aming (a shop owner) signed in.
class SellerProductScreenTest : public articletest::ArticleScreenTest
{
protected:
    SellerProductScreenTest()
    {
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        m_uploadHost = WelmAppHostInfo::info().qnImageUploadHost();
        WelmAppHostInfo::info().setQnImageUploadHost(server.host());
        signIn(QStringLiteral("aming"));
    }
    ~SellerProductScreenTest() override
    {
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
        WelmAppHostInfo::info().setQnImageUploadHost(m_uploadHost);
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
    pf::ViewController *top() const { return stack ? stack->topViewController() : nullptr; }
    QList<sample::RecordedRequest> requestsTo(const char *path)
    {
        return server.requests().to(QStringLiteral("/api/") + QString::fromLatin1(path));
    }
    pf::AlertView *shownAlert() { return window().findChild<pf::AlertView *>(); }
    // The message of the alert once it is up; the alert is then answered with that button.
    QString alertMessage(int answer = 0)
    {
        if (!waitUntil([this] { return shownAlert() != nullptr; }))
            return QString();
        pf::AlertView *alert = shownAlert();
        const QString text = alert->message().isEmpty() ? alert->title() : alert->message();
        alert->dismissWithClickedButtonIndex(answer, false);
        uitest::settle();
        return text;
    }
    bool toastSays(const QString &text)
    {
        return waitUntil([&] { return toastText() == text; });
    }
    void shot(const QString &name)
    {
        EXPECT_TRUE(uitest::waitForRest(&window()));
        writeShot(name);
    }

    QPointer<JurvanNavigationController> stack;

private:
    QString m_uploadHost;
};

} // namespace sellertest
