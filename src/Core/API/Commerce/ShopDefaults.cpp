/*
 * Reads the shop editor's defaults out of a reply, after turning away errors, refusals and
 * non-dictionaries.
 */
#include "Core/API/Commerce/ShopDefaults.h"

#include "Core/API/FacadeBase/JurvanServiceRefusal.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanFormField.h"
#include "Core/Model/RecordReader.h"

std::optional<ShopDefaults> ShopDefaults::ofReply(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    if (error || !reply.isObject() || JurvanServiceRefusal::isRefusal(reply))
        return std::nullopt;
    ShopDefaults defaults;
    // A missing field list becomes an empty one, so the contact still reaches the caller and the
    // result still counts as read.
    defaults.fields = RecordLists::listWithArray<JurvanFormField>(reply[QStringLiteral("fields")])
                          .value_or(QList<std::shared_ptr<JurvanFormField>>());
    defaults.contact = JurvanFormContact::fromDictionary(reply[QStringLiteral("contact")]);
    return defaults;
}
