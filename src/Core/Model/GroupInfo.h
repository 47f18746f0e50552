#pragma once

#include <memory>

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include "Core/Model/LabelValuePair.h"

// The facts of the group buy that a group-buy order belongs to, shown as label/value rows.
class GroupInfo
{
public:
    QDateTime startTime;
    QDateTime closeTime;
    qint32 minAmount = 0;  // buyers needed for the group to form
    qint32 sellAmount = 0; // buyers who have joined
    QString notice;

    static std::shared_ptr<GroupInfo> fromDictionary(const QJsonValue &value);

    LabelValuePair startTimePair() const;
    LabelValuePair closeTimePair() const;
    LabelValuePair minAmountPair() const;
    LabelValuePair sellAmountPair() const;
    LabelValuePair noticePair() const;
    // The five labels and values in the order start, close, minimum, joined, notice.
    QStringList keys() const;
    QStringList values() const;

private:
    QList<LabelValuePair> pairs() const;
};
