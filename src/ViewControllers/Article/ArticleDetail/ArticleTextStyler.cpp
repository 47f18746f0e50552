/*
 * Translates the app's own text style into the attributes of an attributed text. applyStyle does
 * the work for one range; the functions that build whole texts go through it, with defaultStyle as
 * the look of a body paragraph. replaceFont is the short way to a new size and leaves the other
 * attributes of a finished text alone.
 */
#include "ViewControllers/Article/ArticleDetail/ArticleTextStyler.h"

#include "Platform/UI/Controls/Font.h"
#include "UIUtils/Text/ParagraphStyle.h"

namespace {

// Takes a bare number, so a value that matches none of the four cases also ends up as Left.
pf::TextAlignment alignmentOf(quint8 alignment)
{
    switch (alignment) {
    case JVCoreTextStyle::Right:
        return pf::TextAlignment::Right;
    case JVCoreTextStyle::Centre:
        return pf::TextAlignment::Center;
    case JVCoreTextStyle::Justified:
        return pf::TextAlignment::Justified;
    case JVCoreTextStyle::Natural:
        return pf::TextAlignment::Natural;
    default:
        return pf::TextAlignment::Left;
    }
}

ParagraphStyle paragraphStyleOf(const JVCoreTextStyle &style)
{
    ParagraphStyle paragraph;
    paragraph.alignment = alignmentOf(style.textAlignment());
    paragraph.maximumLineHeight = style.maxLineHeight();
    paragraph.minimumLineHeight = style.minLineHeight();
    // First and following lines get the same indent, so the paragraph has a straight left edge.
    // The top, right and bottom insets are not carried over.
    paragraph.firstLineHeadIndent = style.paragraphInset().left();
    paragraph.headIndent = style.paragraphInset().left();
    paragraph.lineSpacing = style.leading();
    return paragraph;
}

} // namespace

JVCoreTextStyle ArticleTextStyler::defaultStyle(qreal fontSize, qreal leading)
{
    JVCoreTextStyle style;
    style.setParagraphInset(QMarginsF(0, kParagraphInsetTop, 0, kParagraphInsetBottom));
    style.setLeading(leading);
    style.setFont(pf::Font::system(fontSize));
    return style;
}

void ArticleTextStyler::applyStyle(const JVCoreTextStyle &style, qsizetype location, qsizetype length,
                                   AttributedText &text)
{
    QVariantMap attributes{{AttributedText::ForegroundColorAttribute, style.color()},
                           {AttributedText::FontAttribute, pf::Font::withSize(style.font(), pf::Font::size(style.font()))}};
    if (style.isUnderLined())
        attributes.insert(AttributedText::UnderlineStyleAttribute, 1);
    // Without paragraph styling the attribute is left out altogether, and the style's alignment,
    // line heights, inset and leading do not reach the text.
    if (style.applyParagraphStyling())
        attributes.insert(AttributedText::ParagraphStyleAttribute, QVariant::fromValue(paragraphStyleOf(style)));
    text.addAttributes(attributes, location, length);
}

AttributedText ArticleTextStyler::attributedStringWithText(const QString &text, const QList<StyledRange> &styles)
{
    AttributedText attributed(text);
    // Ranges are applied in list order; characters outside all of them get no attributes here.
    for (const StyledRange &range : styles)
        applyStyle(range.style, range.location, range.length, attributed);
    return attributed;
}

QList<AttributedText> ArticleTextStyler::attributedStringsWithText(const QString &text, qreal fontSize)
{
    QList<AttributedText> paragraphs;
    // Empty parts are kept: "a", two line feeds and "b" give three texts, the middle one with the
    // range {0, 0}. An empty text gives one empty paragraph.
    const QStringList lines = text.split(QLatin1Char('\n'));
    paragraphs.reserve(lines.size());
    for (const QString &line : lines)
        paragraphs.append(attributedStringWithText(line, {{0, line.size(), defaultStyle(fontSize)}}));
    return paragraphs;
}

void ArticleTextStyler::replaceFont(AttributedText &text, const QFont &font)
{
    text.addAttribute(AttributedText::FontAttribute, font, 0, text.length());
    // The kept size was measured with the old font and would give the paragraph the wrong height
    // in the new one.
    text.setAttachedSize({0, 0});
}
