#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "PlatformWeb/WebViewDelegate.h"
#include "ViewControllers/Shared/OpenAuth/JurvanOpenAuthViewDelegate.h"

#include <memory>

class JurvanVendor;

namespace pf {
class ActivityIndicator;
class WebView;
} // namespace pf

// A vendor's authorisation page in a web view, with the application's headers ("Auth" only to
// the platform's host). Every load is decided here, redirects too: the platform's result
// markers (OpenAuthAddress) end the page instead of loading. A sign-in stores the token and
// refreshes the user; when that refresh fails the token is dropped again and the sign-in is
// reported as refused.
class JurvanOpenAuthView : public pf::View, public pf::WebViewDelegate
{
    Q_OBJECT

public:
    static inline const QString ErrorKey = QStringLiteral("error");
    static inline const QString TargetIdKey = QStringLiteral("targetId");

    JurvanOpenAuthView(const QRectF &frame, const std::shared_ptr<JurvanVendor> &vendor, QWidget *parent = nullptr);

    std::shared_ptr<JurvanVendor> vendor() const { return m_vendor; }
    pf::WebView *webView() const { return m_webView; }
    pf::ActivityIndicator *activityView() const { return m_activityView; }
    JurvanOpenAuthViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanOpenAuthViewDelegate *delegate) { m_delegate = delegate; }

    void startAuth();

    bool webViewShouldStartLoad(pf::WebView *webView, const pf::WebNavigation &navigation) override;
    void webViewDidFinishLoad(pf::WebView *webView) override;
    void webViewDidFailLoad(pf::WebView *webView, const pf::Error &error) override;

protected:
    void layoutSubviews() override;

private:
    void installHeaders();
    void refreshUser();
    void reportRefusal(const QString &message);

    std::shared_ptr<JurvanVendor> m_vendor;
    pf::WebView *m_webView;
    pf::ActivityIndicator *m_activityView;
    pf::DelegatePointer<JurvanOpenAuthViewDelegate> m_delegate;
    bool m_finished = false;
};
