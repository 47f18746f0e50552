/*
 * Checks the screen that takes an application number and announces it through the notification
 * center. A tap on the button validates the text, posts the number and puts up a toast, which
 * stays until the start-up notification arrives; here the test posts that notification itself.
 */
#include "ViewControllers/Share/ShareTestSupport.h"

#include "Core/Config/StartupNotifications.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Settings/JurvanAppSwitcherViewController.h"

namespace {

class JurvanAppSwitcherViewControllerTest : public sharetest::ShareTest
{
protected:
    JurvanAppSwitcherViewController *open()
    {
        auto *switcher = qobject_cast<JurvanAppSwitcherViewController *>(
            ScreenByName::make(QStringLiteral("JurvanAppSwitcherViewController")).release());
        window().rootViewController()->presentViewController(switcher, false);
        uitest::settle();
        return switcher;
    }
    bool hasToast(JurvanAppSwitcherViewController *switcher) const
    {
        return switcher->view()->viewWithTag(JVSDUtilitiesToast::kToastLabelTag) != nullptr;
    }
};

} // namespace

TEST_F(JurvanAppSwitcherViewControllerTest, AcceptsDigitsOnly)
{
    // Leading zeros and full-width digits pass; a space, a sign, a point, a letter or an empty
    // text fails. The regions chooser is stricter and refuses full-width digits.
    const struct {
        QString text;
        bool valid;
    } cases[] = {{"0123", true}, {"1005", true}, {QStringLiteral("１２"), true}, {"12 3", false}, {"-12", false},
                 {"1.5", false}, {"abc", false}, {" \n ", false}, {"", false}};
    for (const auto &c : cases)
        EXPECT_EQ(JurvanAppSwitcherViewController::isValidAppId(c.text), c.valid) << c.text.toStdString();
    uitest::settle();
}

TEST_F(JurvanAppSwitcherViewControllerTest, AnnouncesTheNumberAndWaitsForTheStartUp)
{
    JurvanAppSwitcherViewController *switcher = open();
    QStringList announced;
    QObject observer;
    pf::NotificationCenter::defaultCenter().addObserver(&observer, JurvanAppSwitcherViewControllerDidSetAppIdNotification,
                                                        [&](const pf::Notification &note) {
        announced << note.object().toString();
    });
    switcher->appIdTextView()->setText(QStringLiteral("0123"));
    switcher->switchButtonTapped();
    switcher->switchButtonTapped();
    // The number travels as text, so the leading zero survives. Both announcements are expected
    // without any wait, and the second tap announces again although the toast is still up.
    EXPECT_EQ(announced, (QStringList {"0123", "0123"}));
    EXPECT_TRUE(hasToast(switcher));
    shoot(QStringLiteral("settings_app_switcher.png"));
    pf::NotificationCenter::defaultCenter().post(JurvanAppDelegateDidFinishStartupNotification);
    uitest::settle();
    EXPECT_FALSE(hasToast(switcher));

    switcher->appIdTextView()->setText(QStringLiteral("12a"));
    switcher->switchButtonTapped();
    // Still the two from before: "12a" is refused and announces nothing.
    EXPECT_EQ(announced.size(), 2);
    uitest::settle();
}
