#include "ViewControllers/BaseViewController/WebViewController.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"


namespace {

// The plain initialiser; a request's argument is the address to open.
std::unique_ptr<WebViewController> makeWebPage(const ScreenRequest &request)
{
    if (request.initializer != ScreenRequest::Initializer::Plain)
        return nullptr;
    auto page = std::make_unique<WebViewController>();
    page->setHidesBottomBarWhenPushed(request.hidesBottomBarWhenPushed);
    if (!request.argument.isEmpty())
        page->setOrginURL(request.argument);
    return page;
}

JV_REGISTER_SCREEN_MADE_BY(WebViewController, makeWebPage)

} // namespace

WebViewController::WebViewController(QObject *parent) : WebBaseViewController({}, parent) {}

QUrl WebViewController::addressFromText(const QString &text)
{
    const bool hasScheme = text.startsWith(QStringLiteral("http://")) || text.startsWith(QStringLiteral("https://"));
    return QUrl(hasScheme ? text : QStringLiteral("http://") + text);
}

void WebViewController::setOrginURL(const QString &text)
{
    m_orginURL = text;
    setUrl(addressFromText(text));
}
