#pragma once

#include "ViewControllers/CodeScanner/CodeScanRules.h"

#include <QPointer>
#include <QString>

#include <functional>

class CodeScannerViewController;

namespace pf {
class NavigationController;
} // namespace pf

// The scanner's completion block: acts on what CodeScanRules makes of a code. Results open on
// the scanner's result stack; with autoDismiss the scanner leaves first. Alerts restart the
// camera when they close without leading away. Holds the scanner weakly, so a closed scanner is
// never revived by a late alert button.
class CodeScanRouter
{
public:
    static inline const QString NoCouponRightsText = QStringLiteral("你没有权限验证优惠券");
    static inline const QString NoOrderRightsText = QStringLiteral("你没有权限验证电子码");
    static inline const QString OpenLinkQuestion = QStringLiteral("要打开链接吗?");
    static inline const QString UseOrderQuestion = QStringLiteral("确认使用该电子码吗?");
    static inline const QString UseOrderConfirm = QStringLiteral("确认使用");

    explicit CodeScanRouter(CodeScannerViewController *scanner);

    void operator()(const QString &text, int kind) const;

private:
    // Runs the step once the scanner has left (autoDismiss), or at once.
    void leadAway(const std::function<void(pf::NavigationController *)> &step) const;
    void openURL(const QString &url) const;
    void confirmOrderUse(const QString &number) const;
    void alert(const QString &title, const QString &message) const;
    std::function<void()> restart() const;

    QPointer<CodeScannerViewController> m_scanner;
};
