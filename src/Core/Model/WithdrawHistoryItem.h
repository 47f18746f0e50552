#pragma once

#include <memory>

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include "Core/Model/ThemedColor.h"

// One withdrawal of the seller's history.
class WithdrawHistoryItem
{
public:
    QString bankCardNumber;
    QString withdrawNumber; // yuan withdrawn, as decimal text
    qint32 status = 0;      // 0 in progress, 1 done, 2 failed
    QDateTime applyTime;
    QDateTime finishTime;

    // Unchecked: anything that is not a dictionary reads as an empty one.
    static std::shared_ptr<WithdrawHistoryItem> fromDictionary(const QJsonValue &value);

    QString statusString() const;
    ThemedColor statusColor() const;
};
