/*
 * Drives the commerce model with one input along two routes. The bytes are first read as a keyed
 * archive; then, if they parse as JSON, the value goes to the record builders, and a top-level
 * object also becomes the key table of archives framed here. Built records pass through the
 * exercise functions, which call their getters and copies, and through roundTrip(), which accepts
 * null. Results are dropped, so a wrong value goes unnoticed unless it leads to a crash or a
 * sanitizer report.
 */
#pragma once

// Feeds one input to every commerce record builder and archive reader. A fuzz target calls
// fuzzCommerceRecords() with its bytes; whatever the input, nothing may crash or trip a sanitizer.

#include <QByteArray>
#include <QCborMap>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "Core/Model/FlashSaleProduct.h"
#include "Core/Model/GroupInfo.h"
#include "Core/Model/GroupProduct.h"
#include "Core/Model/JurvanBank.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanFormField.h"
#include "Core/Model/JurvanFormType.h"
#include "Core/Model/JurvanGatherAccount.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanSPCategory.h"
#include "Core/Model/JurvanServiceProvider.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanShopMember.h"
#include "Core/Model/OrderActor.h"
#include "Core/Model/ProductComment.h"
#include "Core/Model/ProductInfo.h"
#include "Core/Model/ProductRecommendInfo.h"
#include "Core/Model/ProductReview.h"
#include "Core/Model/ProductShareInfo.h"
#include "Core/Model/SimpleShop.h"
#include "Core/Model/WithdrawHistoryItem.h"
#include "Platform/Foundation/KeyedArchiveFormat.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

namespace commercefuzz {

// Archives the record and reads it back, as the device store does.
inline void roundTrip(const pf::CodingPtr &record)
{
    // A null record is skipped, so callers can pass a builder's result straight in without first
    // checking that the value was accepted.
    if (record)
        pf::KeyedUnarchiver::unarchivedValue(pf::KeyedArchiver::archivedData(record));
}

inline void exerciseProduct(const std::shared_ptr<JurvanProduct> &product)
{
    if (!product)
        return;
    product->renderJoinedCommitments();
    (void)(*product == *product->copy());
    roundTrip(product->copy());
    roundTrip(product->plainCopy());
    // The cast gives null for a product of another class, and the block is skipped. GroupProduct
    // is tested separately below and not as an else, so an object that is both gets both sets of
    // calls.
    if (const auto offer = std::dynamic_pointer_cast<TimeLimitedBuyingProduct>(product)) {
        offer->properRemainSecondsOfGroupStatus();
        offer->isGroupProductSoldOut();
        offer->renderGroupStartDatePair();
        offer->renderGroupEndDatePair();
        offer->originProduct();
    }
    if (const auto group = std::dynamic_pointer_cast<GroupProduct>(product)) {
        group->renderGroupAmountPair();
        group->renderGroupNoticePair();
    }
    for (const auto &related : product->relatedProducts)
        roundTrip(related);
    roundTrip(product);
}

// The order itself is not archived here; its item is, when it has one.
inline void exerciseOrder(const std::shared_ptr<JurvanOrder> &order)
{
    if (!order)
        return;
    OrderActor actor;
    // Both lists are built before the first trigger runs, and both are given the same actor. The
    // actor is declared outside the loop, so its address is still valid while the items are
    // triggered.
    for (const auto &items : {order->statusBottomItemsForSellerActor(&actor), order->statusBottomItemsForBuyerActor(&actor)}) {
        for (const OrderActionItem &item : items)
            item.trigger();
    }
    order->textOfStatus();
    order->colorOfStatus();
    order->textOfPaymentType();
    order->sortedDataKeys();
    order->amountedProductInfos();
    // The index is one past the end: with three lines the valid indexes are 0 to 2 and this asks
    // for 3; with no lines it asks for 0.
    order->productInfoAtIndex(order->productInfos.size());
    order->selfFetch();
    order->toHome();
    order->shareDiscount();
    order->groupStatus();
    order->isConfirmable();
    for (const auto &line : order->productInfos)
        line->image();
    if (order->groupInfo)
        order->groupInfo->values();
    if (order->item)
        roundTrip(order->item);
}

inline void exerciseShop(const std::shared_ptr<JurvanShop> &shop)
{
    if (!shop)
        return;
    shop->shopHours();
    shop->phone();
    shop->addr();
    shop->memoOfData();
    shop->sharableImageIds();
    shop->shareText(QStringLiteral("app"));
    roundTrip(shop->copy());
}

inline void exerciseCoupon(const std::shared_ptr<JurvanCoupon> &coupon)
{
    if (!coupon)
        return;
    coupon->dateAttributedString();
    coupon->countAttributedString();
    // These two are static and take the bare status, so they meet whatever status the builder let
    // through from the input.
    JurvanCoupon::attributedStringOfUserStatus(coupon->status);
    JurvanCoupon::attributedStringOfShopStatus(coupon->status);
    coupon->qrContentOfCouponNumber();
    coupon->sharableImageIds();
    coupon->shareText(QStringLiteral("app"));
    coupon->description();
    (void)(*coupon == *coupon->copy());
    roundTrip(coupon->copy());
}

// Every builder with the value, the built records exercised and archived.
inline void buildAll(const QJsonValue &value)
{
    exerciseProduct(JurvanProduct::productWithDictionary(value));
    exerciseProduct(TimeLimitedBuyingProduct::fromDictionary(value));
    exerciseOrder(JurvanOrder::fromDictionary(value));
    exerciseShop(JurvanShop::fromDictionary(value));
    exerciseCoupon(JurvanCoupon::fromDictionary(value));
    if (const auto info = GroupInfo::fromDictionary(value))
        info->keys();
    ProductInfo::fromDictionary(value);
    ProductShareInfo::fromDictionary(value);
    JurvanFormType::fromDictionary(value);
    roundTrip(SimpleShop::fromDictionary(value));
    roundTrip(ProductRecommendInfo::fromDictionary(value));
    roundTrip(ProductComment::fromDictionary(value));
    roundTrip(ProductReview::fromDictionary(value));
    if (const auto field = JurvanFormField::fromDictionary(value)) {
        field->dictionaryDesc();
        roundTrip(field);
    }
    if (const auto contact = JurvanFormContact::fromDictionary(value)) {
        contact->dictionaryDesc();
        roundTrip(contact);
    }
    roundTrip(JurvanShopMember::fromDictionary(value));
    if (const auto provider = JurvanServiceProvider::fromDictionary(value)) {
        (void)(*provider == *provider->copy());
        roundTrip(provider);
    }
    if (const auto category = JurvanSPCategory::fromDictionary(value)) {
        category->description();
        roundTrip(category);
    }
    if (const auto account = JurvanGatherAccount::fromDictionary(value))
        account->shouldWithdraw();
    // The name comes from the input, so the lookup can also meet names that match no bank.
    if (const auto bank = JurvanBank::fromDictionary(value))
        JurvanBank::bankWithName(bank->name);
    if (const auto item = WithdrawHistoryItem::fromDictionary(value))
        item->statusString();
}

// The archived classes, read from key tables holding whatever the input's dictionary holds.
inline void readHostileArchives(const QJsonObject &fields)
{
    // Static, so the list is built on the first call and reused for later inputs. A newly archived
    // class has to be added by hand to be covered.
    static const QStringList classes = {
        QStringLiteral("JurvanProduct"),     QStringLiteral("TimeLimitedBuyingProduct"),
        QStringLiteral("FlashSaleProduct"),  QStringLiteral("GroupProduct"),
        QStringLiteral("SimpleShop"),        QStringLiteral("ProductRecommendInfo"),
        QStringLiteral("ProductComment"),    QStringLiteral("ProductReview"),
        QStringLiteral("JurvanShop"),        QStringLiteral("JurvanFormField"),
        QStringLiteral("JurvanFormContact"), QStringLiteral("JurvanShopMember"),
        QStringLiteral("JurvanCoupon"),      QStringLiteral("JurvanServiceProvider"),
        QStringLiteral("JurvanSPCategory"),
    };
    const QCborMap table = QCborMap::fromJsonObject(fields);
    for (const QString &name : classes) {
        // Each pass frames the same table under another class name. For the input {"name": 5},
        // each class in turn is asked to decode itself from a table whose "name" holds a number.
        const QByteArray archive = pf::KeyedArchiveFormat::frame(pf::KeyedArchiveFormat::object(name, table));
        // value() yields a null pointer when the archive gave no record, and roundTrip() ignores
        // that.
        roundTrip(pf::KeyedUnarchiver::unarchivedValue(archive).value<pf::CodingPtr>());
    }
}

} // namespace commercefuzz

inline void fuzzCommerceRecords(const QByteArray &bytes)
{
    // Done before the JSON parse, so bytes that are not JSON still reach the archive reader.
    commercefuzz::roundTrip(pf::KeyedUnarchiver::unarchivedValue(bytes).value<pf::CodingPtr>());
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // A failed parse leaves a null document, which is neither object nor array, so nothing more is
    // done with the input.
    if (document.isObject()) {
        commercefuzz::buildAll(document.object());
        commercefuzz::readHostileArchives(document.object());
    } else if (document.isArray()) {
        // The array goes in first as a value of its own, then its elements. For [{"id":1},7]
        // buildAll() runs three times: with the array, with the object and with the number 7.
        // Elements are not unpacked further and are not turned into framed archives.
        commercefuzz::buildAll(document.array());
        for (const QJsonValue &element : document.array())
            commercefuzz::buildAll(element);
    }
}
