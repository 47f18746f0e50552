/*
 * Prepares an article's HTML away from the GUI thread and shows it in a web view that grows with
 * its content. loadContent gathers the settings, a worker reads the style sheet and builds the
 * document, and show() registers the sheet and loads the page. After that the web view's delegate
 * calls are passed on to the page's handlers, each of which may be left empty.
 */
#include "ViewControllers/ArticleDetail/ArticleWebBody.h"

#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Core/Config/ContentHost.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "PlatformWeb/WebProfile.h"
#include "PlatformWeb/WebResources.h"
#include "ViewControllers/ArticleDetail/ArticleWebDocument.h"

#include <QFile>

namespace {

// A file that cannot be opened gives the same empty result as an empty file, and loadContent
// treats both as having no cached sheet.
QByteArray readStyleSheet(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

ArticleWebBody::ArticleWebBody(const QRectF &frame, Handlers handlers, QWidget *parent)
    : pf::WebView(frame, parent), m_handlers(std::move(handlers))
{
    setBackgroundColor(Qt::white);
    setDelegate(this);
    setFitsContentHeight(true);
    // The function is injected at document start, so it is defined before the page's own scripts
    // run.
    addUserScript(ArticleWebDocument::ChangeFontScript, ScriptInjection::AtDocumentStart);
}

void ArticleWebBody::loadContent(const QString &content, qint64 fontSize, qreal spacerHeight)
{
    // The theme, the app id and the path are read here, before the worker starts. The worker gets
    // copies of them and touches no member of this view.
    ArticleWebDocument::Parts parts;
    parts.content = content;
    parts.fontSize = fontSize;
    parts.themeName = JurvanSDSkinManager::sharedInstance().getHtmlContentStyle();
    parts.spacerHeight = spacerHeight;
    parts.remoteStyleSheet = ContentHost::articleStyleSheetUrl(WelmAppInfoManager::defaultManager().appId());
    const QString cssPath = JurvanSDLibrarySettings::getCssPath();
    pf::BackgroundQueue::run(
        [parts, cssPath]() mutable {
            Prepared prepared;
            prepared.styleSheet = readStyleSheet(cssPath);
            // Without a sheet cachedStyleSheet stays null, and ArticleWebDocument then leaves the
            // links in the content as they are.
            if (!prepared.styleSheet.isEmpty())
                parts.cachedStyleSheet = pf::WebResources::url(StyleSheetResource).toString();
            prepared.html = ArticleWebDocument::html(parts);
            return prepared;
        },
        this, [this](const Prepared &prepared) { show(prepared); });
}

void ArticleWebBody::show(const Prepared &prepared)
{
    // The sheet has to be registered before the load, because the document asks for it by that
    // address.
    if (!prepared.styleSheet.isEmpty())
        pf::WebProfile::shared().resources().setResource(StyleSheetResource, prepared.styleSheet, "text/css");
    loadHtml(prepared.html, QUrl(QStringLiteral("http://%1/").arg(ContentHost::name())));
}

void ArticleWebBody::changeFont(qint64 fontSize)
{
    runJavaScript(ArticleWebDocument::changeFontCall(fontSize), this);
}

bool ArticleWebBody::webViewShouldStartLoad(pf::WebView *, const pf::WebNavigation &navigation)
{
    // Returning false stops the load inside this view, whether or not a linkTapped handler is set.
    if (navigation.type != pf::WebNavigationType::LinkClicked || !navigation.isMainFrame)
        return true;
    if (m_handlers.linkTapped)
        m_handlers.linkTapped(navigation.url);
    return false;
}

void ArticleWebBody::webViewDidFinishLoad(pf::WebView *)
{
    m_loaded = true;
    if (m_handlers.loaded)
        m_handlers.loaded();
}

void ArticleWebBody::webViewContentHeightDidChange(pf::WebView *, qreal height)
{
    if (m_handlers.heightChanged)
        m_handlers.heightChanged(height);
}
