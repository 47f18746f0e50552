#pragma once

#include "UICommon/Cells/JurvanActionCellView.h"
#include "UICommon/Headers/JurvanHeaderFooterView.h"
#include "ViewControllers/BaseViewController/JurvanScrollViewController.h"
#include "ViewControllers/ScreenHandOffs/PortalNotifications.h"

#include <QPointer>
#include <QString>

// The outcome of a coupon-number check or use: the number, then "验证成功" with a "返回" row when
// the number was used just now, else the failure text with two hints. This class is the
// failure a check that found no number opens: its back posts the return-back notification for
// the flow that opened the scanner, and leaves by itself when nobody closed the flow.
class CouponNumberResultNewViewController : public JurvanScrollViewController
{
    Q_OBJECT

public:
    static inline const QString &ReturnBackNotification = JurvanCLBCodeDoneViewControllerPerformReturnBackNotification;
    static inline const QString SucceededText = QStringLiteral("验证成功");
    static inline const QString DefaultFailedText = QStringLiteral("验证失败");
    static inline const QString ReturnText = QStringLiteral("返回");
    static inline const QString CheckCodeHint = QStringLiteral("· 核对用户的二维码或电子码");
    static inline const QString CheckNetworkHint = QStringLiteral("· 请确认手机网络情况是否良好");

    explicit CouponNumberResultNewViewController(QObject *parent = nullptr);
    CouponNumberResultNewViewController(const QString &couponNumber, bool authenticated, QObject *parent = nullptr);

    QString couponNumber() const { return m_couponNumber; }
    bool authenticated() const { return m_authenticated; }
    QString failedText() const { return m_failedText; }
    // A null text leaves the result line empty.
    void setCustomFailedText(const QString &text) { m_failedText = text; }

    JurvanHeaderFooterView *resultLine() const { return m_resultLine; }
    JurvanActionCellView *returnRow() const { return m_returnRow; }

    void navigationLeftButtonTapped() override;

protected:
    void setFailedText(const QString &text) { m_failedText = text; }
    void loadNavigationRightButton() override {}
    void loadScrollSubviews() override;
    void viewDidLoad() override;
    // The left button and the "返回" row.
    virtual void returnBack();
    void leave();

private:
    void loadReturnRow();
    void loadHints();

    QString m_couponNumber;
    bool m_authenticated = false;
    QString m_failedText = DefaultFailedText;
    QPointer<JurvanHeaderFooterView> m_resultLine;
    QPointer<JurvanActionCellView> m_returnRow;
};
