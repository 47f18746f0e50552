#include "Core/API/Accounts/StoredCurrentAccount.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"

namespace {

[[maybe_unused]] const bool storedCurrentAccountInstalled = [] {
    CurrentAccount::install(std::make_shared<StoredCurrentAccount>());
    return true;
}();

} // namespace

std::shared_ptr<JurvanUser> StoredCurrentAccount::currentUser() const
{
    return JurvanSDLibraryAccount::getCurrentUser();
}

std::optional<CurrentAccount::VendorList> StoredCurrentAccount::vendors() const
{
    return JurvanSDLibraryAccount::getVendors();
}
