#include "ViewControllers/BaseViewController/WebBaseViewController.h"

#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/ViewAnimation.h"
#include "PlatformWeb/WebError.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/SharePanelByName.h"

namespace {

constexpr qreal kToolbarButtonSide = 44;
constexpr qreal kToolbarMargin = 8;
constexpr qreal kIndicatorSide = 20;

pf::Button *toolbarButton(const QString &imageName, qreal x)
{
    auto *button = new pf::Button(QRectF(x, 0, kToolbarButtonSide, kToolbarButtonSide));
    button->setImage(UIImageThemes::imageWithCurrentThemeNamed(imageName));
    return button;
}

} // namespace

WebBaseViewController::WebBaseViewController(const QString &nibName, QObject *parent)
    : JurvanNavigationBarBaseViewController(nibName, parent)
{
}

void WebBaseViewController::setUrl(const QUrl &url)
{
    m_url = url;
    if (m_webView && m_url.isValid())
        m_webView->load(m_url);
}

void WebBaseViewController::loadView()
{
    JurvanNavigationBarBaseViewController::loadView();
    const QRectF area = view()->bounds();
    m_toolbar = new pf::View(QRectF(0, area.height() - kToolbarHeight, area.width(), kToolbarHeight));
    m_toolbar->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);
    m_toolbar->setBackgroundColor(Qt::white);
    auto *line = new pf::View(QRectF(0, 0, area.width(), 0.5));
    line->setAutoresizingMask(pf::View::FlexibleWidth);
    line->setBackgroundColor(skinColor(SkinPalette::k));
    m_toolbar->addSubview(line);
    view()->addSubview(m_toolbar);
    loadToolbar();
    m_webView = new pf::WebView(webViewFrame());
    m_webView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_webView->setDelegate(this);
    m_webView->setScriptBridgeDelegate(this);
    m_webView->setScriptBridgeHost(WelmAppHostInfo::info().mainHost());
    view()->insertSubviewBelow(m_webView, navigationBar());
    m_loadingIndicator = new pf::ActivityIndicator(pf::ActivityIndicator::Style::Gray);
    const qreal right = area.width() - kToolbarMargin - kIndicatorSide;
    m_loadingIndicator->setFrame(QRectF(right, (FrameMetrics::kBarContentHeight - kIndicatorSide) / 2, kIndicatorSide,
                                        kIndicatorSide));
    navigationBar()->addSubview(m_loadingIndicator);
}

void WebBaseViewController::loadToolbar()
{
    m_reloadButton = toolbarButton(QStringLiteral("web_toolbar_reload"), kToolbarMargin);
    m_reloadButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
        if (m_webView)
            m_webView->reload();
    });
    m_toolbar->addSubview(m_reloadButton);
    const qreal right = m_toolbar->bounds().width() - kToolbarMargin - kToolbarButtonSide;
    m_shareButton = toolbarButton(QStringLiteral("web_toolbar_share"), right);
    m_shareButton->setAutoresizingMask(pf::View::FlexibleLeftMargin);
    m_shareButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { shareButtonTapped(); });
    m_toolbar->addSubview(m_shareButton);
}

void WebBaseViewController::viewDidLoad()
{
    JurvanNavigationBarBaseViewController::viewDidLoad();
    loadUrlUnlessLoading();
}

void WebBaseViewController::loadUrlUnlessLoading()
{
    if (m_webView && m_url.isValid() && !m_webView->isLoading())
        m_webView->load(m_url);
}

QRectF WebBaseViewController::webViewFrame()
{
    const QRectF area = view()->bounds();
    const qreal top = FrameMetrics::kNavigationBarHeight;
    const qreal bottom = m_toolbarHidden ? area.height() : area.height() - kToolbarHeight;
    return QRectF(0, top, area.width(), bottom - top);
}

void WebBaseViewController::setToolbarHidden(bool hidden, bool animated)
{
    m_toolbarHidden = hidden;
    if (!isViewLoaded())
        return;
    QPointer<WebBaseViewController> self(this);
    auto place = [self] {
        if (!self)
            return;
        const QRectF area = self->view()->bounds();
        const qreal top = self->m_toolbarHidden ? area.height() : area.height() - kToolbarHeight;
        self->m_toolbar->setFrame(QRectF(0, top, area.width(), kToolbarHeight));
        self->m_webView->setFrame(self->webViewFrame());
    };
    if (animated)
        pf::ViewAnimation::animate(kToolbarDuration, place);
    else
        place();
}

void WebBaseViewController::navigationLeftButtonTapped()
{
    prepareForPopover();
    FramePresenter::leave(this);
}

bool WebBaseViewController::webViewShouldStartLoad(pf::WebView *, const pf::WebNavigation &)
{
    return true;
}

void WebBaseViewController::webViewDidStartLoad(pf::WebView *)
{
    m_loadingIndicator->startAnimating();
}

void WebBaseViewController::webViewDidFinishLoad(pf::WebView *webView)
{
    m_loadingIndicator->stopAnimating();
    if (title().isEmpty())
        navigationBar()->setTitle(webView->title());
}

void WebBaseViewController::webViewDidFailLoad(pf::WebView *, const pf::Error &error)
{
    m_loadingIndicator->stopAnimating();
    // A stopped load and an address of a refused scheme are no failures the reader need hear of.
    if (error.code() != pf::WebError::Cancelled && error.code() != pf::WebError::UnsupportedScheme)
        JVSDUtilitiesToast::showToastInView(view(), QStringLiteral("网页加载失败"), JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
}

void WebBaseViewController::webViewInvokeScriptMethod(pf::WebView *, const QString &method, const QStringList &params)
{
    jsAPIInvokeMethod(method, params);
}

void WebBaseViewController::jsAPIInvokeMethod(const QString &method, const QStringList &params)
{
    if (method != ShareMethod) {
        qCInfo(lcFrame, "a page called \"%s\", which the application does not offer", qUtf8Printable(method));
        return;
    }
    if (params.size() < kShareParameterCount)
        return;
    SharePanelByName::show(SharePanelByName::ShareTextActionView, view(), this, {{QStringLiteral("shareParameters"), params}});
}

void WebBaseViewController::shareButtonTapped()
{
    SharePanelByName::show(SharePanelByName::ShareActionView, view(), this, {{QStringLiteral("title"), PageShareTitle}});
}

void WebBaseViewController::shareActionViewDidShow(pf::View *)
{
    disablePopGestureRecognizer();
}

void WebBaseViewController::shareActionViewDidDismiss(pf::View *)
{
    enablePopGestureRecognizer();
}
