#pragma once

#include <QString>

// The message a shop owner sends to all members: at most 42 UTF-16 units as typed (spaces count,
// nothing is trimmed), and never blank, since the server would deliver it to every member.
class MemberMessageRules
{
public:
    enum class Verdict { Send, TooLong, Blank };

    static constexpr qsizetype kLimit = 42;
    static inline const QString TooLongText = QStringLiteral("您输入的文字太多了，请重新输入");
    static inline const QString BlankText = QStringLiteral("请输入消息内容");

    MemberMessageRules() = delete;

    static Verdict verdict(const QString &text);
    // The alert for a refused text; empty for one that may be sent.
    static QString refusalText(Verdict verdict);
};
