/*
 * Holds the decisions of the shop form as static functions of their arguments, so they can be
 * called without a form. Some read a filled record, as the checks and the starting position do;
 * others turn values into row texts or into the strings the record stores. The placeholder tag is
 * the one shared object, and recordTagId recognises it by its id and not by its address.
 */
#include "ViewControllers/Seller/ShopEdit/ShopEditRules.h"

#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/Support/JVSDUtilities.h"

bool ShopEditRules::isCreatingFlow(int flowType)
{
    return flowType == 3 || flowType == 12 || flowType == 32;
}

QString ShopEditRules::titleTooLongAlert()
{
    return QStringLiteral("店铺名称不能超过%1个字").arg(kTitleLimit);
}

std::optional<QString> ShopEditRules::firstAlert(const JurvanShop &record)
{
    const JurvanFormContact empty;
    const JurvanFormContact &owner = record.owner ? *record.owner : empty;
    if (owner.name.isEmpty())
        return NoContactNameAlert;
    if (!JVSDUtilities::isValidPhoneNumber(owner.tel))
        return BadPhoneAlert;
    if (owner.address.isEmpty())
        return NoAddressAlert;
    if (record.title.isEmpty())
        return NoTitleAlert;
    // The size counts UTF-16 units: 20 pass, 21 fail, and a character outside the basic plane
    // counts as two.
    if (record.title.size() > kTitleLimit)
        return titleTooLongAlert();
    if (record.openTime.isEmpty() || record.closeTime.isEmpty())
        return BadHoursAlert;
    return std::nullopt;
}

QString ShopEditRules::locationText(const std::optional<GeoCoordinate> &location)
{
    if (!location)
        return NoLocationText;
    const QString latitude = QStringLiteral("%1: %2")
                                 .arg(location->latitude > 0 ? QStringLiteral("N") : QStringLiteral("S"))
                                 .arg(location->latitude, 0, 'f', 3);
    // Three decimals, rounded: 121.4737 reads "E: 121.474".
    const QString longitude = QStringLiteral("%1: %2")
                                  .arg(location->longitude > 0 ? QStringLiteral("E") : QStringLiteral("W"))
                                  .arg(location->longitude, 0, 'f', 3);
    return QStringLiteral("已添加（%1, %2）").arg(latitude, longitude);
}

std::optional<GeoCoordinate> ShopEditRules::locationOfShop(const JurvanShop &shop)
{
    bool latitudeRead = false;
    bool longitudeRead = false;
    const double latitude = shop.lat.toDouble(&latitudeRead);
    const double longitude = shop.lng.toDouble(&longitudeRead);
    // The flags stay false for empty or unreadable text, so one bad half drops the other too and
    // the region's centre is used.
    if (latitudeRead && longitudeRead)
        return GeoCoordinate {latitude, longitude};
    return regionCentreOf(shop.owner.get());
}

std::optional<GeoCoordinate> ShopEditRules::regionCentreOf(const JurvanFormContact *contact)
{
    if (!contact || !contact->user || !contact->user->region)
        return std::nullopt;
    return contact->user->region->center;
}

QString ShopEditRules::coordinateText(double value)
{
    // Six decimals, so 31.2304 becomes "31.230400".
    return QString::asprintf("%f", value);
}

const std::shared_ptr<JurvanClipTag> &ShopEditRules::placeholderTag()
{
    // Built on the first call and shared by every caller after that, so a change to this object
    // would show wherever it is used.
    static const std::shared_ptr<JurvanClipTag> tag = [] {
        auto made = std::make_shared<JurvanClipTag>();
        made->tagId = PlaceholderTagId;
        made->name = PlaceholderTagName;
        return made;
    }();
    return tag;
}

QString ShopEditRules::recordTagId(bool tagRowShown, const JurvanClipTag *selectedTag, const QString &openerTagId)
{
    if (!tagRowShown)
        return openerTagId;
    // No choice and the placeholder both end as an empty id.
    if (!selectedTag || selectedTag->tagId == PlaceholderTagId)
        return QString();
    return selectedTag->tagId;
}

QString ShopEditRules::publishLineText(const JurvanClip &clip, const QString &tagId)
{
    // A column without a list of valid tags is read as an empty list and falls through to the
    // plain name. The loop passes over null entries, and an empty tagId matches nothing.
    const auto tags = clip.validTags().value_or(QList<std::shared_ptr<JurvanClipTag>>());
    for (const auto &tag : tags)
        if (tag && !tagId.isEmpty() && tag->tagId == tagId)
            return QStringLiteral("%1/%2").arg(clip.name, tag->name);
    return clip.name;
}

bool ShopEditRules::hasTags(const JurvanClip *clip)
{
    return clip && clip->tags && !clip->tags->isEmpty();
}
