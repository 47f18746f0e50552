#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>

// What the reply to a call says, read once below the screens: accepted only without an error and
// with a "code" its code rule accepts; refused when a dictionary names a code the rule does not
// accept; otherwise a failure whose text is the server's message or the screen's own.
class ReplyVerdict
{
public:
    using Block = std::function<void(const ReplyVerdict &verdict)>;
    using Completion = std::function<void(const QJsonValue &reply, const std::optional<pf::Error> &error)>;

    // How "code" is read. Number: any "code" (null too) names one, and only the number 0 (or
    // false, which reads as 0) accepts. Text: the coupon server sends its code as a number or as
    // text, so a code that is neither missing nor null is read as text and accepts when it reads
    // "0" (false reads "0" too).
    enum class CodeRule { Number, Text };

    ReplyVerdict(const QJsonValue &reply, const std::optional<pf::Error> &error, CodeRule rule = CodeRule::Number);

    // The transport's completion that hands the block the verdict of its reply.
    static Completion judging(Block block, CodeRule rule = CodeRule::Number);

    bool accepted() const { return m_accepted; }
    // No error and a dictionary naming a "code" the rule does not accept: the server said no.
    // A record sent as the whole reply carries no "code", so it is no refusal.
    bool refused() const { return m_refused; }
    // No error, a dictionary and no refusal: the record itself or an envelope that accepts.
    bool carriesRecord() const;
    // The "code" read as text (a number, text or boolean); null when there is none.
    QString codeText() const;
    // The "message" read as text (a number, text or boolean); null when there is none.
    QString messageText() const;
    // The reply's "message" when it is a non-empty text, else the fallback.
    QString failureText(const QString &fallback) const;
    // The reply's "message" read as text (a number too) when it is not empty, else the fallback.
    QString messageOr(const QString &fallback) const;
    // What a failure's diagnostic may print of the reply: a dictionary narrowed to its "code" and
    // "message", never the record it may carry (an order holds a buyer's phone and address).
    QJsonValue envelope() const;

    const QJsonValue &reply() const { return m_reply; }
    const std::optional<pf::Error> &error() const { return m_error; }

private:
    QJsonValue m_reply;
    std::optional<pf::Error> m_error;
    bool m_accepted = false;
    bool m_refused = false;
};
