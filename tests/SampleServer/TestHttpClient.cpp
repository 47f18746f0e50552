#include "TestHttpClient.h"

#include <QJsonDocument>

QJsonValue HttpResult::json() const
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

TestHttpClient::TestHttpClient(quint16 port) : client_("127.0.0.1", port)
{
    // Targets go out exactly as the tests write them.
    client_.set_url_encode(false);
}

HttpResult TestHttpClient::get(const std::string &target, const httplib::Headers &headers)
{
    return resultOf(client_.Get(target.c_str(), headers));
}

HttpResult TestHttpClient::postForm(const std::string &path, const httplib::Params &form,
                                    const httplib::Headers &headers)
{
    return resultOf(client_.Post(path.c_str(), headers, form));
}

HttpResult TestHttpClient::postBody(const std::string &path, const std::string &body, const std::string &contentType)
{
    return resultOf(client_.Post(path.c_str(), body, contentType.c_str()));
}

HttpResult TestHttpClient::postMultipart(const std::string &path, const httplib::MultipartFormDataItems &items)
{
    return resultOf(client_.Post(path.c_str(), items));
}

std::string TestHttpClient::signIn(const std::string &username, const std::string &password)
{
    const HttpResult reply = postForm("/login/check", {{"username", username}, {"password", password}});
    return reply.object().value("token").toString().toStdString();
}

HttpResult TestHttpClient::resultOf(const httplib::Result &result)
{
    if (!result)
        return {};
    return {true, result->status, result->get_header_value("Content-Type"),
            QByteArray::fromStdString(result->body), result->get_header_value("Location")};
}
