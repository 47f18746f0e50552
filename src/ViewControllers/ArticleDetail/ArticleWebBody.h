#pragma once

#include "PlatformWeb/WebView.h"
#include "PlatformWeb/WebViewDelegate.h"

#include <QString>
#include <QUrl>

#include <functional>

// An article body shown as a web page: the server's HTML as a string document (ArticleWebDocument)
// at the content host, its style sheet from the cached copy through the app's scheme, as tall as
// its document (it never scrolls by itself and leaves the wheel to the page's table), with the
// changeFont function the page calls for a new font size. A link the reader taps goes to the
// page's handler and never loads here; the document's own loads, its redirects and frames load.
// GUI thread.
class ArticleWebBody : public pf::WebView, private pf::WebViewDelegate
{
    Q_OBJECT

public:
    static inline const QString StyleSheetResource = QStringLiteral("article/article.css");

    struct Handlers
    {
        std::function<void()> loaded;
        std::function<void(qreal height)> heightChanged;
        std::function<void(const QUrl &url)> linkTapped;
    };

    ArticleWebBody(const QRectF &frame, Handlers handlers, QWidget *parent = nullptr);

    // The document is made off the GUI thread (the style sheet read, the HTML prepared), then
    // loaded.
    void loadContent(const QString &content, qint64 fontSize, qreal spacerHeight);
    void changeFont(qint64 fontSize);
    bool hasLoaded() const { return m_loaded; }

private:
    struct Prepared
    {
        QString html;
        QByteArray styleSheet;
    };

    bool webViewShouldStartLoad(pf::WebView *webView, const pf::WebNavigation &navigation) override;
    void webViewDidFinishLoad(pf::WebView *webView) override;
    void webViewContentHeightDidChange(pf::WebView *webView, qreal height) override;
    void show(const Prepared &prepared);

    Handlers m_handlers;
    bool m_loaded = false;
};
