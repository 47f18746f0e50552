#pragma once

#include "Core/Application/JurvanApp.h"
#include "ViewControllers/Shared/Share/ShareFlow.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace pf {
class ViewController;
} // namespace pf

// Recommending the application from the More tab and the settings list: the share texts fetched
// when the screen loads, the application share panel ("ShareAppActionView") and what it shares:
// the download page with the share texts, the application's QR code as the picture and as the
// full-screen code. A text message carries the "sms" text alone; a device that cannot send texts
// gets the warning.
class MoreTabAppSharing : public QObject, public ShareFlow
{
    Q_OBJECT

public:
    static inline const QString WaitingText = QStringLiteral("数据获取请稍候…");
    static inline const QString NoSMSMessage = NoSMSText;

    // The screen whose view shows the panel and the toasts, over whose root stack the QR code lies
    // and which presents the compose screen.
    explicit MoreTabAppSharing(pf::ViewController *screen);

    // "share/appText", from the portal's client in portal mode.
    void getShareAppInfo();
    void didGetShareApp(const std::shared_ptr<JurvanApp> &app);
    std::shared_ptr<JurvanApp> app() const { return m_app; }

    // The panel over the screen, or the waiting toast while the share texts have not arrived.
    void showSharePanel();
    void shareViaSMS();

    // "sms" of the share texts, else the download page.
    QString smsBody() const;
    QString mailSubject() const;
    // The mail's body text, the download page in place of the QR picture, and the app's name.
    QUrl mailLink() const;

protected:
    std::optional<ShareContent> shareContent(ShareTarget target, pf::View *panel) override;
    void cannotSendTexts() override;

private:
    std::shared_ptr<JurvanApp> m_app;
};
