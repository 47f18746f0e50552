#include "UICommon/RichText/TextCheckingResult.h"

TextCheckingResult TextCheckingResult::linkResult(const pf::TextRange &range, const QUrl &url)
{
    TextCheckingResult result;
    result.resultType = Link;
    result.range = range;
    result.url = url;
    return result;
}

TextCheckingResult TextCheckingResult::phoneNumberResult(const pf::TextRange &range, const QString &phoneNumber)
{
    TextCheckingResult result;
    result.resultType = PhoneNumber;
    result.range = range;
    result.phoneNumber = phoneNumber;
    return result;
}

TextCheckingResult TextCheckingResult::addressResult(const pf::TextRange &range, const QVariantMap &components)
{
    TextCheckingResult result;
    result.resultType = Address;
    result.range = range;
    result.components = components;
    return result;
}

TextCheckingResult TextCheckingResult::dateResult(const pf::TextRange &range, const QDateTime &date)
{
    TextCheckingResult result;
    result.resultType = Date;
    result.range = range;
    result.date = date;
    return result;
}

TextCheckingResult TextCheckingResult::dateResult(const pf::TextRange &range, const QDateTime &date,
                                                  const QTimeZone &timeZone, double duration)
{
    TextCheckingResult result = dateResult(range, date);
    result.timeZone = timeZone;
    result.duration = duration;
    return result;
}

TextCheckingResult TextCheckingResult::transitInformationResult(const pf::TextRange &range,
                                                                const QVariantMap &components)
{
    TextCheckingResult result;
    result.resultType = TransitInformation;
    result.range = range;
    result.components = components;
    return result;
}
