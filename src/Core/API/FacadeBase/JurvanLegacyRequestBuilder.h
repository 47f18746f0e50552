#pragma once

#include "Core/API/Transport/WelmURLRequest.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// The older request path: a complete request made by hand with the application's headers, for
// the social sign-in web page, which loads a vendor's authorisation URL.
class JurvanLegacyRequestBuilder
{
public:
    JurvanLegacyRequestBuilder() = delete;

    static QString defaultUserAgent();
    // A GET with the parameters as query ("?" then "key=value&" for each), or a POST with them
    // as body when isPost; a GET of the URL alone without parameters. The platform's own app
    // ("welm") also sends "Auth" with the stored token to its main host, outside its sign-in
    // paths; without a stored token there is no request (nullopt).
    static std::optional<WelmURLRequest> getURLRequestWithURL(const QString &url, bool isPost,
                                                              const std::optional<QVariantMap> &parameters);
    // The account's token; the empty text when nobody is signed in, nil when the signed-in user
    // has no token.
    static QString getCurrentUserToken();

private:
    static bool sendsAuth(const QString &url);
};
