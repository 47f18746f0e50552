#include "Core/Model/GroupInfo.h"

#include "Core/Model/EpochDate.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"

namespace {

// Milliseconds sent as text, the remaining milliseconds dropped; no date for an empty text.
QDateTime wholeSecondsOfMilliseconds(const QString &text)
{
    return text.isEmpty() ? QDateTime() : EpochDate::fromSeconds(RecordReader::integerValue(text) / 1000);
}

QString groupDayText(const QDateTime &date)
{
    return date.isValid() ? JVSDUtilities::stringFromDate(date, QStringLiteral("yyyy-MM-dd")) : QStringLiteral("");
}

} // namespace

std::shared_ptr<GroupInfo> GroupInfo::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto info = std::make_shared<GroupInfo>();
    info->startTime = wholeSecondsOfMilliseconds(reader.string(QStringLiteral("startTime")));
    info->closeTime = wholeSecondsOfMilliseconds(reader.string(QStringLiteral("closeTime")));
    info->minAmount = reader.stringToInt(QStringLiteral("minAmount"));
    info->sellAmount = reader.stringToInt(QStringLiteral("sellAmount"));
    info->notice = reader.string(QStringLiteral("notice"));
    return info;
}

LabelValuePair GroupInfo::startTimePair() const
{
    return {QStringLiteral("开始时间："), groupDayText(startTime)};
}

LabelValuePair GroupInfo::closeTimePair() const
{
    return {QStringLiteral("结束时间："), groupDayText(closeTime)};
}

LabelValuePair GroupInfo::minAmountPair() const
{
    return {QStringLiteral("起团量："), QString::number(minAmount)};
}

LabelValuePair GroupInfo::sellAmountPair() const
{
    return {QStringLiteral("参团量："), QString::number(sellAmount)};
}

LabelValuePair GroupInfo::noticePair() const
{
    return {QStringLiteral(""), notice.isNull() ? QStringLiteral("") : notice};
}

QList<LabelValuePair> GroupInfo::pairs() const
{
    return {startTimePair(), closeTimePair(), minAmountPair(), sellAmountPair(), noticePair()};
}

QStringList GroupInfo::keys() const
{
    QStringList labels;
    for (const LabelValuePair &pair : pairs())
        labels.append(pair.first);
    return labels;
}

QStringList GroupInfo::values() const
{
    QStringList texts;
    for (const LabelValuePair &pair : pairs())
        texts.append(pair.second);
    return texts;
}
