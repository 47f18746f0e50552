#pragma once

#include "PlatformWeb/WebView.h"
#include "PlatformWeb/WebViewDelegate.h"
#include "ViewControllers/Article/ArticleDetail/ArticleWebDocument.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

// An article body shown as a web page: the server's HTML as a string document (ArticleWebDocument)
// at the content host, its style sheet from the cached copy through the app's scheme, as tall as
// its document (it never scrolls by itself and leaves the wheel to the page's table), with the
// changeFont function the page calls for a new font size. A document too large for a string
// (the engine's 2 MB) is served by the app's scheme instead, with the content host as its base.
// A link the reader taps goes to the page's handler and never loads here. On the article page the
// document's own loads, its redirects and frames load; on the forum post page only the body's own
// document replaces the page (frames inside it load), nothing a script or form starts.
// GUI thread.
class ArticleWebBody : public pf::WebView, private pf::WebViewDelegate
{
    Q_OBJECT

public:
    static inline const QString StyleSheetResource = QStringLiteral("article/article.css");

    enum class Page { Article, Forum };

    struct Handlers
    {
        std::function<void()> loaded;
        std::function<void(qreal height)> heightChanged;
        std::function<void(const QUrl &url)> linkTapped;
    };

    // A body's frame before its document is measured: a screen tall at the given top, so that the
    // first frame covers all a reader sees without resizing the view before it.
    static QRectF screenTallFrame(qreal top = 0);

    ArticleWebBody(const QRectF &frame, Handlers handlers, QWidget *parent = nullptr);
    ArticleWebBody(const QRectF &frame, Handlers handlers, Page page, QWidget *parent = nullptr);
    ~ArticleWebBody() override;

    // The document is made off the GUI thread (the style sheet read, the HTML prepared), then
    // loaded.
    void loadContent(const QString &content, qint64 fontSize, qreal spacerHeight);
    void changeFont(qint64 fontSize);
    bool hasLoaded() const { return m_loaded; }
    // The name under the app's scheme of the document served there; empty for a string document.
    const QString &documentResource() const { return m_documentResource; }

private:
    struct Prepared
    {
        QString html;
        // The document as served by the app's scheme, when it is too large for a string.
        QByteArray largeDocument;
        QByteArray styleSheet;
    };

    static Prepared prepare(ArticleWebDocument::Parts parts, const QString &cssPath);

    bool webViewShouldStartLoad(pf::WebView *webView, const pf::WebNavigation &navigation) override;
    void webViewDidFinishLoad(pf::WebView *webView) override;
    void webViewContentHeightDidChange(pf::WebView *webView, qreal height) override;
    void show(const Prepared &prepared);

    Handlers m_handlers;
    Page m_page = Page::Article;
    QString m_documentResource;
    bool m_loaded = false;
};
