#pragma once

#include "Platform/UI/Controls/TextLayout.h"

#include <QMetaType>
#include <QtGlobal>

// How the lines of a paragraph are broken, spaced and indented (the value of
// AttributedText::ParagraphStyleAttribute). A paragraph takes the style of its first character.
struct ParagraphStyle
{
    pf::TextAlignment alignment = pf::TextAlignment::Left;
    pf::LineBreakMode lineBreakMode = pf::LineBreakMode::WordWrap;
    // Added between two lines.
    qreal lineSpacing = 0;
    // 0 or less: no limit. A line is its natural height times the multiple, within these.
    qreal minimumLineHeight = 0;
    qreal maximumLineHeight = 0;
    // 0 or less: 1.
    qreal lineHeightMultiple = 0;
    qreal firstLineHeadIndent = 0;
    qreal headIndent = 0;

    bool operator==(const ParagraphStyle &other) const = default;
};

Q_DECLARE_METATYPE(ParagraphStyle)
