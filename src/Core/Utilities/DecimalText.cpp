#include "Core/Utilities/DecimalText.h"

#include <algorithm>
#include <array>
#include <charconv>

QString DecimalText::fixed(double value, int fractionDigits)
{
    // Independent of the process's C locale, which Qt takes from the environment.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                      std::clamp(fractionDigits, 0, 20));
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}
