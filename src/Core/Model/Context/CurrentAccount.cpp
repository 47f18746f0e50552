#include "Core/Model/Context/CurrentAccount.h"

#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanVendor.h"

std::shared_ptr<JurvanUser> CurrentAccount::user()
{
    const auto account = installed();
    return account ? account->currentUser() : nullptr;
}

std::optional<CurrentAccount::VendorList> CurrentAccount::vendorList()
{
    const auto account = installed();
    return account ? account->vendors() : std::nullopt;
}
