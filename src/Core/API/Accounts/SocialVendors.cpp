#include "Core/API/Accounts/SocialVendors.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Accounts/JurvanSDLibraryUserServices.h"
#include "Core/Config/PerAppKey.h"
#include "Core/Model/JurvanVendor.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/UserDefaults.h"

#include <QJsonArray>

#include <algorithm>

namespace {

QString selectionKey()
{
    return PerAppKey::forName(QStringLiteral("UserDefaultsKey_SelectedWeibo"));
}

SocialVendors::VendorList boundVendors(const SocialVendors::VendorList &vendors)
{
    SocialVendors::VendorList bound;
    std::copy_if(vendors.cbegin(), vendors.cend(), std::back_inserter(bound),
                 [](const std::shared_ptr<JurvanVendor> &vendor) { return vendor->binded; });
    return bound;
}

// The selection without the first entry for each vendor the list reports as unbound.
SocialVendors::VendorList withoutUnbound(SocialVendors::VendorList selection, const SocialVendors::VendorList &vendors)
{
    for (const auto &vendor : vendors) {
        if (vendor->binded)
            continue;
        const auto chosen = std::find_if(selection.cbegin(), selection.cend(), [&](const auto &entry) {
            return entry->vendorId == vendor->vendorId;
        });
        if (chosen != selection.cend())
            selection.erase(chosen);
    }
    return selection;
}

} // namespace

std::optional<SocialVendors::VendorList> SocialVendors::vendors()
{
    return JurvanSDLibraryAccount::getVendors();
}

std::optional<SocialVendors::VendorList> SocialVendors::selectedVendors()
{
    const QVariant stored =
        pf::KeyedUnarchiver::unarchivedValue(pf::UserDefaults::standardUserDefaults().dataForKey(selectionKey()));
    if (stored.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    VendorList selection;
    for (const QVariant &element : stored.toList()) {
        if (auto vendor = std::dynamic_pointer_cast<JurvanVendor>(element.value<pf::CodingPtr>()))
            selection.append(std::move(vendor));
    }
    return selection;
}

void SocialVendors::setSelectedVendors(const std::optional<VendorList> &selection)
{
    QVariant root;
    if (selection) {
        QVariantList list;
        for (const auto &vendor : *selection)
            list.append(QVariant::fromValue(pf::CodingPtr(vendor)));
        root = list;
    }
    pf::UserDefaults &defaults = pf::UserDefaults::standardUserDefaults();
    defaults.setObject(pf::KeyedArchiver::archivedData(root), selectionKey());
    defaults.synchronize();
}

void SocialVendors::reloadSelectedVendorsWithVendors(const VendorList &vendors)
{
    const std::optional<VendorList> selection = selectedVendors();
    const VendorList bound = boundVendors(vendors);
    if (!selection)
        setSelectedVendors(bound.isEmpty() ? std::nullopt : std::optional<VendorList>(bound));
    else if (bound.size() == 1)
        setSelectedVendors(bound);
    else
        setSelectedVendors(withoutUnbound(*selection, vendors));
}

void SocialVendors::didGetVendorsData(const QJsonValue &data)
{
    if (!data.isArray())
        return;
    VendorList vendors;
    for (const QJsonValue &element : data.toArray()) {
        if (auto vendor = JurvanVendor::fromDictionary(element))
            vendors.append(std::move(vendor));
    }
    JurvanSDLibraryAccount::saveVendors(vendors);
    reloadSelectedVendorsWithVendors(vendors);
    pf::NotificationCenter::defaultCenter().post(ReloadVendorsCallbackNotification);
}

void SocialVendors::reloadVendors()
{
    if (!JurvanSDLibraryAccount::getCurrentUser()) {
        JurvanSDLibraryUserServices::getUserMeWithCompletionBlock([](bool, const std::optional<pf::Error> &) {});
        return;
    }
    JurvanSDLibraryUserServices::getVendorsWithCompletionBlock([](const QJsonValue &reply, const std::optional<pf::Error> &error) {
        if (!error)
            didGetVendorsData(reply);
    });
}

bool SocialVendors::hasWeiboBinded()
{
    const auto stored = vendors();
    if (!stored)
        return false;
    const QDateTime now = pf::Clock::now();
    return std::any_of(stored->cbegin(), stored->cend(), [&](const std::shared_ptr<JurvanVendor> &vendor) {
        return vendor->binded && vendor->bindingExpiredDate.isValid() && vendor->bindingExpiredDate > now;
    });
}
