#pragma once

#include "UICommon/RichText/TextCheckingResult.h"
#include "UIUtils/Text/AttributedText.h"

#include <QList>
#include <QVariantMap>

// How a rich-text label's links read from and lay over its text, apart from the label.
class RichTextLabelLinks
{
public:
    // The link added last among those over the index.
    static TextCheckingResultPtr linkAt(const QList<TextCheckingResultPtr> &links, qsizetype index);
    // One link per stretch of runs carrying the same link attribute (a URL or its text).
    static QList<TextCheckingResult> fromLinkAttribute(const AttributedText &text);
    // The text with the attributes laid over each link's range.
    static AttributedText withAttributes(AttributedText text, const QList<TextCheckingResult> &links,
                                         const QVariantMap &attributes);
    // The text with the active-link attributes over the link; a range outside the text changes nothing.
    static AttributedText showingActive(AttributedText text, const TextCheckingResult &link,
                                        const QVariantMap &activeAttributes);
    // The text with one look of the links taken off every link and the other laid on.
    static AttributedText relooked(AttributedText text, const QList<TextCheckingResultPtr> &links,
                                   const QVariantMap &removed, const QVariantMap &added);
};
