#pragma once

#include "Core/Application/JurvanApp.h"
#include "ViewControllers/BaseViewController/ShareActionViewDelegate.h"

#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace pf {
class Error;
class ViewController;
} // namespace pf

// Recommending the application from the More tab and the settings list: the share texts fetched
// when the screen loads, the application share panel ("ShareAppActionView") and what its choices
// do: WeChat, QQ and the web-account vendors through the sharing functions, SMS through the
// device's message composer (or the warning when it cannot send texts), mail through the mail
// link (this platform has no mail composer) and the full-screen QR code of the application.
class MoreTabAppSharing : public QObject, public ShareActionViewDelegate
{
    Q_OBJECT

public:
    static inline const QString WaitingText = QStringLiteral("数据获取请稍候…");
    static inline const QString NoSMSMessage = QStringLiteral("设备没有短信功能");

    // The screen whose view shows the panel and the toasts, over whose root stack the QR code lies
    // and which presents the compose screen.
    explicit MoreTabAppSharing(pf::ViewController *screen);

    // "share/appText", from the portal's client in portal mode.
    void getShareAppInfo();
    void didGetShareTextWithData(const QJsonValue &reply, const std::optional<pf::Error> &error);
    std::shared_ptr<JurvanApp> app() const { return m_app; }

    // The panel over the screen, or the waiting toast while the share texts have not arrived.
    void showSharePanel();
    void shareViaSMS();
    void shareViaEmail();
    void showQRCode();

    // "sms" of the share texts, else the download page.
    QString smsBody() const;
    QString mailSubject() const;
    // The mail's body text, the download page in place of the QR picture, and the app's name.
    QUrl mailLink() const;

    void shareActionViewDidSelectSMS(pf::View *shareActionView) override;
    void shareActionViewDidSelectEmail(pf::View *shareActionView) override;
    void shareActionViewDidSelectWechat(pf::View *shareActionView) override;
    void shareActionViewDidSelectRoll(pf::View *shareActionView) override;
    void shareActionViewDidSelectWeibo(pf::View *shareActionView) override;
    void shareActionViewDidSelectRenren(pf::View *shareActionView) override;
    void shareActionViewDidSelectQQ(pf::View *shareActionView) override;
    void shareActionViewDidSelectQQWeibo(pf::View *shareActionView) override;
    void shareActionViewDidSelectQRCode(pf::View *shareActionView) override;

private:
    void shareViaWechat(int scene);
    void shareViaVendor(int vendorId, const QString &logMessage);
    void showToast(const QString &text);

    QPointer<pf::ViewController> m_screen;
    std::shared_ptr<JurvanApp> m_app;
};
