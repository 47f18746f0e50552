#pragma once

#include "Core/Model/Context/CurrentAccount.h"

// The current user and vendor list that the account store keeps (JurvanSDLibraryAccount).
// Installed for the records at start-up.
class StoredCurrentAccount final : public CurrentAccount
{
public:
    std::shared_ptr<JurvanUser> currentUser() const override;
    std::optional<VendorList> vendors() const override;
};
