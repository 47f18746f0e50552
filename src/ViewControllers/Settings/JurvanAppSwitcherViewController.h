#pragma once

#include "UICommon/Input/JVSDTextView.h"
#include "ViewControllers/BaseViewController/JurvanScrollViewController.h"
#include "ViewControllers/Settings/SettingsNotifications.h"

#include <QPointer>

// "切换应用" of the switcher build: the user types another app's number, the form checks it and
// announces it; the application delegate switches and starts that app. The toast stays until a
// start-up has finished. GUI thread.
class JurvanAppSwitcherViewController : public JurvanScrollViewController
{
    Q_OBJECT

public:
    static inline const QString EmptyMessage = QStringLiteral("请输入应用编号");
    static inline const QString InvalidMessage = QStringLiteral("这个真没有～");

    JurvanAppSwitcherViewController();

    // Digits only (any script's decimal digits); otherwise the alert says why and the answer is no.
    static bool isValidAppId(const QString &text);

    JVSDTextView *appIdTextView() const { return m_appIdTextView; }
    void switchButtonTapped();
    void performSwitchWithAppId(const QString &appId);

protected:
    void loadNavigationRightButton() override {}
    void loadScrollSubviews() override;
    void viewDidLoad() override;

private:
    void appDelegateDidFinishStartup();

    QPointer<JVSDTextView> m_appIdTextView;
};
