#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>

// What the reply to a commerce call says, read once below the screens: accepted only without an
// error and with "code" the number 0; otherwise a failure whose text is the server's message or
// the screen's own.
class ReplyVerdict
{
public:
    using Block = std::function<void(const ReplyVerdict &verdict)>;
    using Completion = std::function<void(const QJsonValue &reply, const std::optional<pf::Error> &error)>;

    ReplyVerdict(const QJsonValue &reply, const std::optional<pf::Error> &error);

    // The transport's completion that hands the block the verdict of its reply.
    static Completion judging(Block block);

    bool accepted() const { return m_accepted; }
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
