#pragma once

#include <QString>
#include <QtGlobal>

// Conversions of a JSON number (held as a double) to the scalar kinds records keep. Out-of-range
// values saturate and NaN gives 0 instead of overflowing, so hostile replies stay defined.
namespace JsonNumber {

qint32 toInt32(double value);
qint64 toInt64(double value);
quint64 toUInt64(double value);
float toFloat(double value);

// The decimal text of a number: integral values without a fraction or exponent ("12"), other
// values in their shortest round-trip form ("1.5").
QString text(double value);

} // namespace JsonNumber
