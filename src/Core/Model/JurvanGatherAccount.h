#pragma once

#include <memory>

#include <QJsonValue>
#include <QString>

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
    // A valid account holding at least 100 whole yuan.
    bool shouldWithdraw() const;
};
