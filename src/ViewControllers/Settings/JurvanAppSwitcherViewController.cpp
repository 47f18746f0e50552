/*
 * Takes an app number from a form and announces it to the rest of the program. A tap runs the
 * check, and only a valid number reaches performSwitchWithAppId, which shows a toast, starts
 * listening for the end of start-up and then posts the number as a notification. The switch itself
 * is done by whoever observes that notification; this screen only takes its toast away when the
 * start-up notification comes back.
 */
#include "ViewControllers/Settings/JurvanAppSwitcherViewController.h"

#include "Core/Config/StartupNotifications.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScrollView.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

namespace {
constexpr int kCloseButtonType = 0;
} // namespace

JurvanAppSwitcherViewController::JurvanAppSwitcherViewController()
{
    setTitle(QStringLiteral("切换应用"));
    setLeftNaviButtonType(kCloseButtonType);
}

// Not a pure test: each refusal also shows an alert. The empty text is checked first so that it
// gets its own message instead of the one for a wrong number.
bool JurvanAppSwitcherViewController::isValidAppId(const QString &text)
{
    if (JVSDUtilities::isEmptyString(text)) {
        JVSDUtilitiesAlerts::alertErrorMessage(EmptyMessage);
        return false;
    }
    if (JVSDUtilities::isNumericString(text))
        return true;
    JVSDUtilitiesAlerts::alertErrorMessage(InvalidMessage);
    return false;
}

void JurvanAppSwitcherViewController::loadScrollSubviews()
{
    loadHeaderViewWithTitle(QStringLiteral("输入应用编号，进入该应用"));
    m_appIdTextView = textViewWithOrigin(QPointF(), 90, QStringLiteral("请输入应用编号"));
    m_appIdTextView->setKeyboardType(pf::KeyboardType::NumberPad);
    m_appIdTextView->adjustPlaceholderFromCaret();
    addCustomScrollSubview(m_appIdTextView);
    loadHeaderViewWithHeight(20);

    // The row spans the scroll view and the button keeps 15 free on each side: a width of 320
    // gives a button 290 wide.
    auto *row = new pf::View(QRectF(0, 0, scrollView()->bounds().width(), 45));
    auto *button = new pf::Button(QRectF(15, 0, row->bounds().width() - 30, 45), row);
    button->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::d));
    button->setCornerRadius(2.5);
    button->setTitle(QStringLiteral("切换应用"));
    button->setTitleColor(Qt::white);
    button->titleLabel()->setFont(pf::Font::boldSystem(18));
    button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { switchButtonTapped(); });
    addCustomScrollSubview(row);
}

void JurvanAppSwitcherViewController::viewDidLoad()
{
    JurvanScrollViewController::viewDidLoad();
    rearrangeScrollView();
}

void JurvanAppSwitcherViewController::switchButtonTapped()
{
    const QString appId = m_appIdTextView ? m_appIdTextView->text() : QString();
    if (!isValidAppId(appId))
        return;
    performSwitchWithAppId(appId);
    if (m_appIdTextView)
        m_appIdTextView->resignFirstResponder();
}

void JurvanAppSwitcherViewController::performSwitchWithAppId(const QString &appId)
{
    JVSDUtilitiesToast::showToastInView(view(), QStringLiteral("设置中…"), JVSDUtilitiesToast::kGravityCenter);
    auto &center = pf::NotificationCenter::defaultCenter();
    // Dropping an earlier registration first keeps a single one when the user switches again
    // before a start-up has finished.
    center.removeObserver(this, JurvanAppDelegateDidFinishStartupNotification);
    // Registered before the number is posted, so a start-up that finishes while the post is still
    // being delivered is not missed.
    center.addObserver(this, JurvanAppDelegateDidFinishStartupNotification, [this](const pf::Notification &) {
        appDelegateDidFinishStartup();
    });
    center.post(JurvanAppSwitcherViewControllerDidSetAppIdNotification, appId);
}

void JurvanAppSwitcherViewController::appDelegateDidFinishStartup()
{
    // Works once per switch: after this, later start-ups no longer reach the screen until
    // performSwitchWithAppId registers again.
    pf::NotificationCenter::defaultCenter().removeObserver(this, JurvanAppDelegateDidFinishStartupNotification);
    JVSDUtilitiesToast::removeToastFromParentView();
}

JV_REGISTER_VIEW_CONTROLLER(JurvanAppSwitcherViewController)
