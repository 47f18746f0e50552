#include "PlatformWeb/WebProfile.h"

#include "PlatformWeb/WebResources.h"

#include <QCoreApplication>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlScheme>

namespace pf {

namespace {

// Runs in the app's own script world, so the page can neither see nor remove it. A page's
// scripts run anyway; what it stops is a followed "javascript:" link, which the engine runs
// without asking anyone.
const char *const linkGuardSource = R"(
addEventListener('click', function (event) {
    var link = event.target && event.target.closest ? event.target.closest('a[href], area[href]') : null;
    if (link && /^\s*javascript:/i.test(link.getAttribute('href')))
        event.preventDefault();
}, true);
)";

} // namespace

WebProfile &WebProfile::shared()
{
    static WebProfile profile;
    return profile;
}

WebProfile::WebProfile()
{
    if (QWebEngineUrlScheme::schemeByName(WebResources::Scheme).name().isEmpty())
        qWarning("pf::WebProfile: the app's scheme is unknown; call WebEngineSetup::prepareProcess() first in main");
    // Off the record: a named profile of this engine keeps its preferences in the home folder
    // whatever storage path it is given. Parented to the application so that it goes before
    // the engine shuts down.
    m_profile = new QWebEngineProfile(QCoreApplication::instance());
    m_resources = new WebResources(m_profile);
    m_profile->installUrlSchemeHandler(WebResources::Scheme, m_resources);
    configureSettings();
    addLinkGuard();
}

void WebProfile::configureSettings()
{
    QWebEngineSettings *settings = m_profile->settings();
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
}

void WebProfile::addLinkGuard()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("pf-link-guard"));
    script.setSourceCode(QString::fromLatin1(linkGuardSource));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(true);
    m_profile->scripts()->insert(script);
}

} // namespace pf
