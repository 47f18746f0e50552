#pragma once

#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Button.h"
#include "PlatformWeb/WebScriptBridgeDelegate.h"
#include "PlatformWeb/WebView.h"
#include "PlatformWeb/WebViewDelegate.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"
#include "ViewControllers/BaseViewController/ShareActionViewDelegate.h"

#include <QPointer>
#include <QStringList>
#include <QUrl>

// The base of the application's web pages: its bar, the page, and a 44-point toolbar with reload
// and share at the bottom. Setting `url` loads it (once the view exists; the view loads it unless
// a load is already running). Only http, https and the app's own scheme load (pf::WebView refuses
// the rest); every other navigation the page starts is allowed.
//
// A page's scripts reach the application only through the script bridge on the platform's main
// host ("/jsapi/<method>?p=…", pf::WebScriptBridge), and only its named methods: "share" with
// six parameters shows the script's share panel ("ShareTextActionView") over the page. The
// toolbar's share shows the plain panel ("ShareActionView") titled "页面分享" for the page
// itself. While a panel is up the swipe-back is off. Without the title a caller sets, the bar
// shows the document's title.
class WebBaseViewController : public JurvanNavigationBarBaseViewController,
                              public pf::WebViewDelegate,
                              public pf::WebScriptBridgeDelegate,
                              public ShareActionViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kToolbarHeight = 44;
    static constexpr double kToolbarDuration = 0.25;
    static inline const QString ShareMethod = QStringLiteral("share");
    // The script's share call carries type, entity id, text, (unused), address and image id.
    static constexpr int kShareParameterCount = 6;
    static inline const QString PageShareTitle = QStringLiteral("页面分享");

    explicit WebBaseViewController(const QString &nibName = {}, QObject *parent = nullptr);

    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url);

    pf::WebView *webView() const { return m_webView; }
    pf::View *toolbar() const { return m_toolbar; }
    pf::Button *shareButton() const { return m_shareButton; }
    bool isToolbarHidden() const { return m_toolbarHidden; }
    // The page takes the toolbar's room while it is hidden.
    void setToolbarHidden(bool hidden, bool animated);

    // Closes the page: dismissed when it was presented, popped when it was pushed.
    void navigationLeftButtonTapped() override;
    // The page's script-bridge calls; methods other than "share" do nothing here.
    virtual void jsAPIInvokeMethod(const QString &method, const QStringList &params);
    void shareButtonTapped();

    bool webViewShouldStartLoad(pf::WebView *webView, const pf::WebNavigation &navigation) override;
    void webViewDidStartLoad(pf::WebView *webView) override;
    void webViewDidFinishLoad(pf::WebView *webView) override;
    void webViewDidFailLoad(pf::WebView *webView, const pf::Error &error) override;
    void webViewInvokeScriptMethod(pf::WebView *webView, const QString &method, const QStringList &params) override;
    void shareActionViewDidShow(pf::View *shareActionView) override;
    void shareActionViewDidDismiss(pf::View *shareActionView) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    // The toolbar's buttons; subclasses add their own after calling this.
    virtual void loadToolbar();

private:
    QRectF webViewFrame();
    void loadUrlUnlessLoading();

    QUrl m_url;
    QPointer<pf::WebView> m_webView;
    QPointer<pf::View> m_toolbar;
    QPointer<pf::Button> m_reloadButton;
    QPointer<pf::Button> m_shareButton;
    QPointer<pf::ActivityIndicator> m_loadingIndicator;
    bool m_toolbarHidden = false;
};
