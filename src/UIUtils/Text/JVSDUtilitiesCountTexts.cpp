#include "UIUtils/Text/JVSDUtilitiesCountTexts.h"

#include "Core/Model/ColoredText.h"
#include "Core/Model/SkinPalette.h"
#include "UIUtils/Text/ColoredLineText.h"

#include <utility>

namespace {

const ThemedColor skinA = ThemedColor::skin(SkinPalette::a);
const ThemedColor skinB = ThemedColor::skin(SkinPalette::b);
const ThemedColor skinE = ThemedColor::skin(SkinPalette::e);

ColoredLine counter(quint64 count, qint64 limited)
{
    return {{QStringLiteral("（"), skinB},
            {QString::number(count), std::cmp_greater(count, limited) ? skinE : skinB},
            {QStringLiteral("/"), skinB},
            {QString::number(limited), skinB},
            {QStringLiteral("）"), skinB}};
}

} // namespace

AttributedText JVSDUtilitiesCountTexts::attributedTextWithCount(quint64 count, qint64 limited)
{
    return ColoredLineText::attributedText(counter(count, limited));
}

AttributedText JVSDUtilitiesCountTexts::attributedTextWithTitle(const QString &title, quint64 count, qint64 limited)
{
    return ColoredLineText::attributedText(ColoredLine{{title, skinB}} + counter(count, limited));
}

AttributedText JVSDUtilitiesCountTexts::attributedTextWithHotCommentsCount(quint64 count)
{
    return ColoredLineText::attributedText(
        {{QStringLiteral("热门评论"), skinA}, {QStringLiteral("（%1）").arg(count), skinB}});
}
