#pragma once

#include "UIUtils/Text/AttributedText.h"

#include <QString>
#include <QtGlobal>

// The character counters of the editors with a length limit and the hot-comments header, in the
// skin's colours: text in "b", a count over its limit in "e", the header's title in "a". Only the
// foreground colour is set. GUI thread (skin colours).
class JVSDUtilitiesCountTexts
{
public:
    JVSDUtilitiesCountTexts() = delete;

    // "（count/limit）"
    static AttributedText attributedTextWithCount(quint64 count, qint64 limited);
    static AttributedText attributedTextWithTitle(const QString &title, quint64 count, qint64 limited);
    // "热门评论（count）"
    static AttributedText attributedTextWithHotCommentsCount(quint64 count);
};
