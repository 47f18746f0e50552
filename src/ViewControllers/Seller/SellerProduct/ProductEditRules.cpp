/*
 * Checks and formats the values shared by the product editors, keeping no state of its own. Money
 * and JVSDUtilities do the parsing.
 */
#include "ViewControllers/Seller/SellerProduct/ProductEditRules.h"

#include "Core/Model/JurvanProductDraft.h"
#include "Core/Model/Support/JVSDUtilities.h"

std::optional<QString> ProductEditRules::firstBaseAlert(const JurvanProductDraft &draft)
{
    if (draft.name.isEmpty() || draft.name.size() > kNameLimit)
        return NameAlert;
    // A loaded description of 200 units passes here although descCounter shows (200/150).
    if (draft.desc.size() > kDescLimit)
        return DescAlert;
    if (draft.productImages.isEmpty())
        return NoImageAlert;
    return std::nullopt;
}

QString ProductEditRules::nameCounter(qsizetype length)
{
    return QStringLiteral("(%1/%2)").arg(length).arg(kNameLimit);
}

QString ProductEditRules::descCounter(qsizetype length)
{
    return QStringLiteral("(%1/%2)").arg(length).arg(kDescTypingLimit);
}

Money ProductEditRules::priceOfText(const QString &text)
{
    return Money::fromPriceText(text);
}

QString ProductEditRules::currencyTextOfPrice(Money price)
{
    return JVSDUtilities::currencyStringWithPrice(price.toDouble());
}

bool ProductEditRules::isSalePeriodValid(const QString &start, const QString &end, const QString &pattern)
{
    const QDateTime starts = JVSDUtilities::dateFromString(start, pattern);
    const QDateTime ends = JVSDUtilities::dateFromString(end, pattern);
    // Equal start and end fail, and so does a text that could not be parsed, because both dates
    // must be valid before they are compared.
    return starts.isValid() && ends.isValid() && ends > starts;
}
