#pragma once

#include "Core/API/FacadeBase/RecordPage.h"
#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QList>

#include <memory>
#include <optional>

class JurvanHeadline;
class JurvanProduct;
class SteetColumn;

// A page of a commerce street feed (the recommended products, the group buys with coupons): the
// products of "products", each of the kind its "type" names, the "next" cursor, and the carousel
// ("hl") and street columns ("columns") a first page shows. Entries that make no record are
// skipped; a list of another type is empty.
struct StreetPageReply : RecordPage<JurvanProduct>
{
    QList<std::shared_ptr<JurvanHeadline>> headlines;
    QList<std::shared_ptr<SteetColumn>> columns;

    // A reply that carries a record (`ReplyVerdict::carriesRecord`: no "code" is needed);
    // nothing for an error, a refusal or a reply that is no dictionary.
    static std::optional<StreetPageReply> ofReply(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
