#pragma once

#include <QStringList>

class JurvanGatherAccount;

// The rows of a payout account on the deletion screen: holder, bank, card and balance.
class GatherAccountTexts
{
public:
    static inline const QString Missing = QStringLiteral("无");

    GatherAccountTexts() = delete;

    static QStringList titles();
    // Each missing text "无"; the card masked but for its last four digits, unless the server
    // masked it already; the balance "%.2f元" in whole cents (0.00 when missing).
    static QStringList detailTexts(const JurvanGatherAccount *account);
    static QString maskedCard(const QString &card);
};
