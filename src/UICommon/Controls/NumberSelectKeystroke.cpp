#include "UICommon/Controls/NumberSelectKeystroke.h"

#include <limits>

NumberSelectKeystroke NumberSelectKeystroke::evaluate(const QString &current, const pf::TextChange &change,
                                                      qint64 maxValue)
{
    const bool deletion = change.location < current.size() && change.length == 1 && change.replacement.isEmpty();
    const int location = qBound(0, change.location, int(current.size()));
    const int length = qBound(0, change.length, int(current.size()) - location);
    NumberSelectKeystroke result;
    result.text = QString(current).replace(location, length, change.replacement);
    result.value = longLongValue(result.text);
    result.withinMaximum
        = deletion || (result.value <= maxValue && result.text.size() <= QString::number(maxValue).size());
    return result;
}

qint64 NumberSelectKeystroke::longLongValue(const QString &text)
{
    qsizetype index = 0;
    while (index < text.size() && text.at(index).isSpace())
        ++index;
    bool negative = false;
    if (index < text.size() && (text.at(index) == u'-' || text.at(index) == u'+'))
        negative = text.at(index++) == u'-';
    const qint64 limit = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (; index < text.size() && text.at(index) >= u'0' && text.at(index) <= u'9'; ++index) {
        const int digit = text.at(index).unicode() - u'0';
        if (value > (limit - digit) / 10)
            return negative ? std::numeric_limits<qint64>::min() : limit;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

qint32 NumberSelectKeystroke::intValue(const QString &text)
{
    const qint64 value = longLongValue(text);
    return qint32(qBound(qint64(std::numeric_limits<qint32>::min()), value,
                         qint64(std::numeric_limits<qint32>::max())));
}
