#pragma once

#include <QString>

#include <functional>

namespace pf {

// A range of a text in UTF-16 code units.
struct TextRange
{
    int location = 0;
    int length = 0;

    bool operator==(const TextRange &other) const = default;
};

// One edit of a text: the range it replaces (in UTF-16 code units, as the text's length counts)
// and what goes there.
struct TextChange
{
    int location = 0;
    int length = 0;
    QString replacement;

    bool operator==(const TextChange &other) const = default;
};

// Decides whether a user's edit is taken: the text's length limit (UTF-16 code units, so an
// emoji counts 2) refuses edits that would pass it, then the owner's delegate has its say.
class TextChangeFilter
{
public:
    using Ask = std::function<bool(const TextChange &change)>;

    // 0 or less: no limit.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }
    void setAsk(Ask ask) { m_ask = std::move(ask); }

    bool allows(const QString &current, const TextChange &change) const;

    // The edit that turns one text into the other, ending where the cursor now stands.
    static TextChange difference(const QString &before, const QString &after, int cursorAfter);

private:
    int m_maxLength = 0;
    Ask m_ask;
};

} // namespace pf
