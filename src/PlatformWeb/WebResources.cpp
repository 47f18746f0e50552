#include "PlatformWeb/WebResources.h"

#include <QBuffer>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace pf {

WebResources::WebResources(QObject *parent) : QWebEngineUrlSchemeHandler(parent)
{
}

void WebResources::registerScheme()
{
    QWebEngineUrlScheme scheme(Scheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl WebResources::url(const QString &name)
{
    QUrl address;
    address.setScheme(QString::fromLatin1(Scheme));
    address.setHost(Host);
    address.setPath(QLatin1Char('/') + name);
    return address;
}

void WebResources::setResource(const QString &name, const QByteArray &bytes, const QByteArray &mimeType)
{
    m_resources.insert(name, {bytes, mimeType});
}

void WebResources::removeResource(const QString &name)
{
    m_resources.remove(name);
}

void WebResources::requestStarted(QWebEngineUrlRequestJob *job)
{
    if (job->requestMethod() != "GET") {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const QUrl address = job->requestUrl();
    const auto found = address.host() == Host ? m_resources.constFind(address.path().mid(1)) : m_resources.cend();
    if (found == m_resources.cend()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto *body = new QBuffer(job);
    body->setData(found->bytes);
    job->reply(found->mimeType, body);
}

} // namespace pf
