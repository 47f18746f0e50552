/*
 * Runs a vendor's sign-in in a web view and turns the address it ends on into one outcome for the
 * delegate. startAuth installs the headers and loads the vendor's page; webViewShouldStartLoad
 * then reads each address and either lets it load or ends the sign-in. A signed-in result goes on
 * through refreshUser, which reports only once the user has been read. m_finished is shared by all
 * these paths and keeps a second result from being reported.
 */
#include "ViewControllers/Shared/OpenAuth/JurvanOpenAuthView.h"

#include "Core/API/FacadeBase/JurvanLegacyRequestBuilder.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Model/JurvanVendor.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "PlatformWeb/WebView.h"
#include "ViewControllers/Shared/OpenAuth/OpenAuthAddress.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcOpenAuth, "portal.accounts.openauth")

namespace {

constexpr qreal kSpinnerSide = 20;

// The application's headers of a request the legacy builder made, without the ones the web
// engine sets itself or that go to the platform's host only.
pf::WebHeaderList applicationHeaders(const WelmURLRequest &request)
{
    pf::WebHeaderList headers;
    for (const QByteArray &name : request.request.rawHeaderList()) {
        if (name == "Auth" || name == "Accept-Encoding")
            continue;
        headers.append({name, request.request.rawHeader(name)});
    }
    return headers;
}

} // namespace

JurvanOpenAuthView::JurvanOpenAuthView(const QRectF &frame, const std::shared_ptr<JurvanVendor> &vendor,
                                       QWidget *parent)
    : pf::View(frame, parent), m_vendor(vendor), m_webView(new pf::WebView(bounds(), this)),
      m_activityView(new pf::ActivityIndicator(pf::ActivityIndicator::Style::Gray, this))
{
    m_webView->setBackgroundColor(Qt::lightGray);
    m_webView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_webView->setDelegate(this);
    m_activityView->setFrame(QRectF(0, 0, kSpinnerSide, kSpinnerSide));
    m_activityView->setCenter(bounds().center());
}

void JurvanOpenAuthView::layoutSubviews()
{
    // The spinner has a fixed frame and no resizing mask, so it is centred again on each layout;
    // the web view resizes through its own mask.
    m_activityView->setCenter(bounds().center());
}

void JurvanOpenAuthView::installHeaders()
{
    const QString mainHost = WelmAppHostInfo::info().mainHost();
    // The address is copied into the closure, which therefore does not depend on the vendor
    // object. The headers come from a function, so they are built when the web view asks for them
    // rather than here.
    m_webView->requestHeaders().add(pf::WebRequestHeaders::everyHost(), [url = m_vendor->vendorAuthUrl] {
        const auto request = JurvanLegacyRequestBuilder::getURLRequestWithURL(url, false, std::nullopt);
        return request ? applicationHeaders(*request) : pf::WebHeaderList();
    });
    const pf::WebRequestHeaders::Predicate onPlatformHost = pf::WebRequestHeaders::onlyHost(mainHost);
    m_webView->requestHeaders().add(
        [onPlatformHost](const QUrl &url) {
            // Two conditions must hold before "Auth" is added: the address is on the platform's
            // host, and the request builder itself would put the header on a request for that
            // address. The host is tested first, so no request is built for other hosts.
            if (!onPlatformHost(url))
                return false;
            const auto request = JurvanLegacyRequestBuilder::getURLRequestWithURL(url.toString(), false, std::nullopt);
            return request && request->request.hasRawHeader("Auth");
        },
        [mainHost] {
            // This function is not told which address is loading, so it has the builder make a
            // request for the host's root and takes the header from that.
            const auto request = JurvanLegacyRequestBuilder::getURLRequestWithURL(
                QStringLiteral("http://%1/").arg(mainHost), false, std::nullopt);
            if (!request || !request->request.hasRawHeader("Auth"))
                return pf::WebHeaderList();
            return pf::WebHeaderList{{QByteArrayLiteral("Auth"), request->request.rawHeader("Auth")}};
        });
}

void JurvanOpenAuthView::startAuth()
{
    m_activityView->startAnimating();
    const QString address = m_vendor ? m_vendor->vendorAuthUrl : QString();
    const auto request = JurvanLegacyRequestBuilder::getURLRequestWithURL(address, false, std::nullopt);
    // A missing vendor gives an empty address and ends here. The check has to come before
    // installHeaders, which uses m_vendor without testing it.
    if (address.isEmpty() || !request) {
        // A signed-in account without its token cannot open the platform's page.
        reportRefusal(QString());
        return;
    }
    installHeaders();
    m_webView->load(request->url());
}

bool JurvanOpenAuthView::webViewShouldStartLoad(pf::WebView *, const pf::WebNavigation &navigation)
{
    m_activityView->startAnimating();
    const OpenAuthAddress address = OpenAuthAddress::read(navigation.url, WelmAppHostInfo::info().mainHost());
    switch (address.kind()) {
    case OpenAuthAddress::Kind::Load:
        return true;
    case OpenAuthAddress::Kind::Refused:
        reportRefusal(address.message());
        return false;
    case OpenAuthAddress::Kind::PhoneBindingRequested: {
        // Once an outcome is settled, a further result address is stopped without storing its
        // token or calling the delegate again.
        if (m_finished)
            return false;
        m_finished = true;
        // Stored before the delegate is told, so that the token is already in place when the
        // delegate starts the phone binding.
        JurvanSDLibrary::setToken(address.token());
        QVariantMap userInfo;
        // The key is left out when the address names no target, so the delegate can test for its
        // presence.
        if (!address.targetId().isNull())
            userInfo.insert(TargetIdKey, address.targetId());
        if (auto *delegate = m_delegate.get())
            delegate->openAuthViewRequestPhoneBinding(this, userInfo);
        return false;
    }
    case OpenAuthAddress::Kind::SignedIn:
        if (m_finished)
            return false;
        // Set before the user is requested, so result addresses that arrive while the answer is
        // pending are ignored.
        m_finished = true;
        JurvanSDLibrary::setToken(address.token());
        refreshUser();
        return false;
    }
    return false;
}

void JurvanOpenAuthView::refreshUser()
{
    // The answer can arrive after the view has been destroyed; the guarded pointer lets the
    // callback notice that.
    QPointer<JurvanOpenAuthView> view(this);
    JurvanSDLibrary::getUserMeWithCompletionBlock([view](bool succeeded, const std::optional<pf::Error> &) {
        if (!succeeded) {
            // The token of a sign-in whose user cannot be read must not stay behind.
            JurvanSDLibrary::removeUserToken();
            qCInfo(lcOpenAuth) << "the user of a vendor sign-in could not be read";
        }
        if (!view)
            return;
        view->m_activityView->stopAnimating();
        if (!succeeded) {
            // The sign-in has already set the flag, and reportRefusal returns early while it is
            // set. Clearing it lets the refusal through, and reportRefusal sets it again.
            view->m_finished = false;
            view->reportRefusal(QString());
            return;
        }
        if (auto *delegate = view->m_delegate.get())
            delegate->openAuthViewDidAuthenticate(true, {});
    });
}

void JurvanOpenAuthView::reportRefusal(const QString &message)
{
    if (m_finished)
        return;
    // Set before the delegate is called, so a refusal raised from within that call is not reported
    // a second time.
    m_finished = true;
    m_activityView->stopAnimating();
    // The message is empty when no words came with the refusal, as with a missing address or a
    // failed user request; the key is there in either case.
    if (auto *delegate = m_delegate.get())
        delegate->openAuthViewDidAuthenticate(false, {{ErrorKey, message}});
}

void JurvanOpenAuthView::webViewDidFinishLoad(pf::WebView *)
{
    m_activityView->stopAnimating();
}

void JurvanOpenAuthView::webViewDidFailLoad(pf::WebView *, const pf::Error &)
{
    // A failed load only stops the spinner. The sign-in stays open, and a later navigation can
    // still settle it.
    m_activityView->stopAnimating();
}
