#pragma once

#include "Core/Model/JurvanSharableEntity.h"

#include <QJsonValue>
#include <QString>

#include <memory>

// The application's own share texts, as the server hands them out: the e-mail's title and body,
// the SMS text and the microblog text (each nil when absent). Shared as the application itself:
// no ids, the microblog text, the application's QR picture.
class JurvanApp : public JurvanSharableEntity
{
public:
    QString title;
    QString body;
    QString sms;
    QString weibo;

    // Nil for anything but a non-empty dictionary; "title" and "body" come from its "email"
    // object, "sms" and "weibo" from its top level.
    static std::shared_ptr<JurvanApp> initWithDictionary(const QJsonValue &value);

    QString sharableEntityId() const override { return QString(); }
    QString sharableItemId() const override { return QString(); }
    QString sharableText() const override { return weibo; }
    // The app state's QR picture id (GUI thread).
    std::optional<QStringList> sharableImageIds() const override;
    qint32 shareType() const override { return ShareApplication; }
    std::shared_ptr<JurvanShareUploadTask> shareUploadTask() const override;
};
