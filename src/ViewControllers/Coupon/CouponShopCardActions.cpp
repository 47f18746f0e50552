#include "ViewControllers/Coupon/CouponShopCardActions.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "ViewControllers/ChatGroup/ChatUserOpener.h"

void CouponShopCardActions::call(const JurvanCoupon &coupon, pf::View *page)
{
    const QString shopId = coupon.shopId;
    const QString phone = coupon.shopTel;
    pf::ActionSheet *sheet = JVSDUtilitiesAlerts::actionSheetWithPhone(phone, [shopId, phone] {
        if (!shopId.isEmpty() && !phone.isEmpty())
            JurvanSDLibraryShops::recordFormPhoneCalledWithFormId(shopId, phone);
    });
    if (sheet)
        sheet->showInView(page);
}

bool CouponShopCardActions::message(const JurvanShop *shop, pf::ViewController *asking)
{
    const auto owner = shop && shop->owner ? shop->owner->user : nullptr;
    if (!owner)
        return false;
    const auto current = JurvanSDLibraryAccount::getCurrentUser();
    if (current && current->userId == owner->userId)
        return false;
    ChatUserOpener::openConversation(*owner, asking);
    return true;
}
