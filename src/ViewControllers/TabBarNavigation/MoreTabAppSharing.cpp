#include "ViewControllers/TabBarNavigation/MoreTabAppSharing.h"

#include "Core/API/Accounts/JurvanSDLibrarySession.h"
#include "Core/API/Facade/JurvanMultiRegionLibrary.h"
#include "Core/Config/BuildSettings.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Utilities/ImageCacheAccess.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/Foundation/Error.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"

#include <QFile>
#include <QUrl>

namespace {

constexpr qreal kQRCodeSide = 300;
constexpr int kMailImageSide = 200;
constexpr qreal kOverlayOpacity = 0.8;

QString cachedImageAsBase64(const QString &imageId)
{
    if (imageId.isEmpty())
        return {};
    QFile file(ImageCacheAccess::imagePathWithImageId(imageId));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll().toBase64());
}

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

// This platform sends no text messages itself.
void MoreTabAppSharing::shareViaSMS()
{
    JVSDUtilitiesAlerts::showWarningAlertViewWithMessage(QStringLiteral("设备没有短信功能"), nullptr);
}

QString MoreTabAppSharing::mailSubject() const
{
    return m_app && !m_app->title.isNull() ? m_app->title : QStringLiteral("");
}

QString MoreTabAppSharing::mailBody() const
{
    QString body = QStringLiteral("<html>");
    if (m_app && !m_app->body.isNull())
        body += QStringLiteral("<p>%1</p>").arg(m_app->body);
    const QString picture = cachedImageAsBase64(JurvanAppStatus::sharedInstance().buildQRImageId);
    if (!picture.isEmpty())
        body += QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%3\"></img>")
                    .arg(picture)
                    .arg(kMailImageSide)
                    .arg(kMailImageSide);
    return body;
}

QUrl MoreTabAppSharing::mailLink() const
{
    const QString text = QStringLiteral("mailto:%1?subject=%2&body=%3")
                             .arg(MailPlaceholderAddress, QString::fromLatin1(QUrl::toPercentEncoding(mailSubject())),
                                  QString::fromLatin1(QUrl::toPercentEncoding(mailBody())));
    return QUrl(text, QUrl::StrictMode);
}

// There is no mail composer here: the mail link goes to the desktop's mail program.
void MoreTabAppSharing::shareViaEmail()
{
    pf::UrlOpener::shared().openUrl(mailLink());
}

void MoreTabAppSharing::showQRCode()
{
    const QString imageId = JurvanAppStatus::sharedInstance().buildQRImageId;
    if (imageId.isEmpty()) {
        JVSDUtilitiesAlerts::alertErrorMessage(QStringLiteral("没有获取到二维码图片"));
        return;
    }
    pf::NavigationController *root = FramePresenter::rootStack(m_screen);
    pf::View *host = root ? root->view() : (m_screen ? m_screen->view() : nullptr);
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
