#include "Core/Model/WithdrawHistoryItem.h"

#include "Core/Model/RecordReader.h"
#include "Core/Model/SkinPalette.h"

std::shared_ptr<WithdrawHistoryItem> WithdrawHistoryItem::fromDictionary(const QJsonValue &value)
{
    const RecordReader reader(RecordReader::unchecked(value));
    auto item = std::make_shared<WithdrawHistoryItem>();
    item->bankCardNumber = reader.string(QStringLiteral("accountNo"));
    item->withdrawNumber = reader.string(QStringLiteral("amount"));
    item->status = reader.stringToInt(QStringLiteral("status"));
    item->applyTime = reader.epochSeconds(QStringLiteral("applyTime"));
    item->finishTime = reader.epochSeconds(QStringLiteral("finishTime"));
    return item;
}

QString WithdrawHistoryItem::statusString() const
{
    switch (status) {
    case 0:
        return QStringLiteral("提现中");
    case 1:
        return QStringLiteral("已提现");
    case 2:
        return QStringLiteral("提现失败");
    default:
        return QStringLiteral("");
    }
}

ThemedColor WithdrawHistoryItem::statusColor() const
{
    switch (status) {
    case 0:
        return ThemedColor::skin(SkinPalette::b);
    case 1:
        return ThemedColor::skin(SkinPalette::c);
    case 2:
        return ThemedColor::skin(SkinPalette::e);
    default:
        return ThemedColor::clear();
    }
}
