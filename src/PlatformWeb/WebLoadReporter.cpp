#include "PlatformWeb/WebLoadReporter.h"

#include "PlatformWeb/WebError.h"
#include "PlatformWeb/WebNavigationGate.h"

namespace pf {

WebLoadReporter::WebLoadReporter(Sink sink) : m_sink(std::move(sink))
{
}

void WebLoadReporter::navigationDeclined(const QUrl &url)
{
    m_declined.insert(url);
}

void WebLoadReporter::loadStarted(const QUrl &url)
{
    // A refusal during a load the engine carries on with leaves no load of its own behind.
    if (m_declined.contains(url))
        m_load = Load::Declined;
    else if (!WebNavigationGate::allowsScheme(url))
        m_load = Load::RefusedScheme;
    else
        m_load = Load::Reported;
    m_declined.clear();
    if (m_load == Load::Reported)
        m_sink({true, false, {}});
}

void WebLoadReporter::loadEnded(const QUrl &url, Outcome outcome, const QString &errorText)
{
    const Load load = m_load;
    m_load = Load::None;
    m_declined.clear();
    if (load == Load::RefusedScheme || (load != Load::Declined && !WebNavigationGate::allowsScheme(url))) {
        schemeRefused(url);
        return;
    }
    if (load != Load::Reported)
        return;
    switch (outcome) {
    case Outcome::Succeeded:
        m_sink({false, true, {}});
        break;
    case Outcome::Failed:
        m_sink({false, false, WebError::make(WebError::LoadFailed, errorText)});
        break;
    case Outcome::Stopped:
        m_sink({false, false, WebError::make(WebError::Cancelled, errorText)});
        break;
    }
}

void WebLoadReporter::schemeRefused(const QUrl &url)
{
    m_sink({false, false, WebError::make(WebError::UnsupportedScheme,
                                         QStringLiteral("%1: addresses may not load").arg(url.scheme()))});
}

} // namespace pf
