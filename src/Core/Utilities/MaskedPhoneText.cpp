/*
 * Trims the text, drops a leading "+86", keeps the digits and masks them: "+86 123-4567-8901"
 * becomes "123****8901".
 */
#include "Core/Utilities/MaskedPhoneText.h"

#include "Core/Utilities/NSStringExtensions.h"

QString MaskedPhoneText::of(const QString &phone)
{
    const QString trimmed = phone.trimmed();
    const QString number = trimmed.startsWith(ChinaPrefix) ? trimmed.mid(ChinaPrefix.size()) : trimmed;
    return NSStringExtensions::maskedStringForPhone(NSStringExtensions::alphanumeric(number));
}
