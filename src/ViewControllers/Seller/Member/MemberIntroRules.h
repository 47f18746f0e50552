#pragma once

#include <QString>

class JurvanShop;

// The member intro an owner writes: what the editor starts with, what it sends and what it says
// while sending. One call both opens the member function and replaces the intro.
class MemberIntroRules
{
public:
    static inline const QString EmptyAlertText = QStringLiteral("请填写会员介绍");
    static inline const QString UpdatingText = QStringLiteral("正在更新会员介绍...");
    static inline const QString OpeningText = QStringLiteral("正在开通会员功能...");

    MemberIntroRules() = delete;

    // The intro of an opened function; an old intro of a shop whose function is off is not shown.
    static QString initialText(const JurvanShop &shop);
    // Whitespace and newlines off both ends; inner ones stay.
    static QString textToSend(const QString &typed);
    static QString busyText(const JurvanShop &shop);
};
