#include "Platform/UI/Controls/UrlOpener.h"

#include <QDesktopServices>

namespace pf {

// Never destroyed: owners of schemes kept in other statics take theirs back as the process
// exits, in whatever order those statics go.
UrlOpener &UrlOpener::shared()
{
    static auto *opener = new UrlOpener;
    return *opener;
}

void UrlOpener::registerScheme(const QString &scheme, Handler handler)
{
    m_handlers.insert(scheme.toLower(), std::move(handler));
}

void UrlOpener::unregisterScheme(const QString &scheme)
{
    m_handlers.remove(scheme.toLower());
}

bool UrlOpener::isDesktopScheme(const QString &scheme)
{
    static const QStringList schemes{QStringLiteral("tel"), QStringLiteral("sms"), QStringLiteral("mailto"),
                                     QStringLiteral("http"), QStringLiteral("https")};
    return schemes.contains(scheme);
}

bool UrlOpener::canOpenUrl(const QUrl &url) const
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (m_handlers.contains(scheme) || isDesktopScheme(scheme));
}

bool UrlOpener::openUrl(const QUrl &url)
{
    if (!canOpenUrl(url))
        return false;
    if (m_recording)
        m_recorded.append(url);
    const auto handler = m_handlers.constFind(url.scheme().toLower());
    if (handler != m_handlers.cend())
        return (*handler)(url);
    return m_recording || QDesktopServices::openUrl(url);
}

void UrlOpener::setRecording(bool recording)
{
    if (recording)
        m_recorded.clear();
    m_recording = recording;
}

} // namespace pf
