#include "ViewControllers/TabBarNavigation/MoreTabAppSharing.h"

#include "Core/API/Accounts/JurvanSDLibrarySession.h"
#include "Core/API/Facade/JurvanMultiRegionLibrary.h"
#include "Core/Config/AppDownloadPage.h"
#include "Core/Config/BuildSettings.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Utilities/ImageURLs.h"
#include "Core/Utilities/JurvanTrace.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Device/MessageComposer.h"
#include "Platform/Foundation/Error.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/SharePanelByName.h"
#include "ViewControllers/Share/JVSDUtilitiesShare.h"
#include "ViewControllers/Share/ShareMailContent.h"
#include "ViewControllers/Share/ShareViaBaseViewController.h"

namespace {

constexpr qreal kQRCodeSide = 300;
constexpr qreal kOverlayOpacity = 0.8;

} // namespace

MoreTabAppSharing::MoreTabAppSharing(pf::ViewController *screen) : QObject(screen), m_screen(screen) {}

void MoreTabAppSharing::getShareAppInfo()
{
    QPointer<MoreTabAppSharing> self(this);
    auto completion = [self](const QJsonValue &reply, const std::optional<pf::Error> &error) {
        if (self)
            self->didGetShareTextWithData(reply, error);
    };
    if (BuildSettings::isPortalBuild())
        JurvanMultiRegionLibrary::getShareTextWithCompletionBlock(completion);
    else
        JurvanSDLibrarySession::getShareTextWithCompletionBlock(completion);
}

void MoreTabAppSharing::didGetShareTextWithData(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    if (error || !reply.isObject())
        return;
    if (auto app = JurvanApp::initWithDictionary(reply))
        m_app = std::move(app);
}

void MoreTabAppSharing::showSharePanel()
{
    if (!m_screen)
        return;
    if (!m_app) {
        showToast(WaitingText);
        return;
    }
    SharePanelByName::show(QStringLiteral("ShareAppActionView"), m_screen->view(), this);
}

void MoreTabAppSharing::showToast(const QString &text)
{
    if (m_screen)
        JVSDUtilitiesToast::showToastInView(m_screen->view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
}

QString MoreTabAppSharing::smsBody() const
{
    return m_app && !m_app->sms.isEmpty() ? m_app->sms : AppDownloadPage::appDownURL();
}

void MoreTabAppSharing::shareViaSMS()
{
    const std::shared_ptr<pf::MessageComposer> composer = pf::MessageComposer::current();
    if (!composer->canSendText()) {
        JVSDUtilitiesAlerts::showWarningAlertViewWithMessage(NoSMSMessage, nullptr);
        return;
    }
    QPointer<MoreTabAppSharing> self(this);
    composer->present({smsBody(), {}}, [self](pf::MessageComposeResult result) {
        JurvanTrace::endLogSMSView();
        if (!self)
            return;
        if (result == pf::MessageComposeResult::Sent)
            self->showToast(QStringLiteral("短信发送成功"));
        else if (result == pf::MessageComposeResult::Failed)
            self->showToast(QStringLiteral("短信发送失败"));
    });
    JurvanTrace::beginLogSMSView();
}

QString MoreTabAppSharing::mailSubject() const
{
    return m_app && !m_app->title.isNull() ? m_app->title : QStringLiteral("");
}

QUrl MoreTabAppSharing::mailLink() const
{
    return ShareMailContent::mailLink(mailSubject(), m_app ? m_app->body : QString(), AppDownloadPage::appDownURL(),
                                      UtilHelper::currentAppSoftName());
}

// There is no mail composer here: the mail link goes to the desktop's mail program.
void MoreTabAppSharing::shareViaEmail()
{
    ShareMailContent::open(mailLink());
}

void MoreTabAppSharing::showQRCode()
{
    const QString imageId = JurvanAppStatus::sharedInstance().buildQRImageId;
    if (imageId.isEmpty()) {
        JVSDUtilitiesAlerts::alertErrorMessage(QStringLiteral("没有获取到二维码图片"));
        return;
    }
    // Over the root stack, or over the screen itself when it was presented (the settings opened
    // from the drawer), since a presentation covers the stack.
    pf::NavigationController *root = FramePresenter::rootStack(m_screen);
    const bool overScreen = !root || (m_screen && FramePresenter::isPresented(m_screen));
    pf::View *host = overScreen ? (m_screen ? m_screen->view() : nullptr) : root->view();
    if (!host)
        return;
    QColor dim(Qt::black);
    dim.setAlphaF(kOverlayOpacity);
    auto *overlay = new pf::View(host->bounds());
    overlay->setBackgroundColor(dim);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([](pf::GestureRecognizer *recognizer) {
        if (pf::View *shown = recognizer->view())
            shown->deleteLater();
    });
    overlay->addGestureRecognizer(tap);
    auto *spinner = new pf::ActivityIndicator(pf::ActivityIndicator::Style::WhiteLarge);
    spinner->sizeToFit();
    spinner->setCenter(overlay->bounds().center());
    spinner->startAnimating();
    overlay->addSubview(spinner);
    auto *code = new pf::ImageView(QRectF(0, 0, kQRCodeSide, kQRCodeSide));
    code->setCenter(overlay->bounds().center());
    pf::RemoteImageSlot::Request request;
    request.url = ImageURLs::imageURLWithImageId(imageId);
    request.options = pf::ImageLoader::Option::RetryFailed;
    code->loadImage(request);
    overlay->addSubview(code);
    host->addSubview(overlay);
}

void MoreTabAppSharing::shareActionViewDidSelectSMS(pf::View *)
{
    shareViaSMS();
}

void MoreTabAppSharing::shareActionViewDidSelectEmail(pf::View *)
{
    shareViaEmail();
}

void MoreTabAppSharing::shareViaWechat(int scene)
{
    JVSDUtilitiesShare::shareViaWXWithScene(scene, AppDownloadPage::appDownURL(), m_app ? m_app->title : QString(),
                                            m_app ? m_app->weibo : QString(), JurvanAppStatus::sharedInstance().buildQRImageId,
                                            AppDelegateSharedEntity(std::shared_ptr<JurvanSharableEntity>(m_app)));
}

void MoreTabAppSharing::shareActionViewDidSelectWechat(pf::View *)
{
    shareViaWechat(0);
}

void MoreTabAppSharing::shareActionViewDidSelectRoll(pf::View *)
{
    shareViaWechat(1);
}

void MoreTabAppSharing::shareActionViewDidSelectQQ(pf::View *)
{
    JVSDUtilitiesShare::shareViaQQWithURLString(AppDownloadPage::appDownURL(), JurvanAppStatus::sharedInstance().buildQRImageId,
                                                m_app ? m_app->title : QString(), m_app ? m_app->weibo : QString(),
                                                AppDelegateSharedEntity(std::shared_ptr<JurvanSharableEntity>(m_app)));
}

void MoreTabAppSharing::shareViaVendor(int vendorId, const QString &logMessage)
{
    const std::shared_ptr<JurvanSharableEntity> app = m_app;
    JVSDUtilitiesShare::shareViaControllerWithVendorType(vendorId, logMessage, m_screen,
                                                         [app](ShareViaBaseViewController *compose) {
                                                             compose->setSharableEntity(app);
                                                         });
}

void MoreTabAppSharing::shareActionViewDidSelectWeibo(pf::View *)
{
    shareViaVendor(11, QStringLiteral("您没有登录新浪微博，是否现在登录？"));
}

void MoreTabAppSharing::shareActionViewDidSelectQQWeibo(pf::View *)
{
    shareViaVendor(12, QStringLiteral("您没有登录腾讯微博，是否现在登录？"));
}

void MoreTabAppSharing::shareActionViewDidSelectRenren(pf::View *)
{
    shareViaVendor(14, QStringLiteral("您没有登录人人网，是否现在登录？"));
}

void MoreTabAppSharing::shareActionViewDidSelectQRCode(pf::View *)
{
    showQRCode();
}
