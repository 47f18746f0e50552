/*
 * Posts the draft upload queue's notifications to the default notification center and reads back
 * the toast label that ShellToasts leaves in a bare window, with neither a server nor an
 * application delegate running.
 */
#include "App/Shell/ShellToasts.h"

#include "Core/Application/DraftUploadQueueHooks.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Window.h"
#include "UIUtils/JVSDUtilitiesToast.h"

#include <gtest/gtest.h>

namespace {

class ShellToastsTest : public ::testing::Test
{
protected:
    ShellToastsTest()
    {
        window.makeKeyAndVisible();
        toasts.setWindow(&window);
    }
    // Runs before the members are destroyed, so the toast goes while its window still exists.
    ~ShellToastsTest() override { JVSDUtilitiesToast::removeToastFromParentView(); }

    QString toastText()
    {
        // The placeholder tells a missing toast apart from one with empty text.
        const auto *label = qobject_cast<pf::Label *>(window.viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
        return label ? label->text() : QStringLiteral("<no toast>");
    }

    // Declared before toasts, so it outlives the object that was given its address.
    pf::Window window;
    ShellToasts toasts;
};

} // namespace

// What the upload queue reports becomes the toast in the window.
TEST_F(ShellToastsTest, TheDraftQueuesResultsAreToldInTheWindow)
{
    const struct
    {
        QString notification;
        QVariantMap userInfo;
        QString shown;
    } cases[] = {
        {DraftPostFailedNotification, {{"message", "标题不能为空"}}, "标题不能为空"},
        {DraftPostFailedNotification, {{"message", ""}}, ShellToasts::UploadFailedText},
        {DraftPostFailedNotification, {}, ShellToasts::UploadFailedText},
        {DraftPostManagerNetworkFailedNotification, {}, ShellToasts::NetworkFailedText},
    };
    // Two neighbouring cases expect UploadFailedText, so each round removes its toast; a leftover
    // would let the next case pass without a new one. The text is read straight after the post,
    // with no waiting.
    for (const auto &each : cases) {
        SCOPED_TRACE(each.shown.toStdString());
        pf::NotificationCenter::defaultCenter().post(each.notification, {}, each.userInfo);
        EXPECT_EQ(toastText(), each.shown);
        JVSDUtilitiesToast::removeToastFromParentView();
    }
}
