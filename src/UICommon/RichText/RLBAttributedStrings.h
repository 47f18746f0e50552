#pragma once

#include "UIUtils/Text/AttributedText.h"

#include <QColor>
#include <QVariantMap>

class RLBAttributedLabel;

// The attributed label's text functions: the attributes plain text takes from a label, and the
// drawn variants of a text.
class RLBAttributedStrings
{
public:
    RLBAttributedStrings() = delete;

    // Font, colour, kern and a paragraph style from the label's alignment, spacing, line heights
    // (0 or less: the font's line height times the multiple) and indent (every line). The
    // label's line break mode applies to one-line labels; longer ones wrap at words.
    static QVariantMap attributesFromLabel(const RLBAttributedLabel &label);
    // Runs asking for the drawing colour take the colour; the request is removed.
    static AttributedText settingColorFromContext(const AttributedText &text, const QColor &color);
    // Every font at floor(size × scale), one point at least.
    static AttributedText scalingFontSize(const AttributedText &text, qreal scale);
    // The colour over the whole text.
    static AttributedText withForegroundColor(const AttributedText &text, const QColor &color);
};
