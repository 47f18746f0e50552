#pragma once

#include "ViewControllers/Shared/Share/ShareFlow.h"

#include <QObject>
#include <QString>

#include <memory>

class JurvanCoupon;

namespace pf {
class ViewController;
} // namespace pf

// What a coupon page shares from its share panel: the coupon's texts, link and picture. A text
// message counts only once the composer says it was sent: then the usage record, the toast
// followed by the coupon-share score toast, and the server's share record. A mail never says
// whether it went, so it never counts; WeChat leaves its usage record as it hands over; QQ and
// the web-account vendors leave none. The page owns it and keeps it told of the coupon.
class CouponSharing : public QObject, public ShareFlow
{
    Q_OBJECT

public:
    static inline const QString PanelTitle = QStringLiteral("分享优惠券");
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

protected:
    std::optional<ShareContent> shareContent(ShareTarget target, pf::View *panel) override;
    void willShare(ShareTarget target) override;
    void textMessageSent() override;

private:
    QString couponId() const;
    QString url() const;

    std::shared_ptr<JurvanCoupon> m_coupon;
    bool m_recordsUsage = true;
};
