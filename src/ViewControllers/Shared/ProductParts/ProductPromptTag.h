#pragma once

#include "Core/Model/Money.h"

#include <QList>
#include <QString>

class JurvanShop;

// One chip of the purchase sheet and the shop page: its text, and whether it says that
// something is available (drawn highlighted).
class ProductPromptTag
{
public:
    QString text;
    bool selected = false;

    static ProductPromptTag enabledSelfFetchTag();
    static ProductPromptTag disabledSelfFetchTag();
    static ProductPromptTag enabledToHomeTag();
    static ProductPromptTag disabledToHomeTag();
    // "还差12.50元起送".
    static ProductPromptTag toHomeWithRemaindTag(Money remainder);
    // The shop's two delivery chips for the remainder (its minimum delivery amount less the
    // order's total): collection first, then delivery to the home.
    static QList<ProductPromptTag> tagsOfShop(const JurvanShop &shop, Money remainder);

    // The order reaches the shop's minimum delivery amount. The chips and the checkout share it,
    // so a chip never promises delivery that the checkout then refuses.
    static bool reachesToHomeMinimum(Money remainder) { return remainder <= Money(); }

    friend bool operator==(const ProductPromptTag &a, const ProductPromptTag &b) = default;
};
