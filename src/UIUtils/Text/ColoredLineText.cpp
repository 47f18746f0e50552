#include "UIUtils/Text/ColoredLineText.h"

#include "Core/Skins/ThemedColorResolver.h"

AttributedText ColoredLineText::attributedText(const ColoredLine &line, const std::optional<QFont> &font)
{
    AttributedText text;
    for (const ColoredText &piece : line) {
        QVariantMap attributes{{AttributedText::ForegroundColorAttribute, ThemedColorResolver::resolve(piece.color)}};
        if (font)
            attributes.insert(AttributedText::FontAttribute, *font);
        text.append(piece.text, attributes);
    }
    return text;
}

AttributedText ColoredLineText::attributedText(const ColoredText &piece, const std::optional<QFont> &font)
{
    return attributedText(ColoredLine{piece}, font);
}
