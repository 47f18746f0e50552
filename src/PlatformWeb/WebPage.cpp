#include "PlatformWeb/WebPage.h"

namespace pf {

WebPage::WebPage(QWebEngineProfile *profile, Decider decider, QObject *parent)
    : QWebEnginePage(profile, parent), m_decider(std::move(decider))
{
}

bool WebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    return m_decider(url, type, isMainFrame);
}

void WebPage::javaScriptAlert(const QUrl &, const QString &)
{
}

bool WebPage::javaScriptConfirm(const QUrl &, const QString &)
{
    return false;
}

bool WebPage::javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *)
{
    return false;
}

QStringList WebPage::chooseFiles(FileSelectionMode, const QStringList &, const QStringList &)
{
    return {};
}

} // namespace pf
