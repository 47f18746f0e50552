#pragma once

#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/UiTestSupport.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/ScreenHandOffs/UserHomeOpening.h"
#include "support/ScopedScreenRegistrations.h"

#include <QPointer>

namespace membertest {

// A screen of another area that the membership screens open by name; it keeps what it was given
// or handed.
class OpenedScreen : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr form MEMBER form)
    Q_PROPERTY(int memberStatus MEMBER memberStatus)
    Q_PROPERTY(QString taskId MEMBER taskId)
    Q_PROPERTY(int taskType MEMBER taskType)
    Q_PROPERTY(int leftNaviButtonType READ leftNaviButtonType WRITE setLeftNaviButtonType)

public:
    QString className;
    pf::CodingPtr form;
    int memberStatus = -1;
    QString userId;
    QString taskId;
    int taskType = -1;

    Q_INVOKABLE void takeHandOff(const UserHomeOpening &opening) { userId = opening.userId; }
};

// The membership screens against the sample portal, pushed over a first screen of the root stack.
class MemberScreenTest : public articletest::ArticleScreenTest
{
protected:
    MemberScreenTest()
    {
        for (const char *name : {"ShopDetailViewController", "OtherUserHomeViewController", "PublicViewController"})
            registrations.registerClass(QString::fromLatin1(name), [this, name](const ScreenRequest &request) {
                auto screen = std::make_unique<OpenedScreen>();
                screen->className = QString::fromLatin1(name);
                screen->form = request.record;
                opened.append(screen.get());
                return screen;
            });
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
    // The shop as the server has it.
    std::shared_ptr<JurvanShop> shop(const QString &id, bool functionOpened = false, const QString &intro = QString())
    {
        auto record = std::make_shared<JurvanShop>();
        record->formId = id;
        record->memberFunctionOpened = functionOpened;
        record->memberIntro = intro;
        return record;
    }
    QList<sample::RecordedRequest> requestsTo(const char *path)
    {
        return server.requests().to(QStringLiteral("/api/") + QString::fromLatin1(path));
    }
    pf::AlertView *shownAlert() { return window().findChild<pf::AlertView *>(); }
    // Taps the alert's button of that index once the alert is up.
    bool answerAlert(int index)
    {
        if (!waitUntil([this] { return shownAlert() != nullptr; }))
            return false;
        shownAlert()->dismissWithClickedButtonIndex(index, false);
        uitest::settle();
        return true;
    }
    bool toastSays(const QString &text)
    {
        return waitUntil([&] { return toastText() == text; });
    }
    // The window at rest (pictures in), then its picture.
    void shot(const QString &name)
    {
        EXPECT_TRUE(uitest::waitForRest(&window()));
        writeShot(name);
    }
    pf::ViewController *top() const { return stack ? stack->topViewController() : nullptr; }

    ScopedScreenRegistrations registrations;
    QList<QPointer<OpenedScreen>> opened;
    QPointer<JurvanNavigationController> stack;
};

} // namespace membertest
