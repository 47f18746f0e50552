#include "UIUtils/Text/NSAttributedStringExtensions.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/DecimalText.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Utilities/NSStringExtensions.h"
#include "Platform/UI/Controls/Font.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QVariantMap runAttributes(const QFont &font, const QColor &color, int strikethrough)
{
    return {{AttributedText::FontAttribute, font},
            {AttributedText::ForegroundColorAttribute, color},
            {AttributedText::StrikethroughStyleAttribute, strikethrough}};
}

QVariantMap colorOnly(const QColor &color)
{
    return {{AttributedText::ForegroundColorAttribute, color}};
}

QString qualified(const QString &qualifier)
{
    return qualifier.isNull() ? QString() : qualifier + QLatin1Char(' ');
}

AttributedText countAndRateLine(const QString &count, const QString &qualifier, double rate,
                                const QString &rateQualifier, const QColor &qualifierColor)
{
    const QColor labels = qualifierColor.isValid() ? qualifierColor : skinColor(SkinPalette::b);
    const QColor values = skinColor(SkinPalette::c);
    AttributedText line;
    line.append(qualified(qualifier), colorOnly(labels));
    line.append(count, colorOnly(values));
    line.append(QStringLiteral("      "), colorOnly(labels));
    line.append(qualified(rateQualifier), colorOnly(labels));
    line.append(rate > 0 ? DecimalText::fixed(rate, 1) + QStringLiteral("分") : QStringLiteral("无评分"), colorOnly(values));
    return line;
}

// Sign, whole number with its point, and fraction: the sign and fraction in the smaller font.
AttributedText priceOfComponents(const QStringList &parts, const QColor &textColor, const std::optional<QFont> &font,
                                 double scaleFactor)
{
    const QColor color = textColor.isValid() ? textColor : NSAttributedStringExtensions::HousePriceColor;
    const QFont wholeFont = font.value_or(pf::Font::system(25));
    const QFont smallFont = pf::Font::system(std::clamp(scaleFactor, 0.0, 1.0) * pf::Font::size(wholeFont));
    return NSAttributedStringExtensions::attributedStringWithDescriptors(
        {JurvanTextDescriptor(parts.at(0), smallFont, color), JurvanTextDescriptor(parts.at(1), wholeFont, color),
         JurvanTextDescriptor(parts.at(2), smallFont, color)});
}

AttributedText struckPrice(const QString &text, const QColor &textColor, const std::optional<QFont> &font)
{
    AttributedText result;
    result.append(text, runAttributes(font.value_or(pf::Font::system(11)),
                                      textColor.isValid() ? textColor : skinColor(SkinPalette::b), 1));
    return result;
}

QString rateQualifierFor(double rate)
{
    return rate > 0 ? QStringLiteral("评分") : QString();
}

} // namespace

AttributedText NSAttributedStringExtensions::attributedStringWithPrice(double price,
                                                                       const std::optional<QFont> &priceFont,
                                                                       double originPrice,
                                                                       const std::optional<QFont> &originPriceFont)
{
    static const QRegularExpression digit(QStringLiteral("\\d"));
    const QFont numberFont = priceFont.value_or(pf::Font::boldSystem(17));
    const QFont smallFont = originPriceFont.value_or(pf::Font::system(11));
    const QString text = JVSDUtilities::currencyStringWithPrice(price);
    const qsizetype numberStart = std::max<qsizetype>(text.indexOf(digit), 0);

    AttributedText result;
    result.append(text.left(numberStart), runAttributes(smallFont, HousePriceColor, 0));
    result.append(text.mid(numberStart), runAttributes(numberFont, HousePriceColor, 0));
    if (price < originPrice) {
        const QColor struck = skinColor(SkinPalette::c);
        result.append(QStringLiteral("  "), {{AttributedText::FontAttribute, smallFont}});
        QVariantMap listPrice = runAttributes(smallFont, struck, 1);
        listPrice.insert(AttributedText::StrikethroughColorAttribute, struck);
        result.append(JVSDUtilities::currencyStringWithPrice(originPrice), listPrice);
    }
    return result;
}

AttributedText NSAttributedStringExtensions::attributedStringWithPrice(double price, double originPrice)
{
    return attributedStringWithPrice(price, std::nullopt, originPrice, std::nullopt);
}

std::optional<AttributedText> NSAttributedStringExtensions::attributedStringWithPrice(
    double price, const QColor &textColor, const std::optional<QFont> &font, double scaleFactor)
{
    const QStringList parts = NSStringExtensions::componentsForPrice(price);
    if (parts.size() != 3)
        return std::nullopt;
    return priceOfComponents(parts, textColor, font, scaleFactor);
}

AttributedText NSAttributedStringExtensions::attributedStringWithPrice(Money price, const QColor &textColor,
                                                                       const std::optional<QFont> &font,
                                                                       double scaleFactor)
{
    return priceOfComponents(NSStringExtensions::componentsForPrice(price), textColor, font, scaleFactor);
}

AttributedText NSAttributedStringExtensions::attributedStringWithPrice(Money price, const QColor &textColor,
                                                                       const std::optional<QFont> &font)
{
    return attributedStringWithPrice(price, textColor, font, DefaultScaleFactor);
}

std::optional<AttributedText> NSAttributedStringExtensions::attributedStringWithPrice(double price,
                                                                                      const QColor &textColor,
                                                                                      const std::optional<QFont> &font)
{
    return attributedStringWithPrice(price, textColor, font, DefaultScaleFactor);
}

AttributedText NSAttributedStringExtensions::attributedStringWithStrikethroughPrice(double price,
                                                                                    const QColor &textColor,
                                                                                    const std::optional<QFont> &font)
{
    return struckPrice(JVSDUtilities::currencyStringWithPrice(price), textColor, font);
}

AttributedText NSAttributedStringExtensions::attributedStringWithStrikethroughPrice(Money price,
                                                                                    const QColor &textColor,
                                                                                    const std::optional<QFont> &font)
{
    return struckPrice(NSStringExtensions::componentsForPrice(price).join(QString()), textColor, font);
}

AttributedText NSAttributedStringExtensions::attributedStringWithSold(qint32 sold, const QString &soldQualifier,
                                                                      double rate, const QString &rateQualifier,
                                                                      const QColor &qualifierColor)
{
    return countAndRateLine(QStringLiteral("%1单").arg(sold), soldQualifier, rate, rateQualifier, qualifierColor);
}

AttributedText NSAttributedStringExtensions::attributedStringWithSold(qint32 sold, const QString &soldQualifier,
                                                                      double rate, const QColor &qualifierColor)
{
    return attributedStringWithSold(sold, soldQualifier, rate, rateQualifierFor(rate), qualifierColor);
}

AttributedText NSAttributedStringExtensions::attributedStringWithTotal(qint32 total, const QString &totalQualifier,
                                                                       double rate, const QString &rateQualifier,
                                                                       const QColor &qualifierColor)
{
    return countAndRateLine(QString::number(total), totalQualifier, rate, rateQualifier, qualifierColor);
}

AttributedText NSAttributedStringExtensions::attributedStringWithTotal(qint32 total, const QString &totalQualifier,
                                                                       double rate, const QColor &qualifierColor)
{
    return attributedStringWithTotal(total, totalQualifier, rate, rateQualifierFor(rate), qualifierColor);
}

AttributedText NSAttributedStringExtensions::attributedStringWithDescriptors(
    const QList<JurvanTextDescriptor> &descriptors)
{
    AttributedText result;
    for (const JurvanTextDescriptor &descriptor : descriptors) {
        if (!descriptor.text().isNull())
            result.append(descriptor.text(), descriptor.attributes());
    }
    return result;
}
