#pragma once

#include "Platform/Device/MessageComposer.h"
#include "ViewControllers/BaseViewController/ShareActionViewDelegate.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class JurvanShop;

namespace pf {
class ViewController;
} // namespace pf

// Sharing a shop from its page: the share panel over the page and what each target does. Text
// messages go through the device's composer, mail through the mail link (this platform has no
// mail composer, so a mail's outcome is never known), WeChat, QQ and the web-account vendors
// through the sharing functions. SMS, mail and WeChat leave a usage record first; a sent text
// message is recorded with the server and earns the shop-share score toast. The page owns it and
// keeps it told of the shop. GUI thread.
class ShopSharing : public QObject, public ShareActionViewDelegate
{
    Q_OBJECT

public:
    static inline const QString SMSSentText = QStringLiteral("短信发送成功");
    static inline const QString SMSFailedText = QStringLiteral("短信发送失败");
    static inline const QString SMSTarget = QStringLiteral("1");

    // The page shows the panel and the toasts, presents the composers and loses its swipe-back
    // gesture while the panel is up.
    explicit ShopSharing(pf::ViewController *page);

    // `shopId` is the page's id while it was opened by id and has not fetched the shop; the usage
    // records name it before the shop's own id.
    void setShop(const std::shared_ptr<JurvanShop> &shop, const QString &shopId = QString());
    const std::shared_ptr<JurvanShop> &shop() const { return m_shop; }

    // The panel over the page; nothing before the shop is known.
    void showPanel();

    // What a share is made of.
    QString imageId() const;
    QString recordShopId() const;
    QString smsText() const;
    QString mailText() const;

    // A text message's outcome, as the composer reports it.
    void messageComposeViewControllerDidFinishWithResult(pf::MessageComposeResult result);
    // The shop-share score toast, once per rule.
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
    QString title() const;
    QString memo() const;
    QString welmUrl() const;
    // The shop's link, else the application's download page.
    QString linkOrDownloadPage() const;
    void shareViaWechat(int scene);
    void shareViaVendor(int vendorId, const QString &logMessage, const QString &composeTitle);

    QPointer<pf::ViewController> m_page;
    std::shared_ptr<JurvanShop> m_shop;
    QString m_shopId;
};
