#include "Core/Model/JurvanApp.h"

#include "Core/Model/RecordReader.h"

#include <QJsonObject>

std::shared_ptr<JurvanApp> JurvanApp::fromDictionary(const QJsonValue &value)
{
    if (!value.isObject() || value.toObject().isEmpty())
        return nullptr;
    const RecordReader reader(value.toObject());
    auto app = std::make_shared<JurvanApp>();
    if (const auto email = reader.dictionary(QStringLiteral("email"))) {
        const RecordReader mail(*email);
        app->title = mail.string(QStringLiteral("title"));
        app->body = mail.string(QStringLiteral("body"));
    }
    app->sms = reader.string(QStringLiteral("sms"));
    app->weibo = reader.string(QStringLiteral("weibo"));
    return app;
}
