#pragma once

#include "Platform/Device/MessageComposer.h"
#include "ViewControllers/BaseViewController/ShareActionViewDelegate.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class JurvanCoupon;

namespace pf {
class ViewController;
} // namespace pf

// Sharing the coupon of a coupon page from its share panel. A text message counts only once the
// composer says it was sent: then the usage record, the "短信发送成功" toast followed by the score
// toast, and the server's share record. A mail is handed to the mail program through a mail link,
// which never says whether it went, so a mail share never counts. WeChat leaves its usage record
// as it hands over (nothing comes back from it either); QQ and the web-account vendors leave none.
// The page owns it and keeps it told of the coupon. GUI thread.
class CouponSharing : public QObject, public ShareActionViewDelegate
{
    Q_OBJECT

public:
    static inline const QString PanelTitle = QStringLiteral("分享优惠券");
    static inline const QString SMSSentText = QStringLiteral("短信发送成功");
    static inline const QString SMSFailedText = QStringLiteral("短信发送失败");
    static inline const QString SMSTarget = QStringLiteral("1");

    explicit CouponSharing(pf::ViewController *page);

    void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon) { m_coupon = coupon; }
    // Off on a page whose shares leave no usage record (the coupon number page); the server is
    // still told of a sent text.
    void setRecordsUsage(bool records) { m_recordsUsage = records; }
    void showPanel();

    // "这个优惠券不错哦！快来领吧！ <title> 店铺:<shop> <url> ".
    QString messageText() const;
    // "本店代金券: <title>".
    QString title() const;
    // The first picture's id; null without pictures.
    QString imageId() const;

    void messageComposeViewControllerDidFinishWithResult(pf::MessageComposeResult result);
    static void showScoreToast();

    void shareActionViewDidSelectSMS(pf::View *shareActionView) override;
    void shareActionViewDidSelectEmail(pf::View *shareActionView) override;
    void shareActionViewDidSelectWechat(pf::View *shareActionView) override;
    void shareActionViewDidSelectRoll(pf::View *shareActionView) override;
    void shareActionViewDidSelectWeibo(pf::View *shareActionView) override;
    void shareActionViewDidSelectRenren(pf::View *shareActionView) override;
    void shareActionViewDidSelectQQWeibo(pf::View *shareActionView) override;
    void shareActionViewDidSelectQQ(pf::View *shareActionView) override;
    void shareActionViewDidShow(pf::View *shareActionView) override;
    void shareActionViewDidDismiss(pf::View *shareActionView) override;

private:
    QString couponId() const;
    QString url() const;
    QString desc() const;
    void shareViaWechat(int scene);
    void shareViaVendor(int vendorId, const QString &logMessage);

    QPointer<pf::ViewController> m_page;
    std::shared_ptr<JurvanCoupon> m_coupon;
    bool m_recordsUsage = true;
};
