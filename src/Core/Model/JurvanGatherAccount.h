#pragma once

#include "Core/Model/Money.h"

#include <QJsonValue>
#include <QString>

#include <memory>

// The seller's payout account as the server reports it.
class JurvanGatherAccount
{
public:
    QString account; // bank card number
    QString amount;  // yuan not yet withdrawn, as decimal text
    QString bankName;
    QString branchName;
    QString name; // the holder
    qint32 status = 0; // 1: a withdrawal is being processed
    QString withdrawTotal; // yuan withdrawn so far, as decimal text

    // Accepts an empty dictionary.
    static std::shared_ptr<JurvanGatherAccount> fromDictionary(const QJsonValue &value);

    // Card, bank and holder are all given (an empty text counts).
    bool isValid() const;
    // A valid account holding at least 100 yuan, read in whole cents.
    bool shouldWithdraw() const;
    // The amounts in whole cents; 0 for an empty or unreadable text.
    Money amountValue() const;
    Money withdrawTotalValue() const;
};
