#include "Platform/UI/Controls/TextChangeFilter.h"

#include <algorithm>

namespace pf {

bool TextChangeFilter::allows(const QString &current, const TextChange &change) const
{
    const qsizetype resulting = current.size() - change.length + change.replacement.size();
    // An edit that shortens the text is always within the limit, even a text set longer in code.
    if (m_maxLength > 0 && resulting > m_maxLength && change.replacement.size() > change.length)
        return false;
    return !m_ask || m_ask(change);
}

TextChange TextChangeFilter::difference(const QString &before, const QString &after, int cursorAfter)
{
    // What follows the cursor is untouched; what precedes the edit is common to both.
    const int cursor = std::clamp(cursorAfter, 0, int(after.size()));
    int suffix = std::min(int(after.size()) - cursor, int(before.size()));
    while (suffix > 0 && before.at(before.size() - suffix) != after.at(after.size() - suffix))
        --suffix;
    const int limit = std::min(int(before.size()), int(after.size())) - suffix;
    int prefix = 0;
    while (prefix < limit && before.at(prefix) == after.at(prefix))
        ++prefix;
    return {prefix, int(before.size()) - suffix - prefix, after.mid(prefix, after.size() - suffix - prefix)};
}

} // namespace pf
