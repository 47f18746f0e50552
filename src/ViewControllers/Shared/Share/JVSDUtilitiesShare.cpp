/*
 * Sends a link, a text and a picture to the sharing channels. WeChat and QQ go to the application
 * delegate bridges, text messages to the platform composer and mail to a mail link. The
 * web-account vendors take a longer path: isVendorLoggedIn checks the binding and may offer a
 * login, and only with a live binding is the vendor selected and the compose screen presented. A
 * finished login does not resume the share, so the user has to start it again. Nothing is kept
 * here between calls; vendor records come from SocialVendors.
 */
#include "ViewControllers/Shared/Share/JVSDUtilitiesShare.h"

#include "Core/Config/AppDownloadPage.h"
#include "Core/Application/JurvanAppDelegateBridges.h"
#include "Core/Model/JurvanVendor.h"
#include "Core/Utilities/JurvanTrace.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Core/Utilities/UtilHelper.h"
#include "Core/Model/Support/VendorAppearance.h"
#include "Platform/Device/MessageComposer.h"
#include "UICategories/ViewControllerByName.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Shared/Share/ShareMailContent.h"
#include "ViewControllers/Shared/Share/ShareViaBaseViewController.h"

namespace {

constexpr int kSinaWeibo = 11;
constexpr int kMomentsScene = 1;
constexpr int kChatScene = 0;

// Looks the id up in the current vendor list on each call; no list or no match gives null. The
// returned shared pointer keeps the record alive even if the list is replaced.
std::shared_ptr<JurvanVendor> vendorWithId(int vendorId)
{
    for (const auto &vendor : SocialVendors::vendors().value_or(SocialVendors::VendorList())) {
        if (vendor && vendor->vendorId.toInt() == vendorId)
            return vendor;
    }
    return nullptr;
}

QString linkOrDownloadPage(const QString &urlString)
{
    return urlString.isEmpty() ? AppDownloadPage::appDownURL() : urlString;
}

// Runs once the user has agreed to log in. Sina Weibo goes through the bridge and needs no screen;
// ids 12 to 16 open the web sign-in over the presenting screen; any other id, or a missing screen,
// does nothing.
void startLogin(int vendorId, pf::ViewController *presenting)
{
    if (vendorId == kSinaWeibo) {
        JurvanAppDelegateBridges::current()->sinaweiboAuthorizeWithCompletionBlock(
            [](const QVariantMap &result, const std::optional<pf::Error> &error) {
                // Success and a cancel by the user both stay silent; only another error raises the
                // alert, with a general text if the result has no message.
                if (result.value(QStringLiteral("cancel")).toBool() || !error)
                    return;
                const QString message = result.value(QStringLiteral("message")).toString();
                JVSDUtilitiesAlerts::alertErrorMessage(message.isEmpty() ? QStringLiteral("授权失败") : message);
            });
        return;
    }
    if (vendorId < 12 || vendorId > 16 || !presenting)
        return;
    // The vendor's web sign-in page belongs to the accounts screens; it takes the vendor record.
    std::unique_ptr<pf::ViewController> signIn = ViewControllerByName::make(QStringLiteral("OpenAuthViewController"));
    if (!signIn)
        return;
    ScreenByName::set(signIn.get(), "vendor", QVariant::fromValue(pf::CodingPtr(vendorWithId(vendorId))));
    presenting->presentViewController(signIn.release(), true);
}

} // namespace

void JVSDUtilitiesShare::shareViaWXWithScene(int scene, const QString &urlString, const QString &title,
                                             const QString &shareText, const QString &imageId,
                                             const AppDelegateSharedEntity &sharedEntity)
{
    // Our WeChat library stand-in has no installation link to open from the question.
    const bool installed = UtilHelper::checkWXAppAvaliableWithInstallingBlock({});
    if (!installed)
        return;
    JurvanAppDelegateBridges::current()->sendWXMessageWithScene(scene, urlString, title, shareText, imageId, sharedEntity);
}

QPair<QString, QString> JVSDUtilitiesShare::productTitleAndText(int scene, const QString &shareName,
                                                               const QString &shareText, const QString &shareDesc)
{
    // With the text 新品 and the name 茶杯, scene 1 gives the title 【新品】茶杯 and no text, while scene 0
    // gives the title 茶杯 and a text that starts with 【新品】. The two-argument arg() fills both
    // places at once, so a %2 inside shareText is not replaced.
    if (scene == kMomentsScene)
        return {QStringLiteral("【%1】%2").arg(shareText, shareName), QString()};
    if (scene == kChatScene)
        return {shareName, QStringLiteral("【%1】").arg(shareText) + shareDesc};
    return {};
}

void JVSDUtilitiesShare::shareProductViaWXWithScene(int scene, const QString &shareURL, const QString &shareName,
                                                    const QString &shareText, const QString &shareDesc,
                                                    const QString &imageId, const AppDelegateSharedEntity &sharedEntity)
{
    const auto [title, text] = productTitleAndText(scene, shareName, shareText, shareDesc);
    shareViaWXWithScene(scene, shareURL, title, text, imageId, sharedEntity);
}

void JVSDUtilitiesShare::shareViaQQWithURLString(const QString &urlString, const QString &imageId, const QString &title,
                                                 const QString &shareText, const AppDelegateSharedEntity &sharedEntity)
{
    JurvanAppDelegateBridges::current()->sendQQMessageWithURLString(urlString, imageId, title, shareText, sharedEntity);
}

QString JVSDUtilitiesShare::smsBody(const QString &urlString)
{
    // Only the literal goes through arg(); the link is joined outside it, so percent escapes such
    // as %20 in the link are not taken for placeholders.
    return linkOrDownloadPage(urlString) + QStringLiteral(" 来自【%1】 ").arg(UtilHelper::currentAppSoftName());
}

void JVSDUtilitiesShare::shareViaSMSWithURLString(const QString &urlString, pf::ViewController *presenting,
                                                  const SMSResultBlock &finished)
{
    const std::shared_ptr<pf::MessageComposer> composer = pf::MessageComposer::current();
    if (!composer->canSendText()) {
        JVSDUtilitiesAlerts::alertErrorMessage(QStringLiteral("设备没有短信功能"));
        return;
    }
    // The result may come after the presenting screen has gone. Then neither finished nor a toast
    // runs, but the log entry is still closed, because that comes before the check.
    QPointer<pf::ViewController> guard(presenting);
    composer->present({smsBody(urlString), {}}, [guard, finished](pf::MessageComposeResult result) {
        JurvanTrace::endLogSMSView();
        if (!guard)
            return;
        if (finished) {
            finished(result);
            return;
        }
        // A cancel gets no toast; any result left other than Sent counts as a failure.
        if (result == pf::MessageComposeResult::Cancelled)
            return;
        const bool sent = result == pf::MessageComposeResult::Sent;
        JVSDUtilitiesToast::showToastInView(guard->view(), sent ? QStringLiteral("短信发送成功") : QStringLiteral("短信发送失败"),
                                            JVSDUtilitiesToast::kDefaultSeconds, JVSDUtilitiesToast::kGravityCenter);
    });
    JurvanTrace::beginLogSMSView();
}

QUrl JVSDUtilitiesShare::mailLink(const QString &shareText, const QString &urlString)
{
    const QString appName = UtilHelper::currentAppSoftName();
    return ShareMailContent::mailLink(ShareMailContent::subject(shareText, appName), shareText,
                                      linkOrDownloadPage(urlString), appName);
}

void JVSDUtilitiesShare::shareViaEmailShareText(const QString &shareText, const QString &urlString)
{
    if (ShareMailContent::open(mailLink(shareText, urlString)))
        JurvanTrace::beginLogMailView();
}

bool JVSDUtilitiesShare::isVendorLoggedIn(int vendorId, const QString &logMessage, pf::ViewController *presenting)
{
    const std::shared_ptr<JurvanVendor> vendor = vendorWithId(vendorId);
    if (vendor && vendor->binded && !vendor->expired())
        return true;
    // The login runs only if the user presses 确定, and the caller is not told of it. The guard
    // turns null if the screen goes first, which stops the web sign-in but not the Sina Weibo one.
    QPointer<pf::ViewController> guard(presenting);
    BlockAlert::show(QString(), logMessage, {QStringLiteral("取消"), {}},
                     {{QStringLiteral("确定"), [vendorId, guard] { startLogin(vendorId, guard); }}});
    return false;
}

void JVSDUtilitiesShare::setVendorAsSelected(int vendorId)
{
    if (const std::shared_ptr<JurvanVendor> vendor = vendorWithId(vendorId))
        SocialVendors::setSelectedVendors(SocialVendors::VendorList {vendor});
}

QString JVSDUtilitiesShare::composeTitleForVendor(int vendorId)
{
    return QStringLiteral("分享到%1").arg(VendorAppearance::stringFromVendorId(QString::number(vendorId)));
}

void JVSDUtilitiesShare::shareViaControllerWithVendorType(int vendorId, const QString &logMessage,
                                                          pf::ViewController *presenting, const SetupBlock &setup)
{
    if (!presenting || !isVendorLoggedIn(vendorId, logMessage, presenting))
        return;
    // From here the binding is live. The selection is replaced before the compose screen is made,
    // and setup runs before the presentation, so the screen is already filled in when it appears.
    setVendorAsSelected(vendorId);
    auto *compose = new ShareViaBaseViewController;
    compose->setTitle(composeTitleForVendor(vendorId));
    if (setup)
        setup(compose);
    presenting->presentViewController(compose, true);
}
