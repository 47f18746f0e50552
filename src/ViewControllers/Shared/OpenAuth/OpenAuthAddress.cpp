/*
 * Reads the outcome of a sign-in from the address a page navigates to. read first requires the
 * platform's own host and then looks in the path for the success marker, followed by the token,
 * and after that for the failure marker, followed by a message. An address with neither keeps its
 * initial kind.
 */
#include "ViewControllers/Shared/OpenAuth/OpenAuthAddress.h"

#include <QRegularExpression>
#include <QUrlQuery>

bool OpenAuthAddress::isWellFormedToken(const QString &token)
{
    // A slash is not among the allowed characters, so a token with a further path segment behind
    // it is refused.
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9._~-]{8,256}$"));
    return form.match(token).hasMatch();
}

bool OpenAuthAddress::isOnHost(const QUrl &url, const QString &platformHost)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    // Parsing the host as an address splits off a port it may carry. With "host:8080" only port
    // 8080 matches; with plain "host", https matches both without a port and with an explicit 443.
    const QUrl platform(QStringLiteral("%1://%2").arg(scheme, platformHost));
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    return !platformHost.isEmpty() && platform.isValid()
        && url.host().compare(platform.host(), Qt::CaseInsensitive) == 0
        && url.port(defaultPort) == platform.port(defaultPort);
}

OpenAuthAddress OpenAuthAddress::read(const QUrl &url, const QString &platformHost)
{
    OpenAuthAddress address;
    if (!isOnHost(url, platformHost))
        return address;
    const QString path = url.path(QUrl::FullyDecoded);
    const qsizetype success = path.indexOf(SuccessMarker);
    if (success >= 0) {
        const QString token = path.mid(success + SuccessMarker.size());
        // A success marker with a malformed token counts as a refusal without a message, and the
        // page is not loaded.
        if (!isWellFormedToken(token)) {
            address.m_kind = Kind::Refused;
            return address;
        }
        address.m_token = token;
        const QUrlQuery query(url);
        if (query.queryItemValue(QStringLiteral("phone")) == QLatin1String("1")) {
            address.m_kind = Kind::PhoneBindingRequested;
            const QStringList targets = query.allQueryItemValues(QStringLiteral("targetId"), QUrl::FullyDecoded);
            // The target is taken only when it is named exactly once; with two "targetId" values
            // neither is chosen.
            if (targets.size() == 1)
                address.m_targetId = targets.first();
        } else {
            address.m_kind = Kind::SignedIn;
        }
        return address;
    }
    const qsizetype failure = path.indexOf(FailureMarker);
    if (failure >= 0) {
        address.m_kind = Kind::Refused;
        // The path was decoded above, so the message holds plain text rather than percent escapes.
        address.m_message = path.mid(failure + FailureMarker.size());
    }
    return address;
}
