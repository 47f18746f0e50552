#pragma once

#include "Core/API/Transport/WelmMultipartFormData.h"
#include "Core/API/Transport/WelmURLRequest.h"

#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <functional>

// Turns a method, a URL and a parameter dictionary into a request: the query string for GET,
// a form-encoded body for POST, a multipart body for uploads; every request carries the default
// headers and the 30 s time-out. Headers may be changed from any thread; a request keeps the
// headers of the moment it was made.
class WelmAPIRequestSerializer
{
public:
    using BodyBlock = std::function<void(WelmMultipartFormData &formData)>;

    static constexpr std::chrono::milliseconds timeoutInterval{30000};

    // A null value removes the field.
    void setValue(const QString &value, const QString &field);
    QString valueForHTTPHeaderField(const QString &field) const;

    WelmURLRequest requestWithMethod(const QByteArray &method, const QUrl &url,
                                     const QVariantMap &parameters) const;
    // The parameters go first as form fields, then whatever the body block appends.
    WelmURLRequest multipartFormRequest(const QUrl &url, const QVariantMap &parameters,
                                        const BodyBlock &bodyBlock) const;

    // "key=value&..." in key order, each side percent-encoded in UTF-8.
    static QByteArray queryString(const QVariantMap &parameters);
    // How one parameter value travels: texts as they are, booleans as "1" and "0", numbers in
    // decimal.
    static QString formText(const QVariant &value);

private:
    QNetworkRequest baseRequest(const QUrl &url) const;

    mutable QMutex m_mutex;
    QList<QPair<QString, QString>> m_headers;
};
