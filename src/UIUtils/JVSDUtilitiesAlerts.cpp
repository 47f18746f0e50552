/*
 * Builds the shared alerts, the dialling sheet and the empty-list label from platform controls,
 * with the wording fixed here. Two-button questions pass through one helper and answer to the
 * caller's delegate; the prompt given a presenting controller instead carries its own action,
 * which opens the login page. The dialling sheet is made in one call and put on screen in another,
 * so the caller holds it in between. No state is kept from one call to the next.
 */
#include "UIUtils/JVSDUtilitiesAlerts.h"

#include "Core/API/Accounts/SocialVendors.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Routing/PhoneLink.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "UICategories/UIViewControllerModelViewController.h"
#include "UICategories/ViewControllerByName.h"
#include "UIUtils/BlockAlert.h"

#include <QPointer>

namespace {

const QString loginTitle = QStringLiteral("请先登录");
const QString socialLoginMessage = QStringLiteral("请先登录一个社交帐号");
const QString accountLoginMessage = QStringLiteral("请先登录一个帐号");
const QString cancelTitle = QStringLiteral("取消");
const QString agreeTitle = QStringLiteral("好的");

pf::AlertView *showQuestion(const QString &title, const QString &message, pf::AlertViewDelegate *delegate)
{
    auto *alert = new pf::AlertView(title, message, delegate, cancelTitle, {agreeTitle});
    alert->show();
    return alert;
}

// The login page lists social sign-in only while vendors are stored; without them it offers an
// account, and the prompt must not send the user looking for what is not there.
QString signInMessage()
{
    // A null list and an empty one count the same: both lead to the account wording.
    const auto vendors = SocialVendors::vendors();
    return vendors && !vendors->isEmpty() ? socialLoginMessage : accountLoginMessage;
}

void presentLogin(const QPointer<pf::ViewController> &presenter)
{
    // The alert can outlive the screen that asked for it. The guarded pointer is null by then, and
    // the tap does nothing.
    if (!presenter)
        return;
    auto login = ViewControllerByName::make(JVSDUtilitiesAlerts::JurvanNewLoginViewController);
    // release() gives up the smart pointer's ownership, so the login screen is not deleted when
    // this function returns.
    if (login)
        UIViewControllerModelViewController::presentViewControllerVertical(presenter, login.release(), true);
}

} // namespace

pf::AlertView *JVSDUtilitiesAlerts::showWarningAlertViewWithMessage(const QString &message,
                                                                    pf::AlertViewDelegate *delegate)
{
    return showQuestion(QStringLiteral("警告"), message, delegate);
}

pf::AlertView *JVSDUtilitiesAlerts::showBindWeiboAlertViewWithDelegate(pf::AlertViewDelegate *delegate)
{
    return showQuestion(loginTitle, signInMessage(), delegate);
}

pf::AlertView *JVSDUtilitiesAlerts::showLoginAlertViewWithDelegate(pf::AlertViewDelegate *delegate)
{
    return showQuestion(loginTitle, accountLoginMessage, delegate);
}

pf::AlertView *JVSDUtilitiesAlerts::alertLoginWithPresentingViewController(pf::ViewController *presentingViewController)
{
    // Guarded before it is captured: a raw pointer in the handler would dangle if the screen
    // closed while the question was open.
    const QPointer<pf::ViewController> presenter(presentingViewController);
    return BlockAlert::show(loginTitle, signInMessage(), {cancelTitle, {}},
                            {{agreeTitle, [presenter] { presentLogin(presenter); }}});
}

pf::AlertView *JVSDUtilitiesAlerts::alertErrorMessage(const QString &message)
{
    auto *alert = new pf::AlertView(message, QString(), nullptr, QStringLiteral("确定"));
    alert->show();
    return alert;
}

pf::ActionSheet *JVSDUtilitiesAlerts::actionSheetWithPhone(const QString &phone,
                                                         const std::function<void()> &completion)
{
    const QString number = PhoneLink::number(phone);
    // This sheet gets an empty destructive title and no dismiss handler, so the completion is
    // dropped and never runs.
    if (number.isEmpty())
        return new pf::ActionSheet(QStringLiteral("暂时无法拨打电话"), nullptr, cancelTitle, QString());
    auto *sheet = new pf::ActionSheet(QStringLiteral("电话：%1").arg(number), nullptr, cancelTitle,
                                      QStringLiteral("拨打电话"));
    // Read now and captured by value, so the handler can compare indexes without touching the
    // sheet while it is being dismissed.
    const int dialIndex = sheet->destructiveButtonIndex();
    sheet->setDismissHandler([number, completion, dialIndex](int index) {
        if (index != dialIndex)
            return;
        pf::UrlOpener::shared().openUrl(PhoneLink::url(number));
        // Runs right after the link is handed over; it does not tell that a call was made or
        // answered.
        if (completion)
            completion();
    });
    return sheet;
}

void JVSDUtilitiesAlerts::showActionSheetView(pf::ActionSheet *actionSheet)
{
    if (!actionSheet)
        return;
    // A sheet deletes itself on dismissal, which never comes for one that was not shown, so it has
    // to be deleted here.
    if (pf::Window *window = pf::Window::keyWindow())
        actionSheet->showInView(window);
    else
        actionSheet->deleteLater();
}

pf::Label *JVSDUtilitiesAlerts::noncontentPromptLabel()
{
    // The label has no parent yet: the caller adds it to a view and unhides it when the list is
    // empty. Its width is read once, here.
    auto *label = new pf::Label(QRectF(0, 0, pf::Screen::main().applicationFrame().width(), 40));
    label->setHidden(true);
    label->setText(QStringLiteral("该栏目暂无内容"));
    label->setTextAlignment(pf::TextAlignment::Center);
    label->setFont(pf::Font::system(12));
    label->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b));
    return label;
}
