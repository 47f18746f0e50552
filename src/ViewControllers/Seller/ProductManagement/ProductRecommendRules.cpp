#include "ViewControllers/Seller/ProductManagement/ProductRecommendRules.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/Support/JVSDUtilities.h"

#include <QDateTime>

namespace {

const QColor kRecommendCounterColor(0xBC, 0xBC, 0xBC);
const QColor kRecommendCounterOverColor(0xFF, 0x3A, 0x2F);

} // namespace

QString ProductRecommendRules::counterText(const QString &reason)
{
    return QStringLiteral("%1/%2").arg(reason.size()).arg(kMaxLength);
}

QColor ProductRecommendRules::counterColor(const QString &reason)
{
    return reason.size() > kMaxLength ? kRecommendCounterOverColor : kRecommendCounterColor;
}

std::optional<QString> ProductRecommendRules::refusalOf(const QString &reason)
{
    if (reason.isEmpty())
        return EmptyReasonText;
    if (reason.size() > kMaxLength)
        return TooLongText;
    return std::nullopt;
}

ProductRecommendRules::Answer ProductRecommendRules::answerOf(const ReplyVerdict &verdict)
{
    if (verdict.accepted())
        return {Outcome::Succeeded, {}};
    if (!verdict.error() && verdict.codeText() == RepeatedCode)
        return {Outcome::Repeated, lastTimeMessage(verdict.reply()[QStringLiteral("time")])};
    const QString message = verdict.messageText();
    return {Outcome::Failed, message.isEmpty() ? FailedText : message};
}

// The server gives milliseconds; the alert shows whole seconds in the device's zone.
QString ProductRecommendRules::lastTimeMessage(const QJsonValue &time)
{
    const QString title = QStringLiteral("上次推荐时间");
    std::optional<double> milliseconds = JurvanAPIUtil::numberOrNilOfData(time);
    bool isNumber = false;
    if (const qint64 fromText = time.toString().toLongLong(&isNumber); !milliseconds && isNumber)
        milliseconds = double(fromText);
    if (!milliseconds)
        return title;
    const auto seconds = qint64(*milliseconds / 1000);
    const QString text = JVSDUtilities::stringFromDate(QDateTime::fromSecsSinceEpoch(seconds), QString());
    return text.isEmpty() ? title : title + QLatin1Char('\n') + text;
}
