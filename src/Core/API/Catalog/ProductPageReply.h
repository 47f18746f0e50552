#pragma once

#include "Core/API/FacadeBase/RecordPage.h"
#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanHeadline;
class JurvanProduct;

// A page of a product list (a commerce column's products or group products, the seller's list):
// the products of "items", each of the kind its "type" names (entries that make none are
// skipped), and the "next" cursor.
struct ProductPageReply : RecordPage<JurvanProduct>
{
    QList<std::shared_ptr<JurvanHeadline>> headlines; // "headline": a column's carousel
    QString nextStatus; // "nextStatus" read as text: the group products' state the next page asks for

    // A reply that carries a record (`ReplyVerdict::carriesRecord`): the column lists never
    // needed a "code". Nothing for an error, a refusal or a reply that is no dictionary.
    static std::optional<ProductPageReply> carriedOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // Only an accepted reply ("code" the number 0): the seller's list.
    static std::optional<ProductPageReply> acceptedOf(const QJsonValue &reply, const std::optional<pf::Error> &error);

private:
    static std::optional<ProductPageReply> withExtras(std::optional<RecordPage<JurvanProduct>> products,
                                                      const QJsonValue &reply);
};
