#include "Core/Config/VersionNumbers.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>

namespace {

quint64 partValue(const QString &part)
{
    quint64 value = 0;
    for (const QChar character : part.trimmed()) {
        if (character < QLatin1Char('0') || character > QLatin1Char('9'))
            break;
        // Absurdly long parts saturate instead of wrapping around.
        const quint64 digit = quint64(character.unicode() - '0');
        value = value > (UINT64_MAX - digit) / 10 ? UINT64_MAX : value * 10 + digit;
    }
    return value;
}

} // namespace

int VersionNumbers::compare(const QString &a, const QString &b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const quint64 x = i < left.size() ? partValue(left.at(i)) : 0;
        const quint64 y = i < right.size() ? partValue(right.at(i)) : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}
