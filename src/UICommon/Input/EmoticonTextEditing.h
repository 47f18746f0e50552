#pragma once

#include <QString>

class JVSDTextView;

// What an emoticon keyboard does to a text bar: a pick goes in as "[name]" at the caret (over
// the selection) and the text scrolls to show it; the delete key takes a whole code, or one
// whole character, off the end of the text.
class EmoticonTextEditing
{
public:
    EmoticonTextEditing() = delete;

    static void insertEmoticon(JVSDTextView &bar, const QString &name);
    static void deleteBackward(JVSDTextView &bar);
};
