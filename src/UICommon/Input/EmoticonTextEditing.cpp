#include "UICommon/Input/EmoticonTextEditing.h"

#include "Core/Utilities/NSStringEmoticon.h"
#include "UICommon/Input/JVSDTextView.h"

#include <algorithm>

void EmoticonTextEditing::insertEmoticon(JVSDTextView &bar, const QString &name)
{
    if (name.isEmpty())
        return;
    const pf::TextRange selection = bar.selectedRange();
    qsizetype caret = 0;
    bar.setText(NSStringEmoticon::stringByInsertingString(bar.text(), QStringLiteral("[%1]").arg(name),
                                                          selection.location, selection.length, &caret));
    // The next pick goes after this one.
    bar.setSelectedRange({int(caret), 0});
    const QPointF offset = bar.contentOffset();
    bar.setContentOffset(QPointF(offset.x(), std::max(offset.y(), bar.contentSize().height() - bar.bounds().height())));
}

// Never half of a surrogate pair.
void EmoticonTextEditing::deleteBackward(JVSDTextView &bar)
{
    const QString current = bar.text();
    if (!current.isEmpty())
        bar.setText(NSStringEmoticon::stringByReplacingEmoticon(current));
}
