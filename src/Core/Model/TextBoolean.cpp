#include "Core/Model/TextBoolean.h"

namespace TextBoolean {

bool boolValue(const QString &text)
{
    qsizetype index = 0;
    while (index < text.size() && text.at(index).isSpace())
        ++index;
    if (index < text.size() && (text.at(index) == u'+' || text.at(index) == u'-'))
        ++index;
    while (index < text.size() && text.at(index) == u'0')
        ++index;
    if (index == text.size())
        return false;
    const QChar first = text.at(index);
    return first == u'Y' || first == u'y' || first == u'T' || first == u't'
        || (first >= u'1' && first <= u'9');
}

} // namespace TextBoolean
