#pragma once

#include "Platform/UI/Controls/TextLayout.h"
#include "UICommon/RichText/RichTextTruncatedLine.h"

#include <QFont>
#include <QString>
#include <QVariantMap>

#include <optional>

// Cuts the last line shown so that it ends (tail), starts (head) or is broken in the middle by
// the truncation token and fits the width, cutting only between characters. Tail truncation keeps
// the start of that line; head and middle truncation, used on one-line labels, keep the start of
// the line and the end of the whole text, line breaks read as spaces.
class RichTextTruncation
{
public:
    struct Token
    {
        QString text;
        // Missing: the attributes of the text where it is cut.
        std::optional<QVariantMap> attributes;
    };

    RichTextTruncation() = delete;

    static RichTextTruncatedLine truncate(const RichTextLayout &layout, int line, pf::LineBreakMode mode,
                                          qreal width, const Token &token, const QFont &defaultFont);
};
