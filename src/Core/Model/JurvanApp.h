#pragma once

#include <QJsonValue>
#include <QString>

#include <memory>

// The texts for recommending the application ("share/appText"): the mail's title and body from
// the reply's "email" object, the SMS and microblog texts from its top level. Each is nil when
// absent.
class JurvanApp
{
public:
    QString title;
    QString body;
    QString sms;
    QString weibo;

    // Nil for anything but a non-empty dictionary.
    static std::shared_ptr<JurvanApp> fromDictionary(const QJsonValue &value);
};
