#pragma once

#include "Core/Config/JurvanApp.h"

#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace pf {
class Error;
class ViewController;
} // namespace pf

// Recommending the application from the More tab: the share texts fetched when the tab loads,
// and what the share panel's choices do that this platform can do here: SMS (a warning, since
// the device sends no text messages), mail (the mail link, since it has no mail composer) and the
// full-screen QR code of the application.
class MoreTabAppSharing : public QObject
{
    Q_OBJECT

public:
    static inline const QString MailPlaceholderAddress = QStringLiteral("friend@example.com");

    // The screen whose view shows the toasts and over whose root stack the QR code lies.
    explicit MoreTabAppSharing(pf::ViewController *screen);

    // "share/appText", from the portal's client in portal mode.
    void getShareAppInfo();
    void didGetShareTextWithData(const QJsonValue &reply, const std::optional<pf::Error> &error);
    std::shared_ptr<JurvanApp> app() const { return m_app; }

    void shareViaSMS();
    void shareViaEmail();
    void showQRCode();

    QString mailSubject() const;
    // "<html>", the body in a paragraph, the QR picture when it is in the image cache.
    QString mailBody() const;
    QUrl mailLink() const;

private:
    QPointer<pf::ViewController> m_screen;
    std::shared_ptr<JurvanApp> m_app;
};
