#include "Core/API/Catalog/ProductRecommendReply.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/Json/JurvanAPIUtil.h"

namespace {

const QString kRecommendRepeatedCode = QStringLiteral("-9");

std::optional<QDateTime> recommendTimeOf(const QJsonValue &time)
{
    std::optional<double> milliseconds = JurvanAPIUtil::numberOrNilOfData(time);
    bool isNumber = false;
    if (const qint64 fromText = time.toString().toLongLong(&isNumber); !milliseconds && isNumber)
        milliseconds = double(fromText);
    if (!milliseconds)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(qint64(*milliseconds / 1000));
}

} // namespace

ProductRecommendReply ProductRecommendReply::ofReply(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    const ReplyVerdict verdict(reply, error);
    ProductRecommendReply read;
    if (verdict.accepted()) {
        read.outcome = Outcome::Succeeded;
    } else if (!error && verdict.codeText() == kRecommendRepeatedCode) {
        read.outcome = Outcome::Repeated;
        read.lastTime = recommendTimeOf(reply[QStringLiteral("time")]);
    } else {
        read.message = verdict.messageText();
    }
    return read;
}
