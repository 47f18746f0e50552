#pragma once

#include <QString>

// The platform's Boolean reading of a text: after leading white space, an optional sign and
// leading zeros, YES when the text begins with "Y", "y", "T", "t" or a digit 1 to 9; nil or any
// other text is NO.
namespace TextBoolean {

bool boolValue(const QString &text);

} // namespace TextBoolean
