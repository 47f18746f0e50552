/*
 * Builds the share texts from the server's JSON and supplies the picture id and the upload task
 * used when the application itself is shared.
 */
#include "Core/Application/JurvanApp.h"

#include "Core/API/Uploads/JurvanShareAppUploadTask.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/Json/JurvanAPIUtil.h"

#include <QJsonObject>

std::shared_ptr<JurvanApp> JurvanApp::initWithDictionary(const QJsonValue &value)
{
    const QJsonObject dictionary = value.toObject();
    // toObject() gives an empty object for any value that is not an object, so null, an array and
    // {} all end here.
    if (dictionary.isEmpty())
        return nullptr;
    auto app = std::make_shared<JurvanApp>();
    const QJsonValue email = dictionary.value(QStringLiteral("email"));
    // A field that is not a string, a number included, becomes a null QString. A missing "email"
    // needs no check of its own: its toObject() is empty, so title and body come out null.
    const auto text = [](const QJsonValue &field) {
        return field.isString() ? field.toString() : QString();
    };
    app->title = text(email.toObject().value(QStringLiteral("title")));
    app->body = text(email.toObject().value(QStringLiteral("body")));
    app->sms = text(dictionary.value(QStringLiteral("sms")));
    app->weibo = text(dictionary.value(QStringLiteral("weibo")));
    return app;
}

std::optional<QStringList> JurvanApp::sharableImageIds() const
{
    return QStringList{JurvanAppStatus::sharedInstance().buildQRImageId};
}

std::shared_ptr<JurvanShareUploadTask> JurvanApp::shareUploadTask() const
{
    return std::make_shared<JurvanShareAppUploadTask>();
}
