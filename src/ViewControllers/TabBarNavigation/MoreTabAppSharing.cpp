/*
 * Fetches the app's sharing texts and supplies them to ShareFlow in the forms its targets need.
 * getShareAppInfo starts the request and didGetShareApp keeps the record in m_app. Until a record
 * is there, showSharePanel answers with a waiting toast, while the text and mail builders fall
 * back on the download address or empty texts.
 */
#include "ViewControllers/TabBarNavigation/MoreTabAppSharing.h"

#include "Core/API/Accounts/JurvanSDLibrarySession.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/Facade/JurvanMultiRegionLibrary.h"
#include "Core/Config/AppDownloadPage.h"
#include "Core/Config/BuildSettings.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/Error.h"
#include "Platform/UI/ViewController.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "ViewControllers/Shared/Share/ShareMailContent.h"

MoreTabAppSharing::MoreTabAppSharing(pf::ViewController *screen) : QObject(screen), ShareFlow(this, screen) {}

void MoreTabAppSharing::getShareAppInfo()
{
    // The reply may come after this object has gone with its screen, so the handler holds a
    // guarded pointer and tests it first.
    QPointer<MoreTabAppSharing> self(this);
    auto completion = ReplyReading::handing(&ReplyReading::record<JurvanApp, &JurvanApp::initWithDictionary>,
                                            [self](const std::shared_ptr<JurvanApp> &app) {
                                                if (self)
                                                    self->didGetShareApp(app);
                                            });
    if (BuildSettings::isPortalBuild())
        JurvanMultiRegionLibrary::getShareTextWithCompletionBlock(completion);
    else
        JurvanSDLibrarySession::getShareTextWithCompletionBlock(completion);
}

void MoreTabAppSharing::didGetShareApp(const std::shared_ptr<JurvanApp> &app)
{
    // A reply without a record leaves the earlier one in place, so a failed repeat does not take
    // away texts already fetched.
    if (app)
        m_app = app;
}

void MoreTabAppSharing::showSharePanel()
{
    if (!shareScreen())
        return;
    if (!m_app) {
        showShareToast(WaitingText);
        return;
    }
    presentSharePanel(QStringLiteral("ShareAppActionView"));
}

QString MoreTabAppSharing::smsBody() const
{
    // A missing record and an empty SMS text both give the bare download address.
    return m_app && !m_app->sms.isEmpty() ? m_app->sms : AppDownloadPage::appDownURL();
}

void MoreTabAppSharing::shareViaSMS()
{
    shareTo(ShareTarget::SMS, nullptr);
}

void MoreTabAppSharing::cannotSendTexts()
{
    JVSDUtilitiesAlerts::showWarningAlertViewWithMessage(NoSMSMessage, nullptr);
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

// Gives the same content for every target and fills all fields, so the target and the view go
// unused. Before the record arrives the title and text are null and the entity is empty, but the
// link, the image and the SMS body are still set.
std::optional<ShareContent> MoreTabAppSharing::shareContent(ShareTarget, pf::View *)
{
    ShareContent content;
    content.link = AppDownloadPage::appDownURL();
    content.title = m_app ? m_app->title : QString();
    content.text = m_app ? m_app->weibo : QString();
    content.imageId = JurvanAppStatus::sharedInstance().buildQRImageId;
    content.qrCodeImageId = content.imageId;
    content.entity = std::shared_ptr<JurvanSharableEntity>(m_app);
    content.smsBody = smsBody();
    content.mailLink = mailLink();
    return content;
}
