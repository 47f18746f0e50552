/*
 * Gives the payout tests a common start and a short way to put a screen up and see what it did. A
 * test calls signInWithPhone, then open, and reads the result through top, requestsTo and
 * toastShows. Theme, dialogs and phone binding outlive a single test, so the destructor resets
 * them for the next one.
 */
#pragma once

#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Model/JurvanShop.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/OverlayDialog.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/JVSDUtilitiesPhoneBinding.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "support/WaitUntil.h"

#include <QPointer>

namespace payouttest {

// The seller's payout screens against the sample portal in the blue theme: aming owns 6003 (a
// card, a withdrawal under way) and 6006 (no card); xiaoyu owns 6002 (a card, 326.80 yuan).
class PayoutScreenTest : public articletest::ArticleScreenTest
{
protected:
    PayoutScreenTest()
    {
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        pf::OverlayDialog::dismissAllAsCancelled();
    }
    ~PayoutScreenTest() override
    {
        pf::OverlayDialog::dismissAllAsCancelled();
        JVSDUtilitiesPhoneBinding::phoneBindingCleanup();
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
    }

    // Signed in with a bound phone (or none).
    void signInWithPhone(const QString &username, const QString &phone)
    {
        // Changes a copy, so the user object that signIn returned keeps its own phone number.
        auto user = std::make_shared<JurvanUser>(*signIn(username));
        user->phoneNumber = phone;
        JurvanSDLibraryAccount::setCurrentUser(user, false);
    }
    template <typename Screen>
    Screen *open(Screen *screen)
    {
        // Starts a new stack on each call, with a plain root below, so the opened screen is at
        // index 1.
        stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(stack);
        stack->pushViewController(screen, false);
        uitest::settle();
        return screen;
    }
    pf::ViewController *top() const { return stack ? stack->viewControllers().last() : nullptr; }
    static std::shared_ptr<JurvanShop> shop(const QString &formId)
    {
        auto form = std::make_shared<JurvanShop>();
        form->formId = formId;
        return form;
    }
    QList<sample::RecordedRequest> requestsTo(const QString &path) { return server.requests().to(QStringLiteral("/api/") + path); }
    bool toastShows(const QString &text)
    {
        return waitUntil([this, text] { return toastText() == text; });
    }

    // Turns null when the stack is destroyed, and top then returns null instead of following a
    // dead pointer.
    QPointer<JurvanNavigationController> stack;
};

} // namespace payouttest
