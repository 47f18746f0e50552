#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>

// What the reply to a call says, read once below the screens: accepted only without an error and
// with "code" the number 0; refused when a dictionary names another "code"; otherwise a failure
// whose text is the server's message or the screen's own.
class ReplyVerdict
{
public:
    using Block = std::function<void(const ReplyVerdict &verdict)>;
    using Completion = std::function<void(const QJsonValue &reply, const std::optional<pf::Error> &error)>;

    ReplyVerdict(const QJsonValue &reply, const std::optional<pf::Error> &error);

    // The transport's completion that hands the block the verdict of its reply.
    static Completion judging(Block block);

    bool accepted() const { return m_accepted; }
    // No error and a dictionary carrying a "code" other than the number 0: the server said no.
    // A record sent as the whole reply carries no "code", so it is no refusal.
    bool refused() const;
    // No error, a dictionary and no refusal: the record itself or an envelope that accepts.
    bool carriesRecord() const;
    // The "code" read as text (a number, text or boolean); null when there is none.
    QString codeText() const;
    // The "message" read as text (a number, text or boolean); null when there is none.
    QString messageText() const;
    // The reply's "message" when it is a non-empty text, else the fallback.
    QString failureText(const QString &fallback) const;
    // What a failure's diagnostic may print of the reply: a dictionary narrowed to its "code" and
    // "message", never the record it may carry (an order holds a buyer's phone and address).
    QJsonValue envelope() const;

    const QJsonValue &reply() const { return m_reply; }
    const std::optional<pf::Error> &error() const { return m_error; }

private:
    QJsonValue m_reply;
    std::optional<pf::Error> m_error;
    bool m_accepted = false;
};
