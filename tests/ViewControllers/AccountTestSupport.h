#pragma once

#include "ViewControllers/FrameTestSupport.h"

#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/SecretStore.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/OverlayDialog.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/ViewRenderer.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Registration/AccountFormViewController.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QDir>

#include <map>

namespace accounttest {

// The screen a flow starts from, at the bottom of the test's stack.
class StartScreen : public JurvanNavigationBarBaseViewController
{
public:
    StartScreen() { setTitle(QStringLiteral("我的")); }
};

// The application of a test: its window with a root stack, the sample server as API, main and
// image host, app "1201" (the sample portal's), nobody signed in, animations that end at once.
class AccountTest : public frametest::FrameTest
{
protected:
    AccountTest()
    {
        WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("1201"));
        WelmClientContext::install(std::make_shared<WelmAppClientContext>());
        JurvanHttpClient::setAPIHost(server.host());
        WelmAppHostInfo::info().setMainHost(server.host());
        WelmAppHostInfo::info().setImageHost(server.host());
        start = new StartScreen;
        stack = new JurvanNavigationController(start);
        showRoot(stack);
    }
    ~AccountTest() override
    {
        pf::OverlayDialog::dismissAllAsCancelled();
        JVSDUtilitiesToast::removeToastFromParentView();
        JurvanSDLibrary::setCurrentUser(nullptr, false);
        JurvanSDLibrary::removeUserToken();
        JurvanHttpClient::sharedClient().clearConnectionCache();
        SecretStore::shared().waitForPendingSaves();
        uitest::settle();
    }

    void push(pf::ViewController *screen)
    {
        stack->pushViewController(screen, false);
        uitest::settle();
    }
    pf::ViewController *top() const { return stack->topViewController(); }
    // Types into the form's field with the tag. A form makes its fields as it lays out its rows,
    // which a step that has only just appeared (in answer to a reply) may not have done yet.
    static void type(pf::ViewController *form, int tag, const QString &text)
    {
        uitest::settle();
        auto *accountForm = qobject_cast<AccountFormViewController *>(form);
        pf::TextField *field = accountForm ? accountForm->textFieldWithTag(tag) : nullptr;
        ASSERT_TRUE(field) << "no field " << tag;
        field->setText(text);
    }

    // The words of the toast on screen once what was queued has run; empty when there is none.
    QString toastText()
    {
        uitest::settle();
        return toastTextNow();
    }
    // The same before anything queued runs (a busy toast whose answer is already on its way).
    QString toastTextNow()
    {
        const auto *label = qobject_cast<pf::Label *>(window().viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
        return label && label->isVisible() ? label->text() : QString();
    }
    bool waitForToast(const QString &text)
    {
        return waitUntil([&] { return toastText() == text; });
    }
    QStringList alertTitles()
    {
        uitest::settle();
        QStringList titles;
        for (const pf::AlertView *alert : window().findChildren<pf::AlertView *>()) {
            if (alert->isPresented())
                titles.append(alert->title());
        }
        return titles;
    }

    // The parameters a request carried, by name (query, form body, multipart text).
    std::map<QString, QString> paramsOf(const QString &path)
    {
        std::map<QString, QString> params;
        const auto request = server.requests().lastTo(path);
        if (!request)
            return params;
        for (const auto &[name, value] : request->query)
            params[name] = value;
        for (const auto &[name, value] : request->form)
            params[name] = value;
        return params;
    }
    int countTo(const QString &path) { return int(server.requests().to(path).size()); }
    bool waitForRequests(const QString &path, int count)
    {
        return waitUntil([&] { return countTo(path) >= count; });
    }
    // Signs in as the login form does, without the form.
    void signIn(const QString &userName)
    {
        bool done = false;
        JurvanSDLibrary::loginWithUserName(userName, QStringLiteral("yunxi123"),
                                           [&done](const QJsonValue &reply, const std::optional<pf::Error> &) {
                                               JurvanSDLibrary::setUser(JurvanUser::fromDictionary(reply[QStringLiteral("user")]),
                                                                        reply[QStringLiteral("token")].toString());
                                               done = true;
                                           });
        ASSERT_TRUE(waitUntil([&done] { return done; }));
    }
    void writeShot(const QString &name)
    {
        uitest::settle();
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
        QDir().mkpath(folder);
        EXPECT_TRUE(pf::ViewRenderer::writePng(&window(), QDir(folder).filePath(name + QStringLiteral(".png"))));
    }

    uitest::ImmediateAnimations immediate;
    LocalServer server;
    QPointer<StartScreen> start;
    QPointer<pf::NavigationController> stack;
};

} // namespace accounttest
