#pragma once

#include "Core/Model/JurvanProduct.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <memory>

// What a product or shop page hands the order confirmation: the order it drafted, not yet placed.
struct OrderDraft
{
    // The shop's id.
    QString shopId;
    // The product id to the quantity.
    QVariantMap countInfo;
    QList<std::shared_ptr<JurvanProduct>> products;
    // Cash on delivery offered.
    bool cashEnabled = false;
    bool groupProductOrder = false;
    bool toHomeEnabled = false;
    bool selfFetchEnabled = false;
};

Q_DECLARE_METATYPE(OrderDraft)
