#include "UICommon/RichText/RLBAttributedStrings.h"

#include "Platform/UI/Controls/Font.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Text/ParagraphStyle.h"

#include <cmath>

namespace {

qreal lineHeightOr(qreal height, const QFont &font, qreal multiple)
{
    return height > 0 ? height : pf::Font::lineHeight(font) * multiple;
}

} // namespace

QVariantMap RLBAttributedStrings::attributesFromLabel(const RLBAttributedLabel &label)
{
    ParagraphStyle style;
    style.alignment = label.textAlignment();
    style.lineSpacing = label.lineSpacing();
    style.minimumLineHeight = lineHeightOr(label.minimumLineHeight(), label.font(), label.lineHeightMultiple());
    style.maximumLineHeight = lineHeightOr(label.maximumLineHeight(), label.font(), label.lineHeightMultiple());
    style.lineHeightMultiple = label.lineHeightMultiple();
    style.firstLineHeadIndent = label.firstLineIndent();
    style.headIndent = label.firstLineIndent();
    style.lineBreakMode = label.numberOfLines() == 1 ? label.lineBreakMode() : pf::LineBreakMode::WordWrap;
    return {{AttributedText::FontAttribute, label.font()},
            {AttributedText::ForegroundColorAttribute, label.textColor()},
            {AttributedText::KernAttribute, label.kern()},
            {AttributedText::ParagraphStyleAttribute, QVariant::fromValue(style)}};
}

AttributedText RLBAttributedStrings::settingColorFromContext(const AttributedText &text, const QColor &color)
{
    if (!text.hasAttribute(AttributedText::ForegroundColorFromContextAttribute))
        return text;
    AttributedText result = text;
    for (const AttributedText::Run &run : text.runs()) {
        if (!run.attributes.value(AttributedText::ForegroundColorFromContextAttribute).toBool())
            continue;
        result.removeAttribute(AttributedText::ForegroundColorFromContextAttribute, run.location, run.text.size());
        result.addAttribute(AttributedText::ForegroundColorAttribute, color, run.location, run.text.size());
    }
    return result;
}

AttributedText RLBAttributedStrings::scalingFontSize(const AttributedText &text, qreal scale)
{
    AttributedText result = text;
    for (const AttributedText::Run &run : text.runs()) {
        const QVariant font = run.attributes.value(AttributedText::FontAttribute);
        if (!font.canConvert<QFont>())
            continue;
        const QFont scaled = pf::Font::withSize(font.value<QFont>(),
                                                std::max(1.0, std::floor(pf::Font::size(font.value<QFont>()) * scale)));
        result.addAttribute(AttributedText::FontAttribute, scaled, run.location, run.text.size());
    }
    return result;
}

AttributedText RLBAttributedStrings::withForegroundColor(const AttributedText &text, const QColor &color)
{
    AttributedText result = text;
    result.addAttribute(AttributedText::ForegroundColorAttribute, color, 0, text.length());
    return result;
}
