#pragma once

#include "Core/Config/AppDelegateSharingObject.h"
#include "Platform/Device/MessageComposer.h"

#include <QString>
#include <QUrl>

#include <functional>

class ShareViaBaseViewController;

namespace pf {
class ViewController;
} // namespace pf

// The sharing functions the screens call from their share panel's target calls: WeChat and QQ
// through the application's platform bridges, mail through the mail link, and the web-account
// vendors (11 Sina Weibo, 12 Tencent Weibo, 14 Renren) through the share compose screen once the
// user has a live binding. GUI thread.
class JVSDUtilitiesShare
{
public:
    using SetupBlock = std::function<void(ShareViaBaseViewController *compose)>;
    using SMSResultBlock = std::function<void(pf::MessageComposeResult result)>;

    JVSDUtilitiesShare() = delete;

    static void shareViaWXWithScene(int scene, const QString &urlString, const QString &title, const QString &shareText,
                                    const QString &imageId, const AppDelegateSharedEntity &sharedEntity);
    static void shareProductViaWXWithScene(int scene, const QString &shareURL, const QString &shareName,
                                           const QString &shareText, const QString &shareDesc, const QString &imageId,
                                           const AppDelegateSharedEntity &sharedEntity);
    // The title and text a product's WeChat message gets for the scene.
    static QPair<QString, QString> productTitleAndText(int scene, const QString &shareName, const QString &shareText,
                                                       const QString &shareDesc);
    static void shareViaQQWithURLString(const QString &urlString, const QString &imageId, const QString &title,
                                        const QString &shareText, const AppDelegateSharedEntity &sharedEntity);
    // The text-message composer with the link (else the download page) and the application's name;
    // a device without text messages gets the alert "设备没有短信功能". The result is a toast over
    // the presenting screen, or, when `finished` is given, `finished` hears it instead (while the
    // presenting screen lives).
    static void shareViaSMSWithURLString(const QString &urlString, pf::ViewController *presenting,
                                         const SMSResultBlock &finished = {});
    // The text message's body.
    static QString smsBody(const QString &urlString);
    // This platform has no mail composer: the mail link with the subject, the text and the link
    // (else the download page) goes to the mail program, or an alert says why it cannot.
    static void shareViaEmailShareText(const QString &shareText, const QString &urlString);
    // The mail link that shareViaEmailShareText opens.
    static QUrl mailLink(const QString &shareText, const QString &urlString);

    // A live binding (bound, not expired) answers true; otherwise the login question is asked.
    static bool isVendorLoggedIn(int vendorId, const QString &logMessage, pf::ViewController *presenting);
    // The vendor becomes the only selected one; an unknown vendor changes nothing.
    static void setVendorAsSelected(int vendorId);
    // "分享到<name>" for the vendor.
    static QString composeTitleForVendor(int vendorId);
    // The compose screen is titled after the vendor before the setup runs, so a setup may retitle it.
    static void shareViaControllerWithVendorType(int vendorId, const QString &logMessage, pf::ViewController *presenting,
                                                 const SetupBlock &setup);
};
