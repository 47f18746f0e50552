#pragma once

class JurvanShop;

namespace pf {
class ActionSheet;
} // namespace pf

// The phone sheet of a shop card's phone accessory: the owner's number, dialled through the
// phone's dialler. A list that counts calls records a placed call ("user/click"), which brings
// JurvanFormPhoneDidCallNotification back; a call without a shop id or number is not recorded.
class ShopPhoneCall
{
public:
    enum class Record { Call, Nothing };

    ShopPhoneCall() = delete;

    static pf::ActionSheet *sheetFor(const JurvanShop &shop, Record record);
};
