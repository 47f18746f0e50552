/*
 * Turns the typed reason into a counter and a go or no-go decision, and the server's reply into an
 * outcome with its text. The functions keep no state, so they can be called in any order; the
 * counter's colour and the length check share kMaxLength and so change at the same length.
 */
#include "ViewControllers/Seller/ProductManagement/ProductRecommendRules.h"

#include "Core/Model/Support/JVSDUtilities.h"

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
    // The limit itself is still allowed: 200 units stay grey and 201 turn red, the same length at
    // which refusalOf starts to refuse.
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

ProductRecommendRules::Answer ProductRecommendRules::answerOf(const ProductRecommendReply &reply)
{
    // Failed leaves the switch and shares the return below, which prefers the server's message and
    // falls back to FailedText when that is empty.
    switch (reply.outcome) {
    case Outcome::Succeeded:
        return {Outcome::Succeeded, {}};
    case Outcome::Repeated:
        return {Outcome::Repeated, lastTimeMessage(reply.lastTime)};
    case Outcome::Failed:
        break;
    }
    return {Outcome::Failed, reply.message.isEmpty() ? FailedText : reply.message};
}

// The alert shows whole seconds in the device's zone.
QString ProductRecommendRules::lastTimeMessage(const std::optional<QDateTime> &time)
{
    const QString title = QStringLiteral("上次推荐时间");
    if (!time)
        return title;
    const QString text = JVSDUtilities::stringFromDate(*time, QString());
    // The time goes on a second line under the title; if formatting yields nothing, the title
    // stands alone without a trailing line break.
    return text.isEmpty() ? title : title + QLatin1Char('\n') + text;
}
