#pragma once

#include "Core/Model/ColoredText.h"
#include "UIUtils/Text/AttributedText.h"

#include <QFont>

#include <optional>

// A record's coloured line as the attributed text a label shows: one run per piece, its colour
// resolved against the current skin now (a skin can change while the record lives), and the
// font on every run when one is given. GUI thread.
class ColoredLineText
{
public:
    ColoredLineText() = delete;

    static AttributedText attributedText(const ColoredLine &line, const std::optional<QFont> &font = std::nullopt);
    static AttributedText attributedText(const ColoredText &piece, const std::optional<QFont> &font = std::nullopt);
};
