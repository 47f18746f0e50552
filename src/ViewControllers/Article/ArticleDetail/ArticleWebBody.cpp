/*
 * Loads an article in stages: loadContent collects the settings and the skin's theme, prepare
 * builds the HTML on a background queue, and show hands the result to the engine. The style sheet
 * and a large document are registered as resources of the shared web profile, under names the
 * page's addresses refer to. The sheet's name is common to all bodies, while a document's name
 * belongs to one body, which removes it at the next show or when destroyed. The delegate methods
 * pass load, height and link events to the handlers, which may each be unset.
 */
#include "ViewControllers/Article/ArticleDetail/ArticleWebBody.h"

#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Core/Config/ContentHost.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/UI/Screen.h"
#include "PlatformWeb/WebProfile.h"
#include "PlatformWeb/WebResources.h"
#include "ViewControllers/Article/ArticleDetail/ArticleWebDocument.h"

#include <QFile>

#include <utility>

namespace {

// Each served document has a name of its own, so two pages never share one.
QString nextDocumentResourceName()
{
    // A plain counter is enough because only show calls this, on the GUI thread. The first name is
    // article/body-1.html.
    static quint64 served = 0;
    return QStringLiteral("article/body-%1.html").arg(++served);
}

// Used both for string documents and for the base element of served ones, so relative references
// resolve alike in both.
QString contentBase()
{
    return QStringLiteral("http://%1/").arg(ContentHost::name());
}

QByteArray readStyleSheet(const QString &path)
{
    // A file that cannot be opened gives an empty array, which prepare takes as having no cached
    // copy.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

QRectF ArticleWebBody::screenTallFrame(qreal top)
{
    const QRectF screen = pf::Screen::main().bounds();
    return QRectF(0, top, screen.width(), screen.height());
}

ArticleWebBody::ArticleWebBody(const QRectF &frame, Handlers handlers, QWidget *parent)
    : ArticleWebBody(frame, std::move(handlers), Page::Article, parent)
{
}

ArticleWebBody::ArticleWebBody(const QRectF &frame, Handlers handlers, Page page, QWidget *parent)
    : pf::WebView(frame, parent), m_handlers(std::move(handlers)), m_page(page)
{
    setBackgroundColor(Qt::white);
    setDelegate(this);
    setFitsContentHeight(true);
    // The function looks up document.body only when it is called, so it can be defined before the
    // body exists.
    addUserScript(ArticleWebDocument::ChangeFontScript, ScriptInjection::AtDocumentStart);
}

ArticleWebBody::~ArticleWebBody()
{
    // The resources belong to the shared profile, not to this view, so a served document would
    // stay there after the body is gone.
    if (!m_documentResource.isEmpty())
        pf::WebProfile::shared().resources().removeResource(m_documentResource);
}

void ArticleWebBody::loadContent(const QString &content, qint64 fontSize, qreal spacerHeight)
{
    ArticleWebDocument::Parts parts;
    parts.content = content;
    parts.fontSize = fontSize;
    parts.themeName = JurvanSDSkinManager::sharedInstance().getHtmlContentStyle();
    parts.spacerHeight = spacerHeight;
    if (m_page == Page::Forum)
        parts.extraClasses = QStringLiteral("new-bg");
    parts.remoteStyleSheet = ContentHost::articleStyleSheetUrl(WelmAppInfoManager::defaultManager().appId());
    const QString cssPath = JurvanSDLibrarySettings::getCssPath();
    parts.baseAddress = contentBase();
    // The worker gets copies and prepare is static, so it does not touch this body or the skin
    // while it runs.
    pf::BackgroundQueue::run([parts, cssPath] { return prepare(parts, cssPath); }, this,
                             [this](const Prepared &prepared) { show(prepared); });
}

ArticleWebBody::Prepared ArticleWebBody::prepare(ArticleWebDocument::Parts parts, const QString &cssPath)
{
    Prepared prepared;
    prepared.styleSheet = readStyleSheet(cssPath);
    // Left null without a sheet, which keeps the remote link in the HTML. The address is only
    // written here; show registers the sheet before it loads the document.
    if (!prepared.styleSheet.isEmpty())
        parts.cachedStyleSheet = pf::WebResources::url(StyleSheetResource).toString();
    // A string document takes its base from the load; a served one names it itself.
    const QString base = std::exchange(parts.baseAddress, QString());
    prepared.html = ArticleWebDocument::html(parts);
    if (!pf::WebView::fitsStringDocument(prepared.html)) {
        // The second pass adds the base element: under the app's scheme, relative references would
        // otherwise resolve against that scheme's address. The size test above ran on the HTML
        // without it.
        parts.baseAddress = base;
        prepared.largeDocument = ArticleWebDocument::html(parts).toUtf8();
        prepared.html.clear();
    }
    return prepared;
}

void ArticleWebBody::show(const Prepared &prepared)
{
    pf::WebResources &resources = pf::WebProfile::shared().resources();
    // The sheet must be registered before the load below, as the document asks for it by address.
    // An empty one leaves any sheet registered earlier in place.
    if (!prepared.styleSheet.isEmpty())
        resources.setResource(StyleSheetResource, prepared.styleSheet, "text/css");
    if (!m_documentResource.isEmpty())
        resources.removeResource(std::exchange(m_documentResource, QString()));
    // Null, rather than empty, marks the string path: prepare fills largeDocument only when the
    // HTML did not fit.
    if (prepared.largeDocument.isNull()) {
        loadHtml(prepared.html, QUrl(contentBase()));
        return;
    }
    m_documentResource = nextDocumentResourceName();
    resources.setResource(m_documentResource, prepared.largeDocument, "text/html;charset=UTF-8");
    load(pf::WebResources::url(m_documentResource));
}

void ArticleWebBody::changeFont(qint64 fontSize)
{
    // Swaps the class on the body element without a reload: size 20 runs changeFont('bi').
    runJavaScript(ArticleWebDocument::changeFontCall(fontSize), this);
}

bool ArticleWebBody::webViewShouldStartLoad(pf::WebView *, const pf::WebNavigation &navigation)
{
    if (!navigation.isMainFrame)
        return true;
    // The body's own loads arrive as Typed, so on the forum page a main-frame load of another
    // type, such as a form's, is refused.
    if (navigation.type != pf::WebNavigationType::LinkClicked)
        return m_page == Page::Article || navigation.type == pf::WebNavigationType::Typed;
    if (m_handlers.linkTapped)
        m_handlers.linkTapped(navigation.url);
    // Refused even when no handler is set, so a tapped link does not replace the article.
    return false;
}

void ArticleWebBody::webViewDidFinishLoad(pf::WebView *)
{
    // Set before the handler runs, so hasLoaded already answers true inside it. A later
    // loadContent does not reset it.
    m_loaded = true;
    if (m_handlers.loaded)
        m_handlers.loaded();
}

void ArticleWebBody::webViewContentHeightDidChange(pf::WebView *, qreal height)
{
    if (m_handlers.heightChanged)
        m_handlers.heightChanged(height);
}
