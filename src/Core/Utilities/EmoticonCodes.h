#pragma once

#include <QList>
#include <QString>

// Emoticons travel in texts as a name between square brackets, "[smile]": the first closing
// bracket after at least one other character on the same line ends the code.
class EmoticonCodes
{
public:
    struct Range
    {
        qsizetype start = 0;
        qsizetype end = 0; // one past the closing bracket

        qsizetype length() const { return end - start; }
        bool contains(qsizetype position) const { return position > start && position < end; }
    };

    EmoticonCodes() = delete;

    static QList<Range> find(const QString &text);
    // The first code that lies whole within the range.
    static bool findWithin(const QString &text, const Range &within, Range *found);
};
