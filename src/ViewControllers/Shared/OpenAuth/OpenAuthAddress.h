#pragma once

#include <QString>
#include <QUrl>

// What an address the vendor sign-in page is about to load says about the sign-in. The
// platform's server ends the sign-in by redirecting to its own host with a marker in the path:
// ".../auth/0/<token>" (signed in; with "phone=1" in the query the server asks for a phone
// binding, "targetId" naming the sign-in), ".../auth/1/<message>" (refused). A marker counts
// only on the platform's host and only in the path, so a page of anyone else cannot sign the
// user in; a token not of the platform's form is a refusal.
class OpenAuthAddress
{
public:
    enum class Kind { Load, SignedIn, PhoneBindingRequested, Refused };

    static inline const QString SuccessMarker = QStringLiteral("auth/0/");
    static inline const QString FailureMarker = QStringLiteral("auth/1/");

    // The platform's host as the host table names it ("name" or "name:port").
    static OpenAuthAddress read(const QUrl &url, const QString &platformHost);
    // Letters, digits and ". _ ~ -", 8 to 256 of them.
    static bool isWellFormedToken(const QString &token);
    static bool isOnHost(const QUrl &url, const QString &platformHost);

    Kind kind() const { return m_kind; }
    QString token() const { return m_token; }
    // Null unless the query names exactly one target.
    QString targetId() const { return m_targetId; }
    // The refusal's words, percent-decoded (possibly empty).
    QString message() const { return m_message; }

private:
    Kind m_kind = Kind::Load;
    QString m_token;
    QString m_targetId;
    QString m_message;
};
