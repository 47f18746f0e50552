#pragma once

#include "UIUtils/Text/AttributedText.h"
#include "ViewControllers/Article/ArticleDetail/JVCoreTextStyle.h"

#include <QFont>
#include <QList>
#include <QString>

// The paragraphs of a native article body: plain text styled with JVCoreTextStyle, one
// attributed text per line. Every page that shows a native body styles through here, so a style
// means the same everywhere. GUI thread (a style's default colour is the skin's).
//
// The mapping: colour, underline (single, only when set), the font (same family and size) and,
// when the style applies paragraph styling, alignment, minimum and maximum line height, the left
// inset as both head indents and the leading as line spacing. The space after a paragraph, the
// tail indent and the tab stop have no counterpart in the text model; a body paragraph is one
// line of the body, and the container puts the gaps between paragraphs.
class ArticleTextStyler
{
public:
    struct StyledRange
    {
        qsizetype location = 0;
        qsizetype length = 0;
        JVCoreTextStyle style;
    };

    static constexpr qreal kParagraphInsetTop = 15;
    static constexpr qreal kParagraphInsetBottom = 15;
    static constexpr qreal kLeading = 7;

    ArticleTextStyler() = delete;

    // Insets (15, 0, 15, 0), the leading (7 unless told), the system font at the size.
    static JVCoreTextStyle defaultStyle(qreal fontSize, qreal leading = kLeading);
    static void applyStyle(const JVCoreTextStyle &style, qsizetype location, qsizetype length, AttributedText &text);
    static AttributedText attributedStringWithText(const QString &text, const QList<StyledRange> &styles);
    // Split at every line feed, empty lines included; each line in the default style.
    static QList<AttributedText> attributedStringsWithText(const QString &text, qreal fontSize);
    // Only the font changes, over the whole text; the measured size kept with it goes.
    static void replaceFont(AttributedText &text, const QFont &font);
};
