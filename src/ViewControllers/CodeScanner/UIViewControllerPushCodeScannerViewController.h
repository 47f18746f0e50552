#pragma once

#include "ViewControllers/BaseViewController/FetchTexts.h"

#include <QString>

#include <functional>

namespace pf {
class NavigationController;
} // namespace pf

// The operations scanned codes lead to, run on the stack that shows results: its view shows the
// waiting toast and ignores touches until the reply has been handled.
class UIViewControllerPushCodeScannerViewController
{
public:
    static inline const QString InvalidCodeTitle = QStringLiteral("无效的二维码");
    static inline const QString CheckTitle = QStringLiteral("验证优惠券");
    static inline const QString FetchingText = QStringLiteral("正在获取数据…");
    static inline const QString FetchFailedText = FetchTexts::Failed;
    static inline const QString CheckingText = QStringLiteral("正在验证电子码…");
    static inline const QString CheckFailedText = QStringLiteral("验证失败");
    static inline const QString OrderUsedText = QStringLiteral("付款成功");
    static inline const QString OrderUseFailedText = QStringLiteral("付款失败，请重新尝试");

    UIViewControllerPushCodeScannerViewController() = delete;

    // Fetches the article and pushes its page.
    static void showArticleDetails(pf::NavigationController *stack, const QString &articleId);
    // Asks the server for the number and pushes the screen for its state: confirm (unused), used,
    // expired (also a number whose last day is over), else the failure with the server's message.
    static void checkCouponNumber(pf::NavigationController *stack, const QString &number);
    // Marks the order as used and says how it went in a toast.
    static void useOrderNum(pf::NavigationController *stack, const QString &number);
    // Pushes the in-app web page for the address.
    static void showURL(pf::NavigationController *stack, const QString &url);
    static void alertInvalidCode(const QString &text, const std::function<void()> &action);
};
