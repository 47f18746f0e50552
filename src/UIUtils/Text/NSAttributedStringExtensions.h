#pragma once

#include "Core/Model/Money.h"
#include "UIUtils/Text/AttributedText.h"
#include "UIUtils/Text/JurvanTextDescriptor.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <optional>

// Prices, list prices and sales lines of the commerce screens in the house style: prices in
// the house orange (249, 135, 0), values in skin colour "c", labels in skin "b". A missing font
// or an invalid colour takes the default. GUI thread (skin colours).
class NSAttributedStringExtensions
{
public:
    static inline const QColor HousePriceColor = QColor(249, 135, 0);
    static constexpr float DefaultScaleFactor = 0.68f;

    NSAttributedStringExtensions() = delete;

    // The price (sign in the list-price font, number in the price font); the list price struck
    // through after two spaces, only when the price is below it. Fonts: bold 17 and 11.
    static AttributedText attributedStringWithPrice(double price, const std::optional<QFont> &priceFont,
                                                    double originPrice, const std::optional<QFont> &originPriceFont);
    static AttributedText attributedStringWithPrice(double price, double originPrice);
    // Sign and fraction in a smaller system font (the scale factor, limited to 0 to 1, of the
    // font's size), the whole number in the font (system 25). Nil when the price cannot be split.
    static std::optional<AttributedText> attributedStringWithPrice(double price, const QColor &textColor,
                                                                   const std::optional<QFont> &font,
                                                                   double scaleFactor);
    static std::optional<AttributedText> attributedStringWithPrice(double price, const QColor &textColor,
                                                                   const std::optional<QFont> &font);
    // As above from whole cents; never nil.
    static AttributedText attributedStringWithPrice(Money price, const QColor &textColor,
                                                    const std::optional<QFont> &font, double scaleFactor);
    static AttributedText attributedStringWithPrice(Money price, const QColor &textColor,
                                                    const std::optional<QFont> &font);
    // The price struck through; colour skin "b", font system 11.
    static AttributedText attributedStringWithStrikethroughPrice(double price, const QColor &textColor,
                                                                 const std::optional<QFont> &font);
    static AttributedText attributedStringWithStrikethroughPrice(Money price, const QColor &textColor,
                                                                 const std::optional<QFont> &font);
    // "<qualifier> 12单      <rate qualifier> 4.8分", or "无评分" for a rate of 0 or less.
    static AttributedText attributedStringWithSold(qint32 sold, const QString &soldQualifier, double rate,
                                                   const QString &rateQualifier, const QColor &qualifierColor);
    // The rate qualifier is "评分" when there is a rate.
    static AttributedText attributedStringWithSold(qint32 sold, const QString &soldQualifier, double rate,
                                                   const QColor &qualifierColor);
    // As the sold line, the count without a unit.
    static AttributedText attributedStringWithTotal(qint32 total, const QString &totalQualifier, double rate,
                                                    const QString &rateQualifier, const QColor &qualifierColor);
    static AttributedText attributedStringWithTotal(qint32 total, const QString &totalQualifier, double rate,
                                                    const QColor &qualifierColor);
    // One run per descriptor that has a text, in order.
    static AttributedText attributedStringWithDescriptors(const QList<JurvanTextDescriptor> &descriptors);
};
