/*
 * Finds a vendor's icon by composing a file name from its number and looking that up in the
 * current theme; the shorter overloads fill in "selected" or read the number from the vendor, and
 * end in the overload taking a number and a state.
 */
#include "Core/Utilities/JVSDUtilitiesVendorIcons.h"

#include "Core/Model/JurvanVendor.h"
#include "Core/Model/RecordReader.h"
#include "Core/Skins/UIImageThemes.h"

#include <QString>

namespace {

// The part of the icon names that tells the platform; null for a platform without icons.
QString iconPlatform(qint32 vendorType)
{
    switch (vendorType) {
    case 11:
        return QStringLiteral("sina");
    case 12:
        return QStringLiteral("tencent");
    case 14:
        return QStringLiteral("RenRen");
    case 15:
        return QStringLiteral("QQ");
    default:
        return {};
    }
}

} // namespace

pf::Image JVSDUtilitiesVendorIcons::iconForVendorType(qint32 vendorType, bool isSelected)
{
    const QString platform = iconPlatform(vendorType);
    // Stops before the theme is asked for a name with no platform in it.
    if (platform.isNull())
        return {};
    // Only the unselected form has a prefix: 11 gives "icon_shareweibo_sina.png" when selected and
    // "icon_shareweibo_unsina.png" otherwise.
    const QString form = isSelected ? QString() : QStringLiteral("un");
    return UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_shareweibo_%1%2.png").arg(form, platform));
}

pf::Image JVSDUtilitiesVendorIcons::iconForVendorType(qint32 vendorType)
{
    return iconForVendorType(vendorType, true);
}

pf::Image JVSDUtilitiesVendorIcons::iconForVendor(const JurvanVendor &vendor, bool selected)
{
    return iconForVendorType(RecordReader::intValue(vendor.vendorId), selected);
}

pf::Image JVSDUtilitiesVendorIcons::iconForVendor(const JurvanVendor &vendor)
{
    return iconForVendor(vendor, true);
}
