#pragma once

#include "ViewControllers/Shared/Share/ShareFlow.h"

#include <QObject>
#include <QString>

#include <memory>

class JurvanShop;

namespace pf {
class ViewController;
} // namespace pf

// What a shop page shares from its share panel: the shop's texts, link and picture. SMS, mail and
// WeChat leave a usage record first; a sent text message is recorded with the server and earns
// the shop-share score toast after its own. The web-account vendors' compose screen is titled
// after the short vendor names. The page owns it and keeps it told of the shop. GUI thread.
class ShopSharing : public QObject, public ShareFlow
{
    Q_OBJECT

public:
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

protected:
    std::optional<ShareContent> shareContent(ShareTarget target, pf::View *panel) override;
    void willShare(ShareTarget target) override;
    void textMessageSent() override;

private:
    QString title() const;
    QString memo() const;
    QString welmUrl() const;
    // The shop's link, else the application's download page.
    QString linkOrDownloadPage() const;

    std::shared_ptr<JurvanShop> m_shop;
    QString m_shopId;
};
