#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>

#include "support/QtPrinters.h"

#include <httplib.h>

#include <string>

// What one plain HTTP exchange gave: nothing at all when the connection failed.
struct HttpResult {
    bool answered = false;
    int status = 0;
    std::string contentType;
    QByteArray body;
    std::string location; // of a redirect

    QJsonValue json() const;
    QJsonObject object() const { return json().toObject(); }
};

// A deliberately plain client for the server's own tests: one connection per request, so the
// server never waits for an idle keep-alive connection when it stops.
class TestHttpClient {
public:
    explicit TestHttpClient(quint16 port);

    HttpResult get(const std::string &target, const httplib::Headers &headers = {});
    HttpResult postForm(const std::string &path, const httplib::Params &form, const httplib::Headers &headers = {});
    HttpResult postBody(const std::string &path, const std::string &body, const std::string &contentType);
    HttpResult postMultipart(const std::string &path, const httplib::MultipartFormDataItems &items);
    // Signs in a sample account and returns its token (empty when refused).
    std::string signIn(const std::string &username, const std::string &password = "yunxi123");

private:
    static HttpResult resultOf(const httplib::Result &result);

    httplib::Client client_;
};
