#pragma once

#include <QJsonValue>
#include <QString>

// The words a refusal brings for the user: the envelope's "message" (a text, or a number as its
// text) when it is not empty, else what the screen says by itself, also for a reply that is no
// dictionary. Any thread.
class ReplyMessage
{
public:
    ReplyMessage() = delete;

    static QString textOr(const QJsonValue &reply, const QString &fallback);
};
