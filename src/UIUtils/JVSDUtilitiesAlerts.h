#pragma once

#include <QString>

#include <functional>

namespace pf {
class ActionSheet;
class AlertView;
class AlertViewDelegate;
class Label;
class ViewController;
} // namespace pf

// The standard questions every screen asks in the same words: a warning, logging in first, an
// error message, calling a number, and the prompt of an empty column. Every alert is shown and
// answered; dialogs delete themselves once dismissed. GUI thread.
class JVSDUtilitiesAlerts
{
public:
    static inline const QString JurvanNewLoginViewController = QStringLiteral("JurvanNewLoginViewController");

    JVSDUtilitiesAlerts() = delete;

    // "警告" with the message; "取消", "好的" to the delegate.
    static pf::AlertView *showWarningAlertViewWithMessage(const QString &message, pf::AlertViewDelegate *delegate);
    // "请先登录" / "请先登录一个社交帐号" while social vendors are stored, else "请先登录一个帐号";
    // "取消", "好的" to the delegate.
    static pf::AlertView *showBindWeiboAlertViewWithDelegate(pf::AlertViewDelegate *delegate);
    // "请先登录" / "请先登录一个帐号"; "取消", "好的" to the delegate.
    static pf::AlertView *showLoginAlertViewWithDelegate(pf::AlertViewDelegate *delegate);
    // "请先登录" / the message above; "好的" presents the login screen from the controller, when
    // it is still there and the login screen is registered.
    static pf::AlertView *alertLoginWithPresentingViewController(pf::ViewController *presentingViewController);
    // The message as the title, "确定" only.
    static pf::AlertView *alertErrorMessage(const QString &message);

    // Not shown: "电话：<number>" with "拨打电话" (dials, then runs the completion) and "取消"; for
    // an empty number "暂时无法拨打电话" with "取消" only. A phone link is taken for its number.
    static pf::ActionSheet *actionSheetWithPhone(const QString &phone, const std::function<void()> &completion);
    // Shows the sheet over the key window; without a window the sheet is dropped.
    static void showActionSheetView(pf::ActionSheet *actionSheet);

    // A new hidden label "该栏目暂无内容" across the screen, 40 points high, in skin colour "b".
    static pf::Label *noncontentPromptLabel();
};
