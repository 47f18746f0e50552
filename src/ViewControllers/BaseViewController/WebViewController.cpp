#include "ViewControllers/BaseViewController/WebViewController.h"

#include "Core/Model/Context/ViewControllerRegistry.h"

namespace {

// The plain initialiser; a request's argument is the address to open.
[[maybe_unused]] const bool registered = [] {
    ViewControllerRegistry::registerClass(QStringLiteral("WebViewController"),
                                          [](const ScreenRequest &request) -> std::unique_ptr<QObject> {
        if (request.initializer != ScreenRequest::Initializer::Plain)
            return nullptr;
        auto page = std::make_unique<WebViewController>();
        page->setHidesBottomBarWhenPushed(request.hidesBottomBarWhenPushed);
        if (!request.argument.isEmpty())
            page->setOrginURL(request.argument);
        return page;
    });
    return true;
}();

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
