#pragma once

#include "Core/Model/JurvanShop.h"

#include <QMetaType>

#include <memory>

// What opens the list of the user's shops right after the shop editor created one: that shop,
// announced once the list's first page is in.
struct CreatedShopOpening
{
    std::shared_ptr<JurvanShop> shop;
};

Q_DECLARE_METATYPE(CreatedShopOpening)
