#pragma once

#include "Core/Model/Money.h"
#include "ViewControllers/Shop/ShopQuantityTable.h"

#include <QString>
#include <QVariantMap>

class JurvanShop;

// The checks a shop page runs when the buyer taps "确认下单", after the login gate: own shop,
// something chosen, flash-sale limits and stock over the chosen products in list order, and a
// way to receive the goods. The first failure decides the message; when all pass, the outcome
// holds what the order confirmation may offer.
class ShopCheckoutChecks
{
public:
    enum class Failure { None, OwnShop, NothingChosen, LimitExceeded, OutOfStock, BelowMinimum };
    enum class Presentation { None, Toast, Alert };

    struct Outcome {
        Failure failure = Failure::None;
        QString message;
        Presentation presentation = Presentation::None;
        ShopQuantityTable::Totals totals;
        // The shop's minimum delivery amount less the total.
        Money toHomeRemainder;
        bool selfFetchEnabled = false;
        bool toHomeEnabled = false;
        // Cash on delivery; never for an order with a flash-sale product in it.
        bool cashEnabled = false;
        QVariantMap countInfo;

        bool passed() const { return failure == Failure::None; }
    };

    // currentUserId: the signed-in user's id (empty when unknown).
    static Outcome check(const JurvanShop &shop, const ShopQuantityTable::Products &products,
                         const ShopQuantityTable &quantities, const QString &currentUserId);

private:
    static bool isOwnShop(const JurvanShop &shop, const QString &currentUserId);
    // The first limit or stock failure among the chosen products; turns cash off for flash sales.
    static bool checkProducts(const ShopQuantityTable::Products &products, const ShopQuantityTable &quantities,
                              Outcome &outcome);
    static void fail(Outcome &outcome, Failure failure, Presentation presentation, const QString &message);
};
